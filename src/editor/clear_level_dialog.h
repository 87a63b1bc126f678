// "Clear Level": asks whether the level being edited is to become blank.
#pragma once

#include "app/fixed_dialog.h"

namespace ozzle {

class TdClearLevel : public FixedDialog {
    Q_OBJECT
public:
    TdClearLevel();

    QPushButton* OKBtn() const { return okBtn_; }      // "Yes"
    QPushButton* CancelBtn() const { return cancelBtn_; }  // "No"

    void accept() override;  // Yes and Enter
    void reject() override;  // No, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByYes();
    void closedByNo();
};

}  // namespace ozzle
