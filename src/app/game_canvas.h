// The main window's client area: a fixed 638 x 414 surface, maroon where no
// picture covers it. Painting is the window's; held keys go to the sampler;
// mouse presses, moves and releases go to the mouse handler, and keys first to
// the key handler (both the editor's).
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

    void SetMouseHandler(std::function<void(QMouseEvent&)> mouse) { mouse_ = std::move(mouse); }
    // A key the handler takes (it returns true) does not reach the sampler.
    void SetKeyHandler(std::function<bool(QKeyEvent&)> key) { key_ = std::move(key); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    KeyboardSampler& keys_;
    std::function<void(QPainter&)> paint_;
    std::function<void(QMouseEvent&)> mouse_;
    std::function<bool(QKeyEvent&)> key_;
};

}  // namespace ozzle
