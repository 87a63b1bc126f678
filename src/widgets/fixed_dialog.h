// What the program's own dialogs share: a fixed client size, a border with a
// close box only, centred on the screen whenever shown, and a bevelled frame.
// They are shown with show(), never in a loop of their own: the opener
// disables the main window and every way out enables it again. The game's
// dialogs (app, editor and the high-score name) are all built from it.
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
    // A window of its own; `parent` only ties its life and its screen to another.
    FixedDialog(const QString& caption, QSize clientSize, QWidget* parent = nullptr);

    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }  // null without one

protected:
    void showEvent(QShowEvent* event) override;
    // A sunken frame at `place` in client pixels.
    QFrame* AddBevel(const QRect& place);
    QLabel* AddLabel(const QString& text, QPoint at, const QFont& font);
    // "OK" (the default button, runs accept) at `ok`; "Cancel" (runs reject) at `cancel` if given.
    void AddButtons(const QRect& ok, const QRect& cancel = QRect());
    // How every way out of a dialog ends: it hides with `result`, and the
    // caller then tells the opener with its own signal.
    void Finish(DialogCode result);

    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace ozzle
