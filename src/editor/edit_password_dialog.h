// "Password Protected Levels": a set with an edit password must be unlocked
// before it is edited. OK tries the typed password, New gives a blank set
// instead, Cancel (and the close box) leaves the editor.
#pragma once

#include "widgets/fixed_dialog.h"

namespace ozzle {

class UpperCaseField;

// Whether `typed` unlocks a set with `editPassword`: exactly equal, and not the
// installation's refused password. Texts are compared as the level file holds them.
bool EditPasswordAccepted(const QString& typed, const std::string& editPassword, const QString& refused);

class EditPasswordDialog : public FixedDialog {
    Q_OBJECT
public:
    EditPasswordDialog();

    UpperCaseField* passwordField() const { return passwordField_; }
    QPushButton* newButton() const { return newButton_; }

    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk(const QString& typed);
    void closedByNew();
    void closedByCancel();

protected:
    void showEvent(QShowEvent* event) override;  // the field is empty each time

private:
    UpperCaseField* passwordField_ = nullptr;
    QPushButton* newButton_ = nullptr;
};

}  // namespace ozzle
