#include "app/screen/screen.h"

#include "app/screen/game_canvas.h"
#include "app/screen/repaint_areas.h"
#include "app/screen/status_panel.h"
#include "app/screen/window_painter.h"
#include "view/gauges.h"
#include "view/tile_sprites.h"
#include "view/view_layout.h"
#include "world/tiles.h"

#include <QCoreApplication>


namespace ozzle {
namespace {

// The key picture of the Got box: the artwork's own in the look chosen, or the key's sprite.
QImage KeyPicture(pictures::TileLook look, const SpriteSheet& sprites)
{
    const QImage own(pictures::Tiles(look).key);
    if (!own.isNull()) return own;
    return sprites.count() > SpriteOf(tcKey) ? sprites.sprite(SpriteOf(tcKey)) : QImage();
}

// What the Time gauge shows, in whole percent of its height: the gauges own
// the level's scale, so the spoken time and the drawn bar never disagree.
int TimeLeftPercent(const Game& game)
{
    return GaugeHeightsOf(game.vars(), game.levelSet()).time * 100 / layout::kGaugeFull;
}

}  // namespace

Screen::Screen(const Game& game, KeyboardSampler& keys, std::function<WindowMode()> mode)
    : game_(game),
      canvas_(new GameCanvas(keys, [this, mode = std::move(mode)](QPainter& window) {
          const WindowMode now = mode();
          if (now == WindowMode::Edit && paintEditor_)
              paintEditor_(window);
          else
              painter_->Paint(window, now);
      })),
      painter_(std::make_unique<WindowPainter>(game, title_)),
      panel_(std::make_unique<StatusPanel>(*canvas_, QImage()))
{
    NameCanvas(WindowMode::Title);
}

Screen::~Screen() = default;

void Screen::LoadGamePictures(pictures::TileLook look)
{
    if (view_) return;
    // Only the look chosen is read: the other set's pictures stay unread.
    sprites_.LoadGameSprites(look);
    view_ = std::make_unique<GameView>(sprites_);
    painter_->SetGameView(*view_);
}

void Screen::UseTileLook(pictures::TileLook look)
{
    if (view_) sprites_.LoadGameSprites(look);
    panel_->SetKeyPicture(KeyPicture(look, sprites_));
    canvas_->update();
}

void Screen::Show(const TickReport& report, const LevelSet& levels, bool paused)
{
    if (report.score) panel_->ShowScore(*report.score);
    if (report.lives) panel_->ShowLives(*report.lives);
    if (report.applesLeft) panel_->ShowApples(*report.applesLeft);
    if (report.keyShown) panel_->ShowKey(*report.keyShown);
    if (report.gaugesChanged) {
        canvas_->UpdateCanvas(GaugesArea());
        panel_->ShowTimeLeft(TimeLeftPercent(game_));
    }
    if (!report.picture) return;
    view_->Compose(*report.picture, levels, paused);
    canvas_->UpdateCanvas(GameViewArea());
}

void Screen::DrawGame(const Game& game, const LevelSet& levels, bool paused)
{
    view_->Compose(DrawStateOf(game), levels, paused);
    canvas_->update();
}

void Screen::NameCanvas(WindowMode mode)
{
    switch (mode) {
    case WindowMode::Title:
        canvas_->setAccessibleName(QCoreApplication::translate("ozzle::Screen", "Title screen"));
        canvas_->setAccessibleDescription(QCoreApplication::translate(
            "ozzle::Screen", "The high scores. Enter chooses a level; the menus start a game."));
        break;
    case WindowMode::Game:
        // The status panel describes the game as it goes.
        canvas_->setAccessibleName(QCoreApplication::translate("ozzle::Screen", "Garden"));
        break;
    case WindowMode::Edit:
        canvas_->setAccessibleName(QCoreApplication::translate("ozzle::Screen", "Level editor"));
        canvas_->setAccessibleDescription(QCoreApplication::translate(
            "ozzle::Screen", "The level's map and the palette: click a tile in the palette, then click or drag on the map."));
        break;
    }
}

void Screen::ShowHighScores(const HighScoreTable& table)
{
    title_.DrawHigh(table);
    canvas_->update();
}

// Only the walkers move: where they stood and where they stand now.
void Screen::StepTitle()
{
    for (const QRect& area : WalkerAreas(title_)) canvas_->UpdateCanvas(area);
    title_.Attract();
    for (const QRect& area : WalkerAreas(title_)) canvas_->UpdateCanvas(area);
}

}  // namespace ozzle
