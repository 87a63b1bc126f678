// The name dialog shown when a finished game earns a place in the high-score
// table. It cannot be refused: OK, Enter, Escape and the close box all enter
// the name. It is shown with show(), never exec(): the game keeps ticking.
#pragma once

#include "widgets/fixed_dialog.h"

class QLineEdit;

namespace ozzle {

class HighScoreDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit HighScoreDialog(QWidget* parent = nullptr);

    QLineEdit* nameField() const { return nameField_; }

    // Closing by any means is OK.
    void reject() override;
    void accept() override;

signals:
    // The name to enter (kShyOne when the box was empty). The dialog has
    // hidden itself; the opener enables the main window again.
    void nameConfirmed(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConfirmName();

    QLineEdit* nameField_ = nullptr;
};

}  // namespace ozzle
