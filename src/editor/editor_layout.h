// Where the editor's pictures and the map sit on the main window, in client
// pixels, and the palette's grid inside the palette panel.
#pragma once

#include "view/tile_sprites.h"

#include <QColor>
#include <QPoint>
#include <QRect>

namespace ozzle::editor_layout {

// The map: cell (c, r) is drawn at (120 + 16c, 8 + 16r). The strip above the
// map covers its first pixel row, so the mouse finds row r at y = 9 + 16r.
inline constexpr int kIcon = kIconPixels;
inline constexpr QPoint kMapOrigin{120, 8};
inline constexpr int kMapMouseTop = 9;
inline constexpr QRect kMapMouseArea{QPoint(120, kMapMouseTop), QPoint(631, 407)};

// The pictures around the map, later rows on top of earlier ones.
inline constexpr QRect kBottomStrip{120, 408, 514, 9};   // editor-bottom-strip.png
inline constexpr QRect kRightStrip{632, 0, 8, 419};      // editor-right-strip.png
inline constexpr QRect kTopStrip{120, 0, 514, 9};        // editor-top-strip.png
inline constexpr QRect kPalettePanel{0, 0, 120, 417};    // palettePicture

// The palette inside palettePicture: 5 columns by 12 rows at a 17-pixel pitch; a
// click counts only inside the icons' span.
inline constexpr int kPaletteColumns = 5;
inline constexpr int kPaletteRows = 12;
inline constexpr int kPalettePitch = 17;
inline constexpr QPoint kPaletteOrigin{14, 77};
inline constexpr QRect kPaletteClickArea{QPoint(14, 77), QPoint(96, 280)};

inline constexpr int kHighSide = 18;                     // highlightPicture
inline constexpr QColor kHighFrame{255, 0, 255};         // fuchsia
inline constexpr QRect kBlowup{32, 306, 48, 48};         // chosenSprite
inline constexpr QRect kLevelLetter{72, 377, 25, 22};    // levelLetter
inline constexpr int kLevelLetterFontEm = 19;            // "Arial" bold, white on black

}  // namespace ozzle::editor_layout
