// The game view: the garden around the hero, composed off-screen in the
// 432 x 432 ViewBuffer and copied onto the window in one block, so a frame is
// never seen half drawn. Each frame is composed afresh from a picture of the
// game (DrawState), the one a tick took or the game as it stands.
#pragma once

#include "view/sprite_sheet.h"

#include "view/view_fonts.h"

#include <QImage>
#include <QStringList>

class QPainter;

namespace ozzle {

struct DrawState;
struct LevelSet;

// The four banner pictures: lettering on magenta; only the top 336 x 48 of
// each is ever shown.
struct BannerPictures {
    QImage pause;     // iPause: PAUSED
    QImage over;      // iOver: GAME OVER
    QImage clear;     // iClear: LEVEL CLEAR
    QImage done;      // iDone: WELL DONE!

    // Loads the four from the program's pictures; a missing one stays null
    // and draws nothing.
    static BannerPictures FromResources();
};

class GameView {
public:
    // The sprites must outlive the view. Banners come from the resources.
    explicit GameView(const SpriteSheet& sprites);
    GameView(const SpriteSheet& sprites, const BannerPictures& banners);

    // DrawGame's composition: the cells, the hero, the banners and the
    // level-end texts, into the ViewBuffer. It makes no contact test: the tick
    // makes it itself, and the window passes a paused picture's test to the
    // next tick (TickInput::paused). `levels` gives the next level's
    // password; `paused` is the checked state of the Pause menu item.
    void Compose(const DrawState& picture, const LevelSet& levels, bool paused);
    // Copies the visible 336 x 336 part of the last frame composed onto the
    // window at (152, 40), scrolled as the hero was in that frame.
    void PaintOnto(QPainter& window) const;
    // The lines of a level's hint, shown under the pause banner while the game
    // is paused; none to show no hint.
    void SetHint(const QStringList& lines) { hint_ = lines; }
    const QStringList& hint() const { return hint_; }

    const QImage& buffer() const { return buffer_; }

private:
    void DrawCells(QPainter& painter, const DrawState& picture) const;
    void DrawHero(QPainter& painter, const DrawState& picture) const;
    void DrawBanners(QPainter& painter, const DrawState& picture, const LevelSet& levels, bool paused) const;
    void DrawBanner(QPainter& painter, const QImage& banner, QPoint at) const;
    void DrawLevelEndBanner(QPainter& painter, const DrawState& picture, const LevelSet& levels) const;
    void DrawHint(QPainter& painter, QPoint scroll) const;

    const SpriteSheet& sprites_;
    BannerPictures banners_;
    QImage buffer_;
    QPoint scroll_;  // the hero's scroll in the frame composed
    CellFont levelEndFont_;      // bold monospaced, cell height 36
    CellFont gardenSavedFont_;   // the same, cell height 30
    CellFont hintFont_;          // monospaced, a hint's widest line fits the box
    QStringList hint_;
};

}  // namespace ozzle
