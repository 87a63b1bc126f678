// "About": the program's name and version. It has no Cancel: every way out is OK.
#pragma once

#include "widgets/fixed_dialog.h"

namespace ozzle {

class AboutDialog : public FixedDialog {
    Q_OBJECT
public:
    AboutDialog();


    void accept() override;
    void reject() override;  // Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk();
};

}  // namespace ozzle
