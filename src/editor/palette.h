// The palette of the editor: 5 by 12 cells at a 17-pixel pitch inside the
// palette panel, each standing for the tile code pr * 5 + pc, and the framed
// highlight that marks the chosen cell.
#pragma once

#include <QImage>
#include <QPoint>

#include <optional>

namespace ozzle {

struct PaletteChoice {
    int code = 0;        // the tile chosen; cell 55 (the open door) gives empty ground
    QPoint highlight;    // top-left corner of the cell's icon, in panel pixels
};

// The choice a click at `at` (panel pixels) makes; nothing outside the cells'
// span. The one-pixel gaps between icons belong to the cell left of or above them.
std::optional<PaletteChoice> PaletteChoiceAt(QPoint at);

// The palette cell of a code as the highlight sits on it (code 8 and 55 share cell 8).
QPoint HighlightOf(int code);

// highlightPicture: the 18 x 18 piece of the panel at `highlight` in a two-pixel fuchsia frame.
QImage HighlightPicture(const QImage& panel, QPoint highlight);

}  // namespace ozzle
