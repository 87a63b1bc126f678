/*
 * Turns clicks on the palette panel into a tile code and the panel-pixel corner of its icon, finds
 * the highlight position for a code, and renders the framed highlight image cut from the panel.
 * Codes run row by row, kPaletteColumns to a row.
 */
#include "palette.h"

#include "editor/editor_layout.h"
#include "world/tiles.h"

#include <QPainter>

namespace ozzle {

namespace layout = editor_layout;

std::optional<PaletteChoice> PaletteChoiceAt(QPoint at)
{
    if (!layout::kPaletteClickArea.contains(at)) return std::nullopt;
    const int column = (at.x() - layout::kPaletteOrigin.x()) / layout::kPalettePitch;
    const int row = (at.y() - layout::kPaletteOrigin.y()) / layout::kPalettePitch;
    // With 5 columns, a click in column 3, row 2 gives code 13. The open-door cell selects empty
    // ground, yet the highlight stays on the clicked cell.
    const int code = row * layout::kPaletteColumns + column;
    return PaletteChoice{code == tcDoorOpen ? int(tcEmpty) : code,
                         layout::kPaletteOrigin + QPoint(column, row) * layout::kPalettePitch};
}

QPoint HighlightOf(int code)
{
    // This is the inverse of the click mapping: code 12 with 5 columns sits at column 2, row 2.
    return layout::kPaletteOrigin +
           QPoint(code % layout::kPaletteColumns, code / layout::kPaletteColumns) * layout::kPalettePitch;
}

QImage HighlightPicture(const QImage& panel, QPoint highlight)
{
    QImage high(layout::kHighSide, layout::kHighSide, QImage::Format_RGB32);
    high.fill(Qt::black);
    QPainter painter(&high);
    // Any part of the square beyond the panel stays black from the fill.
    painter.drawImage(QPoint(0, 0), panel, QRect(highlight, high.size()));
    painter.setPen(layout::kHighFrame);
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen outlines width + 1 pixels: these cover 0..17 and 1..16.
    painter.drawRect(QRect(0, 0, layout::kHighSide - 1, layout::kHighSide - 1));
    painter.drawRect(QRect(1, 1, layout::kHighSide - 3, layout::kHighSide - 3));
    return high;
}

}  // namespace ozzle
