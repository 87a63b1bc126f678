// The settings store: one group of text values kept between runs in the
// user's own configuration (organisation "Ozzle", application "Ozzle", group
// "1.0"). Every access opens the store, reads or writes, and closes it again.
#pragma once

#include <QString>

namespace ozzle {

class SettingsStore {
public:
    // Reads a value as text. Absent, unreadable or of a type that has no text
    // form: empty text, so the caller keeps its default.
    QString ReadText(const QString& name) const;
    // Writes a value as text. False when the store could not be written.
    bool WriteText(const QString& name, const QString& value) const;
};

// The error box text for a value that could not be written.
QString WriteFailureText(const QString& name);

}  // namespace ozzle

namespace ozzle {

// An edit password the installation never accepts (the editor's; empty by default: refuses nothing).
inline const QString kRefusedEditPasswordValue = QStringLiteral("RefusedEditPassword");

}  // namespace ozzle
