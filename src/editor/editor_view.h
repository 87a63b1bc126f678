// What the editor shows on the main window: the map of one level drawn from
// the 16 x 16 icon strip, the palette panel and the border strips, the
// highlight over the chosen palette cell, the chosen tile's game sprite
// (iBlowup) and the level's letter (lEditNo).
#pragma once

#include "world/level_set.h"

#include <QImage>
#include <QPoint>

class QLabel;
class QPainter;
class QWidget;

namespace ozzle {

class SpriteSheet;

class EditorView {
public:
    // Loads the editor's pictures; lEditNo is made on `window`, hidden.
    EditorView(QWidget& window, const SpriteSheet& sprites);

    // DrawEdit's drawing: the whole map of `map`, then the pictures over it.
    void Paint(QPainter& window, const LevelMap& map) const;

    // The palette cell at `highlight` (panel pixels) is chosen and `code` is
    // its tile: iHigh moves there, iBlowup shows the code's sprite.
    void ShowChoice(int code, QPoint highlight);
    // lEditNo's caption: the letter of level n.
    void ShowLevel(int n);
    // lEditNo on or off (iHigh and iBlowup are painted only in the editor's mode).
    void ShowLetter(bool shown);

    QLabel& lEditNo() const { return *lEditNo_; }
    const QImage& iHigh() const { return iHigh_; }
    QPoint highlight() const { return highlight_; }
    const QImage& iBlowup() const { return iBlowup_; }
    const QImage& iEdit1() const { return iEdit1_; }
    const QImage& icons() const { return icons_; }

private:
    const SpriteSheet& sprites_;
    QImage icons_;  // G_Ico: icon of code n at x = 16n
    QImage iEdit1_, iEdit2_, iEdit3_, iEdit4_;
    QImage iHigh_;
    QPoint highlight_;
    QImage iBlowup_;
    QLabel* lEditNo_;
};

}  // namespace ozzle
