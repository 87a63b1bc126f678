// The main window's client area: a fixed 638 x 414 surface, maroon where no
// picture covers it. Painting is the window's; held keys go to the sampler.
#pragma once

#include <QWidget>

#include <functional>

namespace ozzle {

class KeyboardSampler;

class GameCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{638, 414};

    GameCanvas(KeyboardSampler& keys, std::function<void(QPainter&)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyboardSampler& keys_;
    std::function<void(QPainter&)> paint_;
};

}  // namespace ozzle
