// The game's pace. The core counts ticks only; the window's timer, the replay
// player and the sound checks turn ticks into time with this.
#pragma once

namespace ozzle {

// Milliseconds between two ticks unless the player changes the speed (Game, Speed).
inline constexpr int kDefaultTickInterval = 55;

}  // namespace ozzle
