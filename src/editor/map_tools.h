// The drawing tools' geometry and the selection's clipboard, on a level's map:
// which cells a line, a rectangle or a flood fill covers, and copying, pasting,
// moving and flipping a block of cells. Every write goes through PaintCell, so
// the hero's start and the exit door keep their rule: a level holds each once,
// they are moved, never copied, and never painted over.
#pragma once

#include "world/level_set.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ozzle {

// A block of cells, corners included.
struct CellArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    int columns() const { return right - left + 1; }
    int rows() const { return bottom - top + 1; }
    bool Contains(MapCell cell) const
    {
        return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
    }
    bool operator==(const CellArea&) const = default;
};

// The block with corners a and b, in any order.
CellArea AreaBetween(MapCell a, MapCell b);

// The cells of a straight line from `from` to `to`, both ends included, each
// step to a neighbour (sideways or diagonal).
std::vector<MapCell> LineCells(MapCell from, MapCell to);
// The cells of a rectangle's outline, or of the whole block when filled.
std::vector<MapCell> RectangleCells(const CellArea& area, bool filled);
// The cells holding the same code as `start` that can be reached from it
// through side neighbours holding that code too.
std::vector<MapCell> FloodCells(const LevelMap& map, MapCell start);

// Paints `code` into each cell in turn (cells holding the start or the door
// are left alone). A code placed once is placed at the last cell only: it
// moves there. Returns every cell written.
std::vector<MapCell> PaintCells(LevelMap& map, const std::vector<MapCell>& cells, int code);

// A copied block. An empty code leaves the cell under it as it is.
struct Clip {
    int columns = 0, rows = 0;
    std::vector<std::optional<std::uint8_t>> codes;  // column by column, as the map

    std::optional<std::uint8_t> at(int column, int row) const
    {
        return codes[static_cast<std::size_t>(column * rows + row)];
    }
};

// The block's codes. A copy leaves the start and the door out (they are never
// copied); a cut (`withPlacedOnce`) takes them along, to be put down again.
Clip CopyArea(const LevelMap& map, const CellArea& area, bool withPlacedOnce);
// The block mirrored left to right, or top to bottom.
Clip Flipped(const Clip& clip, bool horizontally);
// Writes the clip with its top-left cell at `at`; the part off the map is lost.
std::vector<MapCell> PasteClip(LevelMap& map, const Clip& clip, MapCell at);
// Empty ground over the block, the start and the door included (a cut, or the
// place a moved block leaves). Returns every cell written.
std::vector<MapCell> ClearArea(LevelMap& map, const CellArea& area);

// Moves the block's contents so its top-left cell lands on `to`; returns the
// block where it is now (clipped to the map).
CellArea MoveArea(LevelMap& map, const CellArea& area, MapCell to);
// Mirrors the block's contents in place.
void FlipArea(LevelMap& map, const CellArea& area, bool horizontally);

}  // namespace ozzle
