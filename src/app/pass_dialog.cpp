/*
 * Holds the typed level password dialog and the lookup of the level a password opens. The dialog
 * emits the field's raw text with closedByOk, and LevelForPassword turns such text into a level
 * number.
 */
#include "app/pass_dialog.h"

#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "world/level_set.h"
#include "widgets/windows1252_text.h"

#include <QPushButton>

namespace ozzle {

int LevelForPassword(const LevelSet& levels, const QString& typed)
{
    if (typed.isEmpty()) return 0;
    const std::string password = Windows1252FromQString(typed);
    int level = 0;
    // The loop counts down with no break, so the lowest level number whose password matches wins;
    // 0 means no match or empty input.
    for (int n = kLevelCount; n >= 1; --n)
        if (levels.Level(n).Password == password) level = n;
    return level;
}

TPassDlg::TPassDlg() : FixedDialog(QStringLiteral("Level Password"), {257, 139})
{
    AddBevel({8, 8, 241, 89});
    AddLabel(QStringLiteral("Enter password to access level:"), {16, 24}, SansFont(16));

    dLPass_ = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
    dLPass_->setGeometry(72, 56, 121, 21);

    AddButtons({7, 108, 75, 25}, {175, 108, 75, 25});
    setTabOrder(dLPass_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    dLPass_->setFocus();
}

void TPassDlg::accept()
{
    Finish(Accepted);
    emit closedByOk(dLPass_->text());
}

void TPassDlg::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
