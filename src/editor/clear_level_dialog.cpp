#include "clear_level_dialog.h"

#include "app/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace ozzle {

TdClearLevel::TdClearLevel() : FixedDialog(QStringLiteral("Clear Level"), {205, 114})
{
    AddBevel({8, 8, 185, 57});
    QLabel* question = AddLabel(QStringLiteral("Clear current level?"), {32, 24}, SansFont(16));
    question->setStyleSheet(QStringLiteral("color: black"));
    AddButtons({7, 76, 75, 25}, {119, 76, 75, 25});
    okBtn_->setText(QStringLiteral("Yes"));
    cancelBtn_->setText(QStringLiteral("No"));
    okBtn_->setFocus();
}

void TdClearLevel::accept()
{
    hide();
    setResult(Accepted);
    emit closedByYes();
}

void TdClearLevel::reject()
{
    hide();
    setResult(Rejected);
    emit closedByNo();
}

}  // namespace ozzle
