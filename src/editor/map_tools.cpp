/*
 * Works out which cells the line, rectangle and flood-fill tools cover, and copies, pastes,
 * clears, moves and flips rectangular blocks of a LevelMap. PaintCells and PasteClip write through
 * PaintCell. ClearArea and FlipArea set cells directly. A Clip stores codes column by column, each
 * column rows long, which is the same order CopyArea walks an area. MoveArea and FlipArea copy
 * with the start and door included, so those are carried along rather than lost.
 */
#include "map_tools.h"

#include "editor/map_painting.h"
#include "world/tiles.h"

#include <algorithm>
#include <cstdlib>

namespace ozzle {
namespace {

bool OnMap(MapCell cell)
{
    return cell.column >= 0 && cell.column < kMapColumns && cell.row >= 0 && cell.row < kMapRows;
}

}  // namespace

CellArea AreaBetween(MapCell a, MapCell b)
{
    // The corners are normalised, so (5,2) and (1,7) give left 1, top 2, right 5, bottom 7.
    return {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column), std::max(a.row, b.row)};
}

// Bresenham's line: every step moves one cell along the longer axis.
std::vector<MapCell> LineCells(MapCell from, MapCell to)
{
    std::vector<MapCell> cells;
    const int dx = std::abs(to.column - from.column), dy = -std::abs(to.row - from.row);
    const int sx = from.column < to.column ? 1 : -1, sy = from.row < to.row ? 1 : -1;
    // error balances the two axes, and both tests can pass in one step, making a diagonal move.
    // From (0,0) to (3,1): dx 3, dy -1, error 2, which yields (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    MapCell at = from;
    for (;;) {
        cells.push_back(at);
        if (at == to) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.row += sy;
        }
    }
    return cells;
}

std::vector<MapCell> RectangleCells(const CellArea& area, bool filled)
{
    std::vector<MapCell> cells;
    for (int column = area.left; column <= area.right; ++column)
        for (int row = area.top; row <= area.bottom; ++row) {
            // When the area is one cell wide or tall, every cell is an edge, so the outline and
            // the fill match.
            const bool edge = column == area.left || column == area.right || row == area.top || row == area.bottom;
            if (filled || edge) cells.push_back({column, row});
        }
    return cells;
}

std::vector<MapCell> FloodCells(const LevelMap& map, MapCell start)
{
    std::vector<MapCell> cells;
    if (!OnMap(start)) return cells;
    const std::uint8_t code = map.at(start.column, start.row);
    // A cell is marked when it is queued rather than when it is taken, so it enters waiting at
    // most once. The stack makes the walk depth-first, so cells do not come back in distance
    // order.
    std::vector<bool> seen(kMapCells, false);
    std::vector<MapCell> waiting{start};
    seen[LevelMap::Index(start.column, start.row)] = true;
    while (!waiting.empty()) {
        const MapCell cell = waiting.back();
        waiting.pop_back();
        cells.push_back(cell);
        for (const MapCell next : {MapCell{cell.column - 1, cell.row}, MapCell{cell.column + 1, cell.row},
                                   MapCell{cell.column, cell.row - 1}, MapCell{cell.column, cell.row + 1}}) {
            if (!OnMap(next) || seen[LevelMap::Index(next.column, next.row)] || map.at(next.column, next.row) != code)
                continue;
            seen[LevelMap::Index(next.column, next.row)] = true;
            waiting.push_back(next);
        }
    }
    return cells;
}

// An empty list returns empty without touching the map.
std::vector<MapCell> PaintCells(LevelMap& map, const std::vector<MapCell>& cells, int code)
{
    if (cells.empty()) return {};
    // Drawing with the start or the door puts it only at the final cell: a line drawn with the
    // hero start leaves the hero at the line's end. If that cell holds the start or door, nothing
    // is written.
    if (IsPlacedOnce(code)) return PaintCell(map, cells.back(), code);
    std::vector<MapCell> written;
    for (const MapCell cell : cells) {
        // Cells that PaintCell refuses give empty results and simply add nothing.
        const std::vector<MapCell> one = PaintCell(map, cell, code);
        written.insert(written.end(), one.begin(), one.end());
    }
    return written;
}

Clip CopyArea(const LevelMap& map, const CellArea& area, bool withPlacedOnce)
{
    Clip clip{area.columns(), area.rows(), {}};
    for (int column = area.left; column <= area.right; ++column)
        for (int row = area.top; row <= area.bottom; ++row) {
            const std::uint8_t code = map.at(column, row);
            // An entry with no value is skipped when pasted, so copied blocks never duplicate the
            // start or the door.
            clip.codes.push_back(withPlacedOnce || !IsPlacedOnce(code) ? std::optional(code) : std::nullopt);
        }
    return clip;
}

Clip Flipped(const Clip& clip, bool horizontally)
{
    Clip flipped = clip;
    for (int column = 0; column < clip.columns; ++column)
        for (int row = 0; row < clip.rows; ++row) {
            // Horizontally, column c reads source column columns-1-c, so with 3 columns column 0
            // takes column 2. Vertically, the rows are reversed the same way.
            const int from = horizontally ? (clip.columns - 1 - column) * clip.rows + row
                                          : column * clip.rows + (clip.rows - 1 - row);
            flipped.codes[static_cast<std::size_t>(column * clip.rows + row)] = clip.codes[static_cast<std::size_t>(from)];
        }
    return flipped;
}

std::vector<MapCell> PasteClip(LevelMap& map, const Clip& clip, MapCell at)
{
    std::vector<MapCell> written;
    for (int column = 0; column < clip.columns; ++column)
        for (int row = 0; row < clip.rows; ++row) {
            const MapCell cell{at.column + column, at.row + row};
            const std::optional<std::uint8_t> code = clip.at(column, row);
            // Empty entries and cells off the map are skipped. The rest go through PaintCell, so a
            // pasted start moves the existing one, and start or door cells under the clip stay.
            if (!code || !OnMap(cell)) continue;
            const std::vector<MapCell> one = PaintCell(map, cell, *code);
            written.insert(written.end(), one.begin(), one.end());
        }
    return written;
}

std::vector<MapCell> ClearArea(LevelMap& map, const CellArea& area)
{
    std::vector<MapCell> written = RectangleCells(area, true);
    // Written with map.set, so the start and the door are cleared too.
    for (const MapCell cell : written) map.set(cell.column, cell.row, tcEmpty);
    return written;
}

CellArea MoveArea(LevelMap& map, const CellArea& area, MapCell to)
{
    // The clip captures the block before clearing, so an overlapping destination still gets the
    // original codes. Clearing first also removes the block's own start or door, so the pasted
    // copy ends up the only one.
    const Clip clip = CopyArea(map, area, true);
    ClearArea(map, area);
    PasteClip(map, clip, to);
    // Moving a 4 by 3 block to (-2,5) spans columns -2..1, which are clamped to 0..1.
    const CellArea moved{to.column, to.row, to.column + area.columns() - 1, to.row + area.rows() - 1};
    return {std::max(moved.left, 0), std::max(moved.top, 0), std::min(moved.right, kMapColumns - 1),
            std::min(moved.bottom, kMapRows - 1)};
}

// A mirror only rearranges the block's cells, so the start and the door stay
// single; they are written straight in.
void FlipArea(LevelMap& map, const CellArea& area, bool horizontally)
{
    // With withPlacedOnce set, every clip entry holds a value, so dereferencing at() is always
    // valid here.
    const Clip flipped = Flipped(CopyArea(map, area, true), horizontally);
    for (int column = 0; column < flipped.columns; ++column)
        for (int row = 0; row < flipped.rows; ++row)
            map.set(area.left + column, area.top + row, *flipped.at(column, row));
}

}  // namespace ozzle
