/*
 * Place works out, from the widget's size and pixel ratio, where the enlarged canvas sits. Paint
 * then handles each rectangle of a repaint: it fills the margins with the background, redraws the
 * covered canvas part into the frame at canvas size, and has Show enlarge it onto the widget.
 * WidgetRect and CanvasPoint convert between canvas pixels and widget units through the same
 * placement. PlaceChild rescales child widgets from the geometry, font and picture they had when
 * first seen. Place has to run before Paint so that the placement and ratio match the widget.
 */
#include "app/screen/canvas_scaler.h"

#include "app/screen/pixel_enlarger.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace ozzle {

namespace {

// What a child looked like at the canvas's own size, kept on the child.
const char* const kCanvasGeometry = "ozzleCanvasGeometry";
// The child's pixel font size and its label picture at canvas size, stored beside its geometry.
const char* const kCanvasFontPixels = "ozzleCanvasFontPixels";
const char* const kCanvasPicture = "ozzleCanvasPicture";

QRect DeviceBounds(const QRect& widgetRect, qreal dpr)
{
    // Scales a widget rectangle to device pixels, rounded outwards to whole pixels. At ratio 1.5,
    // (1,1, 3x3) spans 1.5 to 6.0 and aligns to (1,1, 5x5).
    return QRectF(QPointF(widgetRect.topLeft()) * dpr, QSizeF(widgetRect.size()) * dpr).toAlignedRect();
}

}  // namespace

CanvasScaler::CanvasScaler(QSize canvas, QColor background)
    : canvas_(canvas), background_(background), frame_(canvas, QImage::Format_RGB32)
{
    frame_.fill(background_);
}

bool CanvasScaler::Place(QSize widgetSize, qreal dpr)
{
    // A ratio of zero or below counts as 1.
    const qreal ratio = dpr > 0 ? dpr : 1.0;
    const QSize device(static_cast<int>(std::lround(widgetSize.width() * ratio)),
                       static_cast<int>(std::lround(widgetSize.height() * ratio)));
    const CanvasPlacement placement = PlaceCanvas(device, canvas_);
    // A changed ratio alone counts as a move, since every widget-unit conversion divides by it.
    const bool moved = !(placement == placement_) || ratio != dpr_;
    placement_ = placement;
    dpr_ = ratio;
    return moved;
}

void CanvasScaler::Paint(QWidget& widget, const QRegion& region, const std::function<void(QPainter&)>& paint)
{
    QPainter out(&widget);
    // Device pixels from here on, so that a ratio of 1.25 or 1.5 scales nothing.
    out.setWorldTransform(QTransform::fromScale(1.0 / dpr_, 1.0 / dpr_));
    const QRect wholeCanvas(QPoint(0, 0), canvas_);
    const QRect canvasOnDevice = placement_.DeviceRect(wholeCanvas);
    for (const QRect& widgetRect : region) {
        const QRect device = DeviceBounds(widgetRect, dpr_);
        // Only the margin inside this repaint rectangle, outside the canvas's device rectangle, is
        // filled.
        for (const QRect& margin : QRegion(device).subtracted(QRegion(canvasOnDevice)))
            out.fillRect(margin, background_);
        // These are the canvas pixels the rectangle touches, rounded outwards and cut to the
        // canvas. A rectangle lying wholly in the margin gives an empty part.
        const QRect part = placement_.CanvasRect(device & canvasOnDevice) & wholeCanvas;
        if (part.isEmpty()) continue;
        {
            // The frame's painter is scoped so that it ends before Show reads the frame.
            QPainter canvas(&frame_);
            canvas.setClipRect(part);
            // The part is cleared to the background first, so `paint` draws onto a blank area,
            // clipped to the part.
            canvas.fillRect(part, background_);
            paint(canvas);
        }
        Show(out, part, device);
    }
}

// The enlarged part goes straight into the picture the painter paints on
// (the window's backing store) where it can; QPainter's own scaling, pixel
// by pixel, takes several times as long at 3x or 4x.
void CanvasScaler::Show(QPainter& out, const QRect& part, const QRect& device)
{
    QPaintDevice* target = out.paintEngine() ? out.paintEngine()->paintDevice() : nullptr;
    const QTransform toTarget = out.deviceTransform();
    // The direct path needs a factor above 1, an image target, and a device transform that is only
    // a whole-pixel translation. Anything else falls back to drawImage.
    if (placement_.factor > 1 && target && target->devType() == QInternal::Image &&
        toTarget.type() <= QTransform::TxTranslate && toTarget.dx() == std::trunc(toTarget.dx()) &&
        toTarget.dy() == std::trunc(toTarget.dy())) {
        auto& picture = *static_cast<QImage*>(target);
        // The image's data must not be shared, so that writing into it alters only this target.
        if (EnlargeableFormat(picture) && picture.isDetached()) {
            const QPoint shift(static_cast<int>(toTarget.dx()), static_cast<int>(toTarget.dy()));
            QRect clip = device.translated(shift);
            // The painter's own clip, shifted the same way, narrows the area written.
            if (out.hasClipping()) clip &= out.clipBoundingRect().toAlignedRect().translated(shift);
            Enlarge(frame_, part, placement_.factor, picture, placement_.DeviceRect(part).topLeft() + shift, clip);
            return;
        }
    }
    // drawImage scales the part up to its device rectangle.
    out.drawImage(placement_.DeviceRect(part), frame_, part);
}

QRect CanvasScaler::WidgetRect(const QRect& canvasRect) const
{
    const QRect device = placement_.DeviceRect(canvasRect);
    // Rounded outwards, so that a repaint of it covers every device pixel.
    return QRectF(QPointF(device.topLeft()) / dpr_, QSizeF(device.size()) / dpr_).toAlignedRect();
}

QPoint CanvasScaler::CanvasPoint(QPointF widgetPos) const
{
    return placement_.CanvasPoint(widgetPos * dpr_);
}

void CanvasScaler::PlaceChild(QWidget& child) const
{
    // The first call records the child as it is at canvas size. Later calls always scale from that
    // record, so repeated zoom changes do not compound.
    if (!child.property(kCanvasGeometry).isValid()) {
        child.setProperty(kCanvasGeometry, child.geometry());
        child.setProperty(kCanvasFontPixels, child.font().pixelSize());
        if (auto* label = qobject_cast<QLabel*>(&child); label && !label->pixmap().isNull())
            child.setProperty(kCanvasPicture, label->pixmap().toImage());
    }
    const QRect place = child.property(kCanvasGeometry).toRect();
    const QRect device = placement_.DeviceRect(place);
    // The device rectangle goes back to widget units by dividing by the ratio.
    child.setGeometry(QRectF(QPointF(device.topLeft()) / dpr_, QSizeF(device.size()) / dpr_).toRect());
    const int fontPixels = child.property(kCanvasFontPixels).toInt();
    if (fontPixels > 0) {
        QFont font = child.font();
        // Font pixels scale by device factor over ratio, so at factor 3 on ratio 1.5 a 10-pixel
        // font becomes 20; the result is never below 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPixels * placement_.factor / dpr_))));
        child.setFont(font);
    }
    const QImage picture = child.property(kCanvasPicture).value<QImage>();
    if (auto* label = qobject_cast<QLabel*>(&child); label && !picture.isNull()) {
        // The picture is enlarged by the whole factor, nearest neighbour, and tagged with the
        // ratio so the label draws one device pixel per image pixel.
        QPixmap enlarged = QPixmap::fromImage(
            picture.scaled(picture.size() * placement_.factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        enlarged.setDevicePixelRatio(dpr_);
        label->setPixmap(enlarged);
    }
}

}  // namespace ozzle
