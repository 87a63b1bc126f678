// What a repaint of the main window shows, by mode: the title screen; or the
// game's frame pictures, the last composed view and the gauges. In the editor
// it draws nothing: the window has the editor paint its own screen.
#pragma once

#include "app/screen/window_mode.h"

#include <QImage>

class QPainter;

namespace ozzle {

class Game;
class GameView;
class TitleScreen;

// The static artwork around the game view.
struct FramePictures {
    QImage leftPanel, bottomStrip, rightPanel, topStrip;

    // From the program's pictures; a missing one stays null and shows the background.
    static FramePictures FromResources();
};

class WindowPainter {
public:
    WindowPainter(const Game& game, const TitleScreen& title);
    // The game's view and frame pictures, in place before a game is painted
    // (the title's first frame needs neither).
    void SetGameView(const GameView& view);

    void Paint(QPainter& window, WindowMode mode) const;

private:
    void PaintGame(QPainter& window) const;

    const Game& game_;
    const GameView* view_ = nullptr;
    const TitleScreen& title_;
    FramePictures frame_;
};

}  // namespace ozzle
