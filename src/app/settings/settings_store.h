// The settings store: one group of text values kept between runs in the
// user's own configuration (organisation "Ozzle", application "Ozzle", group
// "1.0"). A load reads all the values it needs through one opening of the
// store and a save writes all of its values through one; a large file is
// parsed once per load or save, never once per value.
//
// Qt's settings code never opens the player's file itself: its bytes are read
// by our own reader (which refuses a FIFO, a device or a folder), Qt reads and
// changes a copy of them in a folder of its own, and the result, once read
// back and found whole, replaces the file through the safe writer (a
// temporary file renamed over it). So a full disk leaves the old file as it
// was, never an empty one. Saves take the store's lock (QLockFile beside the
// file), so two copies of the game never write at once, and values that both
// may change (the high-score table, the reached levels) are merged into what
// the file holds by then instead of replacing it (SettingsMerge).
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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
    // What went into the file: the values, with merged ones as merged.
    SettingValues written;

    bool Succeeded() const { return !failed; }
};

// A value's text by name (empty when absent).
using SettingTexts = std::function<QString(const QString& name)>;

// Values that several copies of the game change at once. At a save, under the
// store's lock, `merge` is given the values of the save that `covers` (this
// copy's), what the file holds now (`stored`) and what this copy last read or
// wrote of them (`known`; what the file holds for a value it never saw), and
// returns the values to write instead.
struct SettingsMerge {
    std::function<bool(const QString& name)> covers;
    std::function<SettingValues(const SettingValues& mine, const SettingTexts& stored, const SettingTexts& known)> merge;
};

class SettingsStore {
public:
    // The store's file, as Qt names it ("<config>/Ozzle/Ozzle.conf"),
    // found without opening it.
    static QString FilePath();

    // Before the first read: a store's file that is not a regular file (a
    // FIFO would block the start, a link to a device feed it without end) is
    // renamed to "<name>.bad" and the game starts with its defaults. The text
    // of the one box that says so; none when the file is fine or absent.
    std::optional<QString> SetAsideIfNotAFile() const;

    // Reads the named values as text through one opening of the store. An
    // absent, unreadable value, or one of a type that has no text form, reads
    // as empty text, so the caller keeps its default.
    QHash<QString, QString> ReadTexts(const QStringList& names) const;
    QString ReadText(const QString& name) const { return ReadTexts({name}).value(name); }

    // Writes the values through one opening of the store. When the store's
    // file cannot be parsed (a byte-order mark, a stray line before the
    // group) or read, a copy of it as it was is set aside as "<name>.bad" and `all`
    // (everything the game keeps, `values` included) goes to a fresh file, so
    // nothing this session knows is lost. A file that cannot be written stays
    // exactly as it was.
    SettingsWriteReport WriteTexts(const SettingValues& values, const SettingValues& all) const;
    SettingsWriteReport WriteTexts(const SettingValues& values) const { return WriteTexts(values, values); }
    bool WriteText(const QString& name, const QString& value) const { return WriteTexts({{name, value}}).Succeeded(); }

    // Merges the values it covers at every save from now on.
    void AddMerge(SettingsMerge merge) { merges_.append(std::move(merge)); }

    // How many times this store has opened (and so parsed) its file. A save
    // also parses once what it is about to write, to check it is whole.
    int Openings() const { return openings_; }

private:
    SettingValues Merged(const SettingValues& values, const SettingTexts& stored) const;

    mutable int openings_ = 0;
    // What this store last read or wrote of each value: a merge's `known`.
    mutable QHash<QString, QString> known_;
    QList<SettingsMerge> merges_;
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
