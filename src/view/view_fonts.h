// Fonts sized the way the game's design sizes them: by the height of the
// character cell (ascent + descent, internal leading included), not the em.
#pragma once

#include "widgets/fonts.h"

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace ozzle {

// The largest pixel size of `family` whose cell is at most `cellHeight` high.
// Pixel sizes are whole numbers, so the cell may come out a pixel short.
QFont FontWithCellHeight(const QString& family, int cellHeight, bool bold);

// A font together with the cell height it stands for.
struct CellFont {
    QFont font;
    int cellHeight = 0;

    static CellFont Of(const QString& family, int cellHeight, bool bold)
    {
        return {FontWithCellHeight(family, cellHeight, bold), cellHeight};
    }
};

// Draws `text` with the top of its cell at `topLeft`, over a box of the box
// colour as wide as the text and exactly the cell height high, whatever the
// font's own cell came out as.
void DrawTextOnBox(QPainter& painter, const CellFont& font, QPoint topLeft, const QString& text,
                   const QColor& ink, const QColor& box);

}  // namespace ozzle
