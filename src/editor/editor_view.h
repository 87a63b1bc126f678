// What the editor shows on the main window: the map of one level drawn from
// the 16 x 16 icon strip, the palette panel and the border strips, the
// highlight over the chosen palette cell, the chosen tile's game sprite
// (chosenSprite) and the level's letter (levelLetter).
#pragma once

#include "editor/map_tools.h"
#include "world/level_set.h"

#include <QImage>
#include <QPoint>

#include <art/pictures.h>

#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QWidget;

namespace ozzle {

class SpriteSheet;

// What the tools draw over the map: none of it is part of the level, and
// without it the picture is the editor's plain picture.
struct EditorOverlay {
    std::optional<MapCell> cursor;     // the keyboard's map cursor
    std::optional<CellArea> selection;
    std::vector<MapCell> preview;      // the cells a line or rectangle being dragged will paint
};

class EditorView {
public:
    // Loads the editor's pictures, the icons and the palette in `look`;
    // levelLetter is made on `window`, hidden.
    EditorView(QWidget& window, const SpriteSheet& sprites, pictures::TileLook look = pictures::TileLook::Main);

    // DrawEdit's drawing: the whole map of `map`, then the pictures over it,
    // then the tools' marks.
    void Paint(QPainter& window, const LevelMap& map, const EditorOverlay& overlay = {}) const;

    // The palette cell at `highlight` (panel pixels) is chosen and `code` is
    // its tile: highlightPicture moves there, chosenSprite shows the code's sprite.
    void ShowChoice(int code, QPoint highlight);
    // The icons and the palette in the other look; the chosen tile's sprite is
    // drawn again from the sprites (which the window has loaded in that look).
    void ShowTileLook(pictures::TileLook look);
    // levelLetter's caption: the letter of level n.
    void ShowLevel(int n);
    // levelLetter on or off (highlightPicture and chosenSprite are painted only in the editor's mode).
    void ShowLetter(bool shown);

    QLabel& levelLetter() const { return *levelLetter_; }
    const QImage& highlightPicture() const { return highlightPicture_; }
    QPoint highlight() const { return highlight_; }
    const QImage& chosenSprite() const { return chosenSprite_; }
    const QImage& palettePicture() const { return palettePicture_; }
    const QImage& icons() const { return icons_; }

private:
    void PaintOverlay(QPainter& window, const EditorOverlay& overlay) const;

    const SpriteSheet& sprites_;
    QImage icons_;  // editor-icons: icon of code n at x = 16n
    QImage palettePicture_, bottomStrip_, rightStrip_, topStrip_;
    QImage highlightPicture_;
    QPoint highlight_;
    int chosenCode_ = 0;
    QImage chosenSprite_;
    QLabel* levelLetter_;
};

}  // namespace ozzle
