// The settings store: one group of text values kept between runs in the
// user's own configuration (organisation "Ozzle", application "Ozzle", group
// "1.0"). A load reads all the values it needs through one opening of the
// store and a save writes all of its values through one; a large file is
// parsed once per load or save, never once per value.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace ozzle {

// Values to write, in order: name and text.
using SettingValues = QList<std::pair<QString, QString>>;

// What a save did.
struct SettingsWriteReport {
    // The first value the store refused; none when everything was written.
    std::optional<QString> failed;
    // The store's file could not be parsed or written: it was moved here and
    // the values went to a fresh file (empty when nothing was set aside).
    QString setAsideAs;

    bool Succeeded() const { return !failed; }
};

class SettingsStore {
public:
    // Reads the named values as text through one opening of the store. An
    // absent, unreadable value, or one of a type that has no text form, reads
    // as empty text, so the caller keeps its default.
    QHash<QString, QString> ReadTexts(const QStringList& names) const;
    QString ReadText(const QString& name) const { return ReadTexts({name}).value(name); }

    // Writes the values through one opening of the store. When the store's
    // file cannot be parsed (a byte-order mark, a stray line before the
    // group) or written, a copy of it as it was is set aside as "<name>.bad" and `all`
    // (everything the game keeps, `values` included) goes to a fresh file, so
    // nothing this session knows is lost.
    SettingsWriteReport WriteTexts(const SettingValues& values, const SettingValues& all) const;
    SettingsWriteReport WriteTexts(const SettingValues& values) const { return WriteTexts(values, values); }
    bool WriteText(const QString& name, const QString& value) const { return WriteTexts({{name, value}}).Succeeded(); }

    // How many times this store has opened (and so parsed) its file.
    int Openings() const { return openings_; }

private:
    mutable int openings_ = 0;
};

// The folder that holds the store's file, ending in "/".
QString SettingsFolder();

// The error box text for a value that could not be written.
QString WriteFailureText(const QString& name);
// The error box text for a save: the refused value, or the unreadable file
// that was set aside; none when the save went through untroubled.
std::optional<QString> WriteReportText(const SettingsWriteReport& report);

}  // namespace ozzle

namespace ozzle {

// An edit password the installation never accepts (the editor's; empty by default: refuses nothing).
inline const QString kRefusedEditPasswordValue = QStringLiteral("RefusedEditPassword");

}  // namespace ozzle
