// "Hint": the hint of the level being edited, which a player sees on request
// from the pause. It tells how many lines the pause's box needs, and warns
// when the hint is longer than the box.
#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace ozzle {

class HintDialog : public QDialog {
    Q_OBJECT
public:
    HintDialog();

    void Fill(int n, const QString& hint);
    QTextEdit& text() const { return *text_; }
    QString FitText() const;  // "3 of 6 lines", or the warning

    void accept() override;
    void reject() override;

signals:
    void closedByOk(const QString& hint);  // the hint as typed, blanks at its ends dropped
    void closedByCancel();

private:
    void ShowFit();

    QLabel* what_;
    QTextEdit* text_;
    QLabel* fit_;
};

}  // namespace ozzle
