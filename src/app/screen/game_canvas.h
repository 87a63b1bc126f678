// The main window's client area: the game's 638 x 414 canvas, maroon where no
// picture covers it, enlarged by a whole zoom factor (canvas_scaler.h) and
// centred when the window is larger. Painting is the window's, always in
// canvas pixels; held keys go to the sampler; mouse presses, moves and
// releases go to the mouse handler in canvas pixels too, and keys first to
// the key handler (both the editor's).
#pragma once

#include "app/screen/canvas_scaler.h"
#include "view/view_layout.h"

#include <QWidget>

#include <functional>

namespace ozzle {

class KeyboardSampler;

class GameCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kClientSize = layout::kClientSize;

    GameCanvas(KeyboardSampler& keys, std::function<void(QPainter&)> paint);

    void SetMouseHandler(std::function<void(QMouseEvent&)> mouse) { mouse_ = std::move(mouse); }
    // A key the handler takes (it returns true) does not reach the sampler.
    void SetKeyHandler(std::function<bool(QKeyEvent&)> key) { key_ = std::move(key); }

    // The zoom the window is sized for (1..4); a larger window may show more.
    void SetZoom(int zoom);
    int zoom() const { return zoom_; }
    // Repaints only what shows the given canvas rectangle.
    void UpdateCanvas(const QRect& canvasRect);
    const CanvasScaler& scaler() const { return scaler_; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowSize();
    void Mouse(QMouseEvent& event);

    KeyboardSampler& keys_;
    std::function<void(QPainter&)> paint_;
    std::function<void(QMouseEvent&)> mouse_;
    std::function<bool(QKeyEvent&)> key_;
    CanvasScaler scaler_;
    int zoom_ = 1;
};

}  // namespace ozzle
