/*
 * A fixed-size dialog that lists the levels by letter. OK hides it through Finish and emits
 * closedByOk with the chosen level, numbered from 1; Cancel does the same and emits
 * closedByCancel.
 */
#include "exchange_dialog.h"

#include "widgets/fonts.h"
#include "world/level_set.h"

#include <QComboBox>
#include <QPushButton>

namespace ozzle {

ExchangeDialog::ExchangeDialog() : FixedDialog(tr("Exchange Level"), {179, 135})
{
    AddBevel({8, 8, 161, 73});
    AddLabel(tr("Exchange current level with:"), {23, 24}, SansFont(11));
    levelList_ = new QComboBox(this);
    levelList_->setEditable(false);
    for (int n = 1; n <= kLevelCount; ++n) levelList_->addItem(tr("Level %1").arg(QChar::fromLatin1(LevelLetter(n))));
    // Index -1 means nothing is chosen, so OK pressed without a choice emits level 0.
    levelList_->setCurrentIndex(-1);
    levelList_->setGeometry(19, 42, 142, 21);
    levelList_->setAccessibleName(tr("Exchange current level with:"));
    AddButtons({7, 100, 75, 25}, {95, 100, 75, 25});
    // Tab goes from the list to OK, then to Cancel.
    setTabOrder(levelList_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    levelList_->setFocus();
}

void ExchangeDialog::accept()
{
    Finish(Accepted);
    // The items are levels A..J in order, whatever the language calls them.
    emit closedByOk(levelList_->currentIndex() + 1);
}

void ExchangeDialog::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
