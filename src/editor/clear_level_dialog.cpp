/*
 * Shows a fixed-size Yes/No question with Yes focused. Either answer ends the dialog through
 * Finish and emits closedByYes or closedByNo, leaving the clearing to whoever listens.
 */
#include "clear_level_dialog.h"

#include "widgets/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace ozzle {

ClearLevelDialog::ClearLevelDialog() : FixedDialog(tr("Clear Level"), {205, 114})
{
    AddBevel({8, 8, 185, 57});
    QLabel* question = AddLabel(tr("Clear current level?"), {32, 24}, SansFont(16));
    question->setStyleSheet(QStringLiteral("color: black"));
    AddButtons({7, 76, 75, 25}, {119, 76, 75, 25});
    okButton_->setText(tr("Yes"));
    cancelButton_->setText(tr("No"));
    okButton_->setFocus();
}

void ClearLevelDialog::accept()
{
    Finish(Accepted);
    emit closedByYes();
}

void ClearLevelDialog::reject()
{
    Finish(Rejected);
    emit closedByNo();
}

}  // namespace ozzle
