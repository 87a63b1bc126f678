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

void DrawTextOnBox(QPainter& painter, const CellFont& font, QPoint topLeft, const QString& text,
                   const QColor& ink, const QColor& box)
{
    const QFontMetrics metrics(font.font);
    const QRect boxRect(topLeft, QSize(metrics.horizontalAdvance(text), font.cellHeight));
    painter.fillRect(boxRect, box);
    // Ink never leaves its box (a glyph may overhang its advance), so a text
    // drawn over another of the same place covers it completely.
    painter.save();
    painter.setClipRect(boxRect, Qt::IntersectClip);
    painter.setFont(font.font);
    painter.setPen(ink);
    // A pixel the cell came out short goes above the letters, where the
    // internal leading is.
    painter.drawText(topLeft.x(), topLeft.y() + font.cellHeight - metrics.descent(), text);
    painter.restore();
}

}  // namespace ozzle
