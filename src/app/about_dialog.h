// "About": the program's name and version. It has no Cancel: every way out is OK.
#pragma once

#include "app/fixed_dialog.h"

namespace ozzle {

class TdAbout : public FixedDialog {
    Q_OBJECT
public:
    TdAbout();

    QPushButton* OKBtn() const { return okBtn_; }

    void accept() override;
    void reject() override;  // Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk();
};

}  // namespace ozzle
