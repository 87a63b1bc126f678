/*
 * The widget that shows the game. Its size hint follows the chosen zoom, each resize or ratio
 * change re-places the canvas and its child labels through the scaler, and paint events go to the
 * scaler together with the drawing callback. Keys go first to an optional handler and otherwise to
 * the keyboard sampler, which is cleared when focus leaves. Mouse events reach their handler in
 * canvas pixels.
 */
#include "app/screen/game_canvas.h"

#include "app/input/keyboard_sampler.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>

namespace ozzle {

GameCanvas::GameCanvas(KeyboardSampler& keys, std::function<void(QPainter&)> paint)
    : keys_(keys), paint_(std::move(paint)), scaler_(kClientSize, layout::kCanvasBackground)
{
    // The minimum size holds the canvas at zoom 1 on the current ratio.
    setMinimumSize(WidgetSizeFor(DeviceFactor(kMinZoom, devicePixelRatioF()), devicePixelRatioF(), kClientSize));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Paint covers every pixel of the region, margins included, so the widget need not be cleared
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts at the canvas's own size in widget units.
    resize(kClientSize);
}

void GameCanvas::SetZoom(int zoom)
{
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Only the size hint changes; the layout decides the actual size, which resizeEvent then
    // follows.
    updateGeometry();
}

QSize GameCanvas::sizeHint() const
{
    return WidgetSizeFor(DeviceFactor(zoom_, devicePixelRatioF()), devicePixelRatioF(), kClientSize);
}

void GameCanvas::UpdateCanvas(const QRect& canvasRect)
{
    // The canvas rectangle becomes the widget area that covers it, rounded outwards.
    update(scaler_.WidgetRect(canvasRect));
}

bool GameCanvas::event(QEvent* event)
{
    // A label put on the canvas later still lands on its enlarged place.
    if (event->type() == QEvent::ChildPolished)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            scaler_.PlaceChild(*child);
    return QWidget::event(event);
}

void GameCanvas::resizeEvent(QResizeEvent* event)
{
    FollowSize();
    QWidget::resizeEvent(event);
}

void GameCanvas::FollowSize()
{
    // Nothing else happens unless the placement or ratio moved, so repeated resizes that keep the
    // same placement skip re-placing the children and repainting.
    if (!scaler_.Place(size(), devicePixelRatioF())) return;
    // The minimum is recomputed because the ratio may have changed.
    setMinimumSize(WidgetSizeFor(DeviceFactor(kMinZoom, devicePixelRatioF()), devicePixelRatioF(), kClientSize));
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) scaler_.PlaceChild(*widget);
    update();
}

void GameCanvas::paintEvent(QPaintEvent* event)
{
    // The window may have moved to a screen of another pixel ratio.
    if (devicePixelRatioF() != scaler_.dpr()) FollowSize();
    scaler_.Paint(*this, event->region(), paint_);
}

void GameCanvas::keyPressEvent(QKeyEvent* event)
{
    // A key the handler claims is accepted and reaches neither the sampler nor the base class.
    if (key_ && key_(*event)) {
        event->accept();
        return;
    }
    keys_.Press(event->key(), event->isAutoRepeat());
    QWidget::keyPressEvent(event);
}

void GameCanvas::keyReleaseEvent(QKeyEvent* event)
{
    keys_.Release(event->key(), event->isAutoRepeat());
    QWidget::keyReleaseEvent(event);
}

void GameCanvas::focusOutEvent(QFocusEvent* event)
{
    // Held keys are cleared so that a key released while focus was elsewhere does not stay held.
    keys_.Clear();
    QWidget::focusOutEvent(event);
}

void GameCanvas::mousePressEvent(QMouseEvent* event)
{
    Mouse(*event);
}

void GameCanvas::mouseMoveEvent(QMouseEvent* event)
{
    Mouse(*event);
}

void GameCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    Mouse(*event);
}

// The handler sees canvas pixels, whatever the zoom.
void GameCanvas::Mouse(QMouseEvent& event)
{
    if (!mouse_) return;
    // Only the position is converted, to whole canvas pixels rounded down; the scene and global
    // positions stay as they are.
    QMouseEvent inCanvas(event.type(), QPointF(scaler_.CanvasPoint(event.position())), event.scenePosition(),
                         event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                         event.pointingDevice());
    mouse_(inCanvas);
}

}  // namespace ozzle
