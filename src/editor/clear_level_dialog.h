// "Clear Level": asks whether the level being edited is to become blank.
#pragma once

#include "widgets/fixed_dialog.h"

namespace ozzle {

class ClearLevelDialog : public FixedDialog {
    Q_OBJECT
public:
    ClearLevelDialog();  // okButton() is "Yes", cancelButton() "No"


    void accept() override;  // Yes and Enter
    void reject() override;  // No, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByYes();
    void closedByNo();
};

}  // namespace ozzle
