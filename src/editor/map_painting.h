// The map's painting rules: which cell the mouse points at, which cells may
// be painted over, and the hero's start and the exit door, which a level
// holds once: placing one moves it.
#pragma once

#include "world/level_set.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace ozzle {

// The cell under a client position, or nothing outside the map. Row r starts
// at y = 9 + 16r: the strip above the map takes the map's first pixel row.
std::optional<MapCell> MapCellAt(QPoint client);

// Where a cell's icon is drawn, in client pixels.
QRect CellRect(MapCell cell);

// The hero's start and the exit door: never painted over, moved when placed.
bool IsPlacedOnce(int code);

// Paints `code` into `cell` unless the cell holds a code placed once. A code
// placed once is first taken off every other cell of the map. Returns every
// cell written, in order (empty when the cell may not be painted).
std::vector<MapCell> PaintCell(LevelMap& map, MapCell cell, int code);

}  // namespace ozzle
