// The buttons of a game controller that menus, dialogs and the letter picker
// answer to, named as SDL's game controller layout names them.
#pragma once

namespace ozzle {

enum class PadButton { Up, Down, Left, Right, A, B, Start, LeftShoulder, RightShoulder };

}  // namespace ozzle
