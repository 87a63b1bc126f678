// The garden's geometry in pixels, shared by the simulation (motion offsets,
// the contact test), the view and the picture tools.
#pragma once

namespace ozzle {

inline constexpr int kCellPixels = 48;      // a garden cell, and a whole step's offset
inline constexpr int kHeroStepPerTick = 12;  // the hero's scroll moves this far each tick
inline constexpr int kWindowCells = 10;      // the view's scan: 10 x 10 cells around the hero
inline constexpr int kHeroWindowCell = 4;    // the hero's column and row in that scan
inline constexpr int kVisibleCells = 7;      // the player sees 7 x 7 cells of it

}  // namespace ozzle
