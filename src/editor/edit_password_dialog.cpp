/*
 * Builds the unlock dialog at fixed pixel positions and defines the test for a typed edit
 * password. OK, New and Cancel each hide the dialog through Finish and then emit their own signal;
 * OK passes the typed text on unchecked.
 */
#include "edit_password_dialog.h"

#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "widgets/windows1252_text.h"
#include "world/level_set.h"

#include <QLabel>
#include <QPushButton>

namespace ozzle {

// Both texts become Windows-1252 bytes, so the match is exact and case-sensitive; typed "ABC"
// against a stored "ABC" still fails when the refused text is "ABC".
bool EditPasswordAccepted(const QString& typed, const std::string& editPassword, const QString& refused)
{
    const std::string text = Windows1252FromQString(typed);
    return text == editPassword && text != Windows1252FromQString(refused);
}

EditPasswordDialog::EditPasswordDialog() : FixedDialog(tr("Password Protected Levels"), {255, 164})
{
    AddBevel({8, 8, 241, 113});
    for (QLabel* line : {AddLabel(tr("Levels are password protected. "), {16, 24}, SansFont(16)),
                         AddLabel(tr("Enter edit password to unlock:"), {16, 48}, SansFont(16))})
        line->setStyleSheet(QStringLiteral("color: black"));
    passwordField_ = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
    passwordField_->setGeometry(64, 80, 121, 21);
    passwordField_->setAccessibleName(tr("Edit password"));
    AddButtons({7, 132, 75, 25}, {175, 132, 75, 25});
    newButton_ = new QPushButton(tr("New"), this);
    newButton_->setGeometry(91, 132, 75, 25);
    // New never becomes the default button, which Enter presses.
    newButton_->setAutoDefault(false);
    connect(newButton_, &QPushButton::clicked, this, [this] {
        Finish(Accepted);
        emit closedByNew();
    });
    // Tab runs field, OK, New, Cancel.
    setTabOrder(passwordField_, okButton_);
    setTabOrder(okButton_, newButton_);
    setTabOrder(newButton_, cancelButton_);
}

void EditPasswordDialog::showEvent(QShowEvent* event)
{
    // Cleared and focused on every show, before the base class handles it.
    passwordField_->clear();
    passwordField_->setFocus();
    FixedDialog::showEvent(event);
}

void EditPasswordDialog::accept()
{
    Finish(Accepted);
    emit closedByOk(passwordField_->text());
}

void EditPasswordDialog::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
