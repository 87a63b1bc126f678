#include "view/view_fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace ozzle {

QFont FontWithCellHeight(const QString& family, int cellHeight, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    font.setStyleHint(family == QLatin1String(kMonospacedFace) ? QFont::TypeWriter : QFont::SansSerif);
    // The cell grows with the pixel size; walk down from the cell height until
    // it fits (a face's cell is never smaller than its em).
    for (int pixels = cellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cellHeight) return font;
    }
    font.setPixelSize(1);
    return font;
}

void DrawTextOnBox(QPainter& painter, QPoint topLeft, const QString& text, const QColor& ink,
                   const QColor& box)
{
    const QFontMetrics metrics(painter.font());
    painter.fillRect(topLeft.x(), topLeft.y(), metrics.horizontalAdvance(text), metrics.height(), box);
    painter.setPen(ink);
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), text);
}

}  // namespace ozzle
