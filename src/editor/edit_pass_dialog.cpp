/*
 * Builds an unlock dialog with untranslated texts and the same fixed layout, field and buttons as
 * EditPasswordDialog, and defines the password test. Each close hides through Finish, then signals
 * how it ended.
 */
#include "edit_pass_dialog.h"

#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "world/level_set.h"
#include "widgets/windows1252_text.h"

#include <QLabel>
#include <QPushButton>

namespace ozzle {

// Compares the texts as Windows-1252 bytes: exact and case-sensitive, and the refused text is
// turned down even when it equals the edit password.
bool EditPasswordAccepted(const QString& typed, const std::string& editPassword, const QString& refused)
{
    const std::string text = Windows1252FromQString(typed);
    return text == editPassword && text != Windows1252FromQString(refused);
}

TdEditPass::TdEditPass() : FixedDialog(QStringLiteral("Password Protected Levels"), {255, 164})
{
    AddBevel({8, 8, 241, 113});
    for (QLabel* line : {AddLabel(QStringLiteral("Levels are password protected. "), {16, 24}, SansFont(16)),
                         AddLabel(QStringLiteral("Enter edit password to unlock:"), {16, 48}, SansFont(16))})
        line->setStyleSheet(QStringLiteral("color: black"));
    dPassword_ = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
    dPassword_->setGeometry(64, 80, 121, 21);
    AddButtons({7, 132, 75, 25}, {175, 132, 75, 25});
    bNew_ = new QPushButton(QStringLiteral("New"), this);
    bNew_->setGeometry(91, 132, 75, 25);
    bNew_->setAutoDefault(false);
    // New closes with the Accepted result but signals closedByNew, not closedByOk.
    connect(bNew_, &QPushButton::clicked, this, [this] {
        Finish(Accepted);
        emit closedByNew();
    });
    setTabOrder(dPassword_, okButton_);
    setTabOrder(okButton_, bNew_);
    setTabOrder(bNew_, cancelButton_);
}

void TdEditPass::showEvent(QShowEvent* event)
{
    // Emptied on every show, so no earlier attempt stays in the field.
    dPassword_->clear();
    dPassword_->setFocus();
    FixedDialog::showEvent(event);
}

void TdEditPass::accept()
{
    Finish(Accepted);
    emit closedByOk(dPassword_->text());
}

void TdEditPass::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
