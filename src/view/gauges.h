// The three gauges of the right panel: Time, Bonus and Level. Painting only
// blackens the top of each bar, so whoever raises a gauge repaints the panel
// picture first.
#pragma once

#include <cstdint>

class QPainter;

namespace ozzle {

class Game;
struct GameVariables;
struct LevelSet;

// Heights in pixels, 0..208: the bottom rows of each bar that keep their colour.
struct GaugeHeights {
    int time = 0;
    int bonus = 0;
    int level = 0;

    bool operator==(const GaugeHeights&) const = default;
};

// value scaled so that `full` fills the bar: 208 / full x value in floating
// point, rounded half to even, kept in 0..208. A scale of 0 (a level file may
// hold one) gives an empty bar.
int GaugeHeight(std::int32_t full, std::int32_t value);

// The three heights for the game's current values, read against the level
// being played (level J's scale once the last level is done).
GaugeHeights GaugeHeightsOf(const GameVariables& vars, const LevelSet& levels);

// Paints the gauges onto the window over the right panel picture.
void PaintGauges(QPainter& window, const Game& game);

}  // namespace ozzle
