// "Level Password": a level's password starts the game at that level. The
// field keeps its text between openings; its drop-down list offers the
// passwords already reached in the current level file.
#pragma once

#include "widgets/fixed_dialog.h"

class QComboBox;

namespace ozzle {

class UpperCaseField;
struct LevelSet;

// The level a password opens, 1..10, or 0: levels are tried from J down to A
// and the last match wins, so of several levels sharing a password the one
// nearest to A is taken. An empty text opens nothing. Level passwords are
// 8-bit Windows-1252 and compared exactly.
int LevelForPassword(const LevelSet& levels, const QString& typed);

class PasswordDialog : public FixedDialog {
    Q_OBJECT
public:
    PasswordDialog();

    UpperCaseField* passwordField() const { return passwordField_; }
    QComboBox* choices() const { return choices_; }
    // Before opening: the passwords reached in the current level file.
    void Offer(const QStringList& reached);

    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself; `text` is the field's text after OK.
    void closedByOk(const QString& text);
    void closedByCancel();

private:
    UpperCaseField* passwordField_ = nullptr;
    QComboBox* choices_ = nullptr;
};

}  // namespace ozzle
