// Whole-number zoom of the game's 638 x 414 canvas. The canvas is always
// drawn at its own size and then enlarged by a whole factor of device pixels
// per canvas pixel, nearest neighbour, so every pixel stays a sharp square
// also on screens whose device pixel ratio is 1.25 or 1.5.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ozzle {

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 4;

// Where the enlarged canvas sits in a widget, in device pixels.
struct CanvasPlacement {
    int factor = 1;  // device pixels per canvas pixel
    QPoint origin;   // the canvas's top-left corner

    // The device pixels a canvas rectangle covers.
    QRect DeviceRect(const QRect& canvasRect) const;
    // The canvas rectangle that covers a device rectangle (rounded outwards).
    QRect CanvasRect(const QRect& deviceRect) const;
    // The canvas pixel under a device position (may lie outside the canvas).
    QPoint CanvasPoint(QPointF devicePoint) const;

    bool operator==(const CanvasPlacement&) const = default;
};

// The largest whole factor at which `canvas` fits into `area` (at least 1).
int LargestFittingFactor(QSize area, QSize canvas);
// The canvas at the largest factor that fits, centred in `deviceArea`.
CanvasPlacement PlaceCanvas(QSize deviceArea, QSize canvas);

// The device factor a chosen zoom gives on a screen of `dpr`: the zoom in the
// desktop's own units, rounded to whole device pixels.
int DeviceFactor(int zoom, qreal dpr);
// The widget size (desktop units) that holds the canvas at that device factor.
QSize WidgetSizeFor(int deviceFactor, qreal dpr, QSize canvas);

// The zoom of a first start: the largest that fits the canvas plus `extra`
// (menu bar, frame) into about 80 % of the screen's available area.
int FirstStartZoom(QSize available, QSize canvas, QSize extra);

}  // namespace ozzle
