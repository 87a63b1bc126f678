#include "exchange_dialog.h"

#include "widgets/fonts.h"
#include "world/level_set.h"

#include <QComboBox>
#include <QPushButton>

namespace ozzle {

int LevelOfItem(const QString& item)
{
    constexpr int kLetterPosition = 6;  // "Level A": the seventh character
    if (item.size() <= kLetterPosition) return 0;
    return item.at(kLetterPosition).unicode() - 64;
}

TdExchange::TdExchange() : FixedDialog(QStringLiteral("Exchange Level"), {179, 135})
{
    AddBevel({8, 8, 161, 73});
    AddLabel(QStringLiteral("Exchange current level with:"), {23, 24}, SansFont(11));
    cLevel_ = new QComboBox(this);
    cLevel_->setEditable(false);
    for (int n = 1; n <= kLevelCount; ++n) cLevel_->addItem(QStringLiteral("Level %1").arg(QChar::fromLatin1(LevelLetter(n))));
    cLevel_->setCurrentIndex(-1);
    cLevel_->setGeometry(19, 42, 142, 21);
    AddButtons({7, 100, 75, 25}, {95, 100, 75, 25});
    setTabOrder(cLevel_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    cLevel_->setFocus();
}

void TdExchange::accept()
{
    Finish(Accepted);
    emit closedByOk(LevelOfItem(cLevel_->currentText()));
}

void TdExchange::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
