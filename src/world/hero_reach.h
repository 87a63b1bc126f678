// Where the hero could ever go on a level, judged from its map alone, and how
// far he must at least walk to finish it. Both are generous on purpose: a cell
// counts as open if anything in the garden might ever clear the way into it, so
// that what lies outside the reach, or a walk longer than the bound, is a sure
// fault of the level and never a matter of clever play.
#pragma once

#include "world/level_set.h"

#include <array>
#include <optional>

namespace ozzle {

// Where the game puts the hero: the last start cell column by column (the
// right-most column, in it the lowest cell). Nothing when the map has none.
std::optional<MapCell> GameStartCell(const LevelMap& map);

// Cells are indexed as in LevelMap (column * 25 + row).
using CellFlags = std::array<bool, kMapCells>;

struct HeroReach {
    CellFlags open{};     // cells the hero may enter at some point of the level
    CellFlags reached{};  // open cells joined to the start through open cells
};

// The flood fill from the start. A cell is open when the hero can walk into it,
// dig it or push what is in it; a gate once a key is reached, an apple tree once
// an axe is, a snapping plant once the sword is, a flower when butterflies live
// on the level (they take flowers with them), and rock, walls, stone, turf and
// hedge once a bomb could go off beside them. Toadstools and bushes are never
// open: they kill on entry and nothing removes them. Water is never open.
// Falling and creatures are ignored.
HeroReach FindHeroReach(const LevelMap& map, MapCell start);

// At least how many steps any walk takes that starts at `start`, enters every
// apple and apple tree (and the axe, when there are trees and exactly one axe)
// and ends in an exit door, moving only through reach.open cells: a lower bound
// on the walking distances between those places (all doors counted as one
// place), see PathLowerBound. Nothing when no door is reached. Places out of
// reach are left out, since they are reported on their own.
std::optional<int> ShortestFinishingWalk(const LevelMap& map, MapCell start, const HeroReach& reach);

}  // namespace ozzle
