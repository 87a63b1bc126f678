/*
 * Maps between canvas pixels and device pixels for a whole-number factor and an origin. It also
 * picks that factor: the largest that fits a device area, a chosen zoom times the screen's ratio,
 * or a first start's share of the screen. WidgetSizeFor goes back from a device factor to the
 * widget size that holds it.
 */
#include "app/screen/canvas_zoom.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ozzle {

namespace {

int FloorDiv(int a, int b)
{
    // Rounds towards minus infinity, unlike plain division, so device pixels left of or above the
    // origin map to negative canvas pixels: FloorDiv(-1, 3) is -1, not 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

QRect CanvasPlacement::DeviceRect(const QRect& canvasRect) const
{
    return {origin + canvasRect.topLeft() * factor, canvasRect.size() * factor};
}

QRect CanvasPlacement::CanvasRect(const QRect& deviceRect) const
{
    const QPoint from = deviceRect.topLeft() - origin;
    // Both corners go through FloorDiv, so the result covers every canvas pixel the device
    // rectangle touches. With factor 2 and origin 0, device x 3..4 gives canvas x 1..2.
    const QPoint to = deviceRect.bottomRight() - origin;  // inclusive
    return QRect(QPoint(FloorDiv(from.x(), factor), FloorDiv(from.y(), factor)),
                 QPoint(FloorDiv(to.x(), factor), FloorDiv(to.y(), factor)));
}

QPoint CanvasPlacement::CanvasPoint(QPointF devicePoint) const
{
    const QPointF inCanvas = (devicePoint - QPointF(origin)) / factor;
    return {static_cast<int>(std::floor(inCanvas.x())), static_cast<int>(std::floor(inCanvas.y()))};
}

int LargestFittingFactor(QSize area, QSize canvas)
{
    // An empty canvas gives factor 1, which avoids a division by zero.
    if (canvas.isEmpty()) return 1;
    return std::max(1, std::min(area.width() / canvas.width(), area.height() / canvas.height()));
}

CanvasPlacement PlaceCanvas(QSize deviceArea, QSize canvas)
{
    const int factor = LargestFittingFactor(deviceArea, canvas);
    const QSize used = canvas * factor;
    // A window smaller than the canvas shows its top-left part.
    return {factor, QPoint(std::max(0, (deviceArea.width() - used.width()) / 2),
                           std::max(0, (deviceArea.height() - used.height()) / 2))};
}

int DeviceFactor(int zoom, qreal dpr)
{
    // At ratio 1.25, zoom 1 gives 1 device pixel per canvas pixel and zoom 2 gives 3 (2.5
    // rounded).
    return std::max(1, qRound(zoom * (dpr > 0 ? dpr : 1.0)));
}

QSize WidgetSizeFor(int deviceFactor, qreal dpr, QSize canvas)
{
    const qreal ratio = dpr > 0 ? dpr : 1.0;
    // Subtracting 1e-9 keeps a division that is exact up to floating-point error from rounding up
    // a whole extra unit.
    return {static_cast<int>(std::ceil(canvas.width() * deviceFactor / ratio - 1e-9)),
            static_cast<int>(std::ceil(canvas.height() * deviceFactor / ratio - 1e-9))};
}

int FirstStartZoom(QSize available, QSize canvas, QSize extra)
{
    // "About 80 %": up to 85 %, so that a 1080p screen gets 2x.
    const QSize room(available.width() * 85 / 100 - extra.width(), available.height() * 85 / 100 - extra.height());
    // The factor is clamped to the zoom range, even when the room is smaller than the canvas.
    return std::clamp(LargestFittingFactor(room, canvas), kMinZoom, kMaxZoom);
}

}  // namespace ozzle
