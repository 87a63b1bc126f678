// Fonts sized the way the game's design sizes them: by the height of the
// character cell (ascent + descent, internal leading included), not the em.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace ozzle {

// Stand-ins for the design's faces, from the Liberation family.
inline constexpr const char* kMonospacedFace = "Liberation Mono";   // for "Courier New"
inline constexpr const char* kSansFace = "Liberation Sans";         // for "Arial", "MS Sans Serif"

// The largest pixel size of `family` whose cell is at most `cellHeight` high.
QFont FontWithCellHeight(const QString& family, int cellHeight, bool bold);

// Draws `text` with the top of its cell at `topLeft`, over a box of the
// background colour as wide as the text and as high as the font's cell.
void DrawTextOnBox(QPainter& painter, QPoint topLeft, const QString& text, const QColor& ink,
                   const QColor& box);

}  // namespace ozzle
