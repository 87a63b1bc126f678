/*
 * Implements the fixed game surface. It fills with maroon and lets the window paint over it,
 * forwards mouse events to an optional handler, and offers key presses to an optional handler
 * before the keyboard sampler.
 */
#include "app/game_canvas.h"

#include "app/keyboard_sampler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ozzle {

GameCanvas::GameCanvas(KeyboardSampler& keys, std::function<void(QPainter&)> paint)
    : keys_(keys), paint_(std::move(paint))
{
    setFixedSize(kClientSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameCanvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // With opaque painting Qt does not clear the background, so the fill is needed each time.
    painter.fillRect(rect(), QColor(128, 0, 0));
    paint_(painter);
}

void GameCanvas::keyPressEvent(QKeyEvent* event)
{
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
    // Losing focus forgets held keys, since their releases would go elsewhere.
    keys_.Clear();
    QWidget::focusOutEvent(event);
}

void GameCanvas::mousePressEvent(QMouseEvent* event)
{
    if (mouse_) mouse_(*event);
}

void GameCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (mouse_) mouse_(*event);
}

void GameCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (mouse_) mouse_(*event);
}

}  // namespace ozzle
