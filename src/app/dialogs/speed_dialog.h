// "Game Speed": a slider from 10 (slower, left) to 200 (faster, right); the
// timer's interval is 210 minus its position. Each time the dialog becomes
// the active window the slider goes back to the speed in force.
#pragma once

#include "widgets/fixed_dialog.h"

#include <functional>

class QLabel;
class QSlider;

namespace ozzle {

class SpeedDialog : public FixedDialog {
    Q_OBJECT
public:
    // `currentInterval` tells the dialog the interval in force when it activates.
    explicit SpeedDialog(std::function<int()> currentInterval);

    QSlider* slider() const { return slider_; }
    QLabel* speedLabel() const { return speedLabel_; }

    void ShowSpeedInForce();
    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk(int tickInterval);
    void closedByCancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowSpeed(int position);

    std::function<int()> currentInterval_;
    QSlider* slider_ = nullptr;
    QLabel* speedLabel_ = nullptr;
};

}  // namespace ozzle
