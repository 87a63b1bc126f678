/*
 * A dialog that lists the findings of a level check and reports the choice through signals rather
 * than through a dialog result. Fill replaces the list with one line per finding, or with a single
 * placeholder line. accept and reject hide the dialog and emit closedWithChoice with the chosen
 * finding's cell, or closedWithoutChoice.
 */
#include "check_level_dialog.h"

#include "widgets/world_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ozzle {

CheckLevelDialog::CheckLevelDialog() : list_(new QListWidget(this))
{
    setWindowTitle(tr("Check Level"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_);
    list_->setAccessibleName(tr("Findings"));
    list_->setAccessibleDescription(tr("What the check found in the level."));
    auto* buttons = new QDialogButtonBox(this);
    goTo_ = buttons->addButton(tr("&Go To"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CheckLevelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CheckLevelDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    // A finding is a sentence: its lines wrap in the list, and the dialog
    // grows (with a grip to show it can) when the designer wants more room.
    list_->setWordWrap(true);
    // ElideNone keeps long findings whole instead of cutting them with an ellipsis.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the items out again when the list is resized, so wrapped lines follow the new
    // width.
    list_->setResizeMode(QListView::Adjust);
    setSizeGripEnabled(true);
    resize(520, 260);
}

void CheckLevelDialog::Fill(int n, std::vector<LevelFinding> findings)
{
    findings_ = std::move(findings);
    list_->clear();
    for (const LevelFinding& finding : findings_) {
        list_->addItem(ShownFinding(n, finding));
    }
    if (findings_.empty()) list_->addItem(tr("No problems found."));
    // Row 0 is made current even when it is the placeholder. accept then finds no finding behind
    // it.
    list_->setCurrentRow(0);
    // With no findings, Go To is disabled. Activating the placeholder still reaches accept, which
    // handles it.
    goTo_->setEnabled(!findings_.empty());
    list_->setFocus();
}

void CheckLevelDialog::accept()
{
    const int row = list_->currentRow();
    hide();
    setResult(Accepted);
    // Only a row that indexes findings_ counts as a choice. The placeholder row and no current row
    // (-1) both close without one.
    if (row >= 0 && static_cast<std::size_t>(row) < findings_.size())
        emit closedWithChoice(findings_[static_cast<std::size_t>(row)].cell);
    else
        emit closedWithoutChoice();
}

void CheckLevelDialog::reject()
{
    hide();
    setResult(Rejected);
    emit closedWithoutChoice();
}

}  // namespace ozzle
