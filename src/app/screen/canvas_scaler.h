// Draws the game's canvas at any whole zoom. What the window shows is drawn
// at the canvas's own 638 x 414 size into a frame of the display's own pixel
// format, only where a repaint asks for it, and then enlarged onto the widget
// by a whole number of device pixels per canvas pixel (nearest neighbour).
// The rest of the widget (a maximised or full-screen window) shows the
// background colour around the centred canvas.
#pragma once

#include "app/screen/canvas_zoom.h"

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;
class QRegion;
class QWidget;

namespace ozzle {

class CanvasScaler {
public:
    CanvasScaler(QSize canvas, QColor background);

    // The widget's size (desktop units) or device pixel ratio has changed.
    // True when the placement moved.
    bool Place(QSize widgetSize, qreal dpr);

    // Repaints the widget's `region` (desktop units): `paint` draws the canvas
    // at its own size, clipped to the part that region covers.
    void Paint(QWidget& widget, const QRegion& region, const std::function<void(QPainter&)>& paint);

    // The widget rectangle (desktop units) that shows a canvas rectangle.
    QRect WidgetRect(const QRect& canvasRect) const;
    // The canvas pixel under a widget position (desktop units).
    QPoint CanvasPoint(QPointF widgetPos) const;

    // A child widget placed in canvas pixels (a label on the panel) follows
    // the zoom: its place, its font and its picture are enlarged with it.
    void PlaceChild(QWidget& child) const;

    const CanvasPlacement& placement() const { return placement_; }
    qreal dpr() const { return dpr_; }
    const QImage& frame() const { return frame_; }

private:
    // Enlarges `part` of the frame onto the device rectangle it covers, within `device`.
    void Show(QPainter& out, const QRect& part, const QRect& device);

    QSize canvas_;
    QColor background_;
    QImage frame_;
    CanvasPlacement placement_;
    qreal dpr_ = 1.0;
};

}  // namespace ozzle
