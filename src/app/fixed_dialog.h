// What the program's own dialogs share: a fixed client size, a border with a
// close box only, centred on the screen whenever shown, and a bevelled frame.
// They are shown with show(), never in a loop of their own: the opener
// disables the main window and every way out enables it again.
#pragma once

#include <QDialog>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;

namespace ozzle {

class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(const QString& caption, QSize clientSize);

protected:
    void showEvent(QShowEvent* event) override;
    // A sunken frame at `place` in client pixels.
    QFrame* AddBevel(const QRect& place);
    QLabel* AddLabel(const QString& text, QPoint at, const QFont& font);
    // "OK" (the default button, runs accept) at `ok`; "Cancel" (runs reject) at `cancel` if given.
    void AddButtons(const QRect& ok, const QRect& cancel = QRect());

    QPushButton* okBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
};

}  // namespace ozzle
