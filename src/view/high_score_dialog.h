// The name dialog shown when a finished game earns a place in the high-score
// table. It cannot be refused: OK, Enter, Escape and the close box all enter
// the name. It is shown with show(), never exec(): the game keeps ticking.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ozzle {

class TdHigh : public QDialog {
    Q_OBJECT
public:
    explicit TdHigh(QWidget* parent = nullptr);

    QLineEdit* PassW() const { return passW_; }
    QPushButton* OKBtn() const { return okBtn_; }

    // Closing by any means is OK.
    void reject() override;
    void accept() override;

signals:
    // The name to enter ("Shy One" when the box was empty). The dialog has
    // hidden itself; the opener enables the main window again.
    void nameConfirmed(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OKBtnClick();

    QLineEdit* passW_ = nullptr;
    QPushButton* okBtn_ = nullptr;
};

}  // namespace ozzle
