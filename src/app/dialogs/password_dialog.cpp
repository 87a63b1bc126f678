/*
 * Builds the Level Password dialog. It holds an upper-case field wrapped in a drop-down of reached
 * passwords, plus OK and Cancel, and its signals hand the typed text to the window once the dialog
 * has hidden itself.
 */
#include "app/dialogs/password_dialog.h"

#include "app/dialogs/password_choices.h"
#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "world/level_set.h"

#include <QComboBox>
#include <QPushButton>

namespace ozzle {

PasswordDialog::PasswordDialog() : FixedDialog(tr("Level Password"), {257, 139})
{
    AddBevel({8, 8, 241, 89});
    AddLabel(tr("Enter password to access level:"), {16, 24}, SansFont(16));

    passwordField_ = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
    // The field must exist before the list is made around it; OK still reads the field's own text.
    choices_ = AddPasswordChoices(*passwordField_, *this, {64, 56, 145, 23});
    choices_->setAccessibleName(tr("Level password"));
    passwordField_->setAccessibleName(tr("Level password"));

    AddButtons({7, 108, 75, 25}, {175, 108, 75, 25});
    setTabOrder(passwordField_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    passwordField_->setFocus();
}

void PasswordDialog::Offer(const QStringList& reached)
{
    OfferPasswords(*choices_, reached);
}

void PasswordDialog::accept()
{
    Finish(Accepted);
    emit closedByOk(passwordField_->text());
}

void PasswordDialog::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
