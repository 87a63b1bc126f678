// The buttons of a game controller that menus, dialogs and the letter picker
// answer to, named as SDL's game controller layout names them.
#pragma once

#include <optional>

namespace ozzle {

enum class PadButton { Up, Down, Left, Right, A, B, Start, LeftShoulder, RightShoulder };

// Ours for one of SDL's SDL_GameControllerButton values; none for the buttons nothing answers to.
std::optional<PadButton> PadButtonOfSdl(int sdlButton);

}  // namespace ozzle
