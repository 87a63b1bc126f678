// "Exchange Level": swaps the level being edited with one chosen from a list.
// The list keeps its choice from one use to the next and starts with nothing chosen.
#pragma once

#include "widgets/fixed_dialog.h"

class QComboBox;

namespace ozzle {

class ExchangeDialog : public FixedDialog {
    Q_OBJECT
public:
    ExchangeDialog();

    QComboBox* levelList() const { return levelList_; }

    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself; `level` is the chosen level, 0 for none.
    void closedByOk(int level);
    void closedByCancel();

private:
    QComboBox* levelList_ = nullptr;
};

}  // namespace ozzle
