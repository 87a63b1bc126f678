// What the main window is showing: the title screen with its walk, a game, or
// the level editor. The window owns it; the game itself only knows whether a
// game is played (Game::Playing), and the window's mode is Game exactly then.
#pragma once

namespace ozzle {

enum class WindowMode { Title, Game, Edit };

}  // namespace ozzle
