/*
 * Draws the main window by mode: the title screen paints itself, a game gets the four frame
 * pictures, then the composed view and the gauges, and the editor gets nothing here. SetGameView
 * must come before a game is painted.
 */
#include "app/screen/window_painter.h"

#include "art/pictures.h"

#include "game/game.h"
#include "view/game_view.h"
#include "view/gauges.h"
#include "view/sprite_sheet.h"
#include "view/title_screen.h"
#include "view/view_layout.h"

#include <QPainter>

namespace ozzle {

FramePictures FramePictures::FromResources()
{
    const auto load = [](const char* name) {
        return InDisplayFormat(QImage(pictures::Path(QLatin1String(name))));
    };
    return {load("game-left-panel"), load("game-bottom-strip"), load("game-right-panel"), load("game-top-strip")};
}

WindowPainter::WindowPainter(const Game& game, const TitleScreen& title) : game_(game), title_(title) {}

void WindowPainter::SetGameView(const GameView& view)
{
    view_ = &view;
    // The frame pictures are loaded again each time a view is set.
    frame_ = FramePictures::FromResources();
}

void WindowPainter::Paint(QPainter& window, WindowMode mode) const
{
    switch (mode) {
    case WindowMode::Title: title_.Paint(window); break;
    case WindowMode::Game: PaintGame(window); break;
    case WindowMode::Edit: break;
    }
}

// The pictures in the window's stacking order; the gauges go over the right panel.
void WindowPainter::PaintGame(QPainter& window) const
{
    // Before SetGameView no game is drawn at all, not even the frame.
    if (!view_) return;
    window.drawImage(layout::kLeftPanel.topLeft(), frame_.leftPanel);
    window.drawImage(layout::kTopStrip.topLeft(), frame_.topStrip);
    window.drawImage(layout::kBottomStrip.topLeft(), frame_.bottomStrip);
    window.drawImage(layout::kRightPanel.topLeft(), frame_.rightPanel);
    view_->PaintOnto(window);
    PaintGauges(window, game_);
}

}  // namespace ozzle
