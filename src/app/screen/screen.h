// What the window shows: the canvas, painted by mode (the title screen, or
// the game's frame pictures, its view and its gauges; the editor paints its
// own), the status panel's labels, and the pictures they are made from. Only
// what changes is repainted: a tick's report names it, the title's walkers
// are repainted where they stood and where they stand.
#pragma once

#include "app/screen/window_mode.h"
#include "game/game.h"
#include "view/game_view.h"
#include "view/sprite_sheet.h"
#include "view/title_screen.h"

#include <art/pictures.h>

#include <functional>
#include <memory>

class QPainter;

namespace ozzle {

class GameCanvas;
class KeyboardSampler;
class StatusPanel;
class WindowPainter;

class Screen {
public:
    // `game` is the window's: the gauges show it. The canvas is made here for
    // the window to take as its central widget; `mode` says what it paints.
    Screen(const Game& game, KeyboardSampler& keys, std::function<WindowMode()> mode);
    ~Screen();

    // In mode Edit the canvas shows what this paints.
    void SetEditorPainter(std::function<void(QPainter&)> paint) { paintEditor_ = std::move(paint); }

    // The sprites, the view buffer and the game's frame pictures, in the look
    // chosen: the title's first frame needs none of them, so they are made
    // once a game, the editor or the help first needs them.
    void LoadGamePictures(pictures::TileLook look);
    bool GamePicturesLoaded() const { return view_ != nullptr; }
    // The sprites (once loaded) and the Got box's key in another look.
    void UseTileLook(pictures::TileLook look);

    // What a tick's report shows: the labels, the gauges and the picture it
    // took, composed with `levels`' next password, paused or not.
    void Show(const TickReport& report, const LevelSet& levels, bool paused);
    // A fresh frame of the game as it stands (a game's first picture, the pause).
    void DrawGame(const Game& game, const LevelSet& levels, bool paused);
    // The canvas's accessible name and description follow the mode: what it
    // shows and how it is worked.
    void NameCanvas(WindowMode mode);
    // The title's table, redrawn.
    void ShowHighScores(const HighScoreTable& table);
    // One step of the title's walk.
    void StepTitle();

    GameCanvas& canvas() const { return *canvas_; }
    StatusPanel& panel() const { return *panel_; }
    GameView& view() const { return *view_; }
    const SpriteSheet& sprites() const { return sprites_; }
    TitleScreen& title() { return title_; }

private:
    const Game& game_;
    SpriteSheet sprites_;
    std::unique_ptr<GameView> view_;
    TitleScreen title_;
    GameCanvas* canvas_;
    std::unique_ptr<WindowPainter> painter_;
    std::unique_ptr<StatusPanel> panel_;
    std::function<void(QPainter&)> paintEditor_;
};

}  // namespace ozzle
