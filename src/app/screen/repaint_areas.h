// The parts of the canvas a tick changes, so that only they are repainted:
// the game view, the three gauges, the title's two walkers.
#pragma once

#include <QRect>

#include <array>

namespace ozzle {

class TitleScreen;

// The visible part of the game view.
QRect GameViewArea();
// The three bars of the right panel.
QRect GaugesArea();
// Where the title's walkers stand now (both empty before the first step).
std::array<QRect, 2> WalkerAreas(const TitleScreen& title);

}  // namespace ozzle
