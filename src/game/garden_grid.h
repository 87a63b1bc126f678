// The live garden: every cell of the level being played, with a border ring
// of tcBorder three cells wide so that neighbour reads never need a bounds
// check. Columns run −3..36 and rows −3..29; the level itself is columns
// 0..31, rows 0..24. Columns 35..36 and rows 28..29 are never written (they
// keep 0): they only keep the view's 10 × 10 window scan inside the grid.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ozzle {

// One cell with its four layers.
struct GardenCell {
    std::int32_t Code = 0;     // the TileCode in the cell
    std::int32_t OffsetY = 0;  // drawing offset in pixels, positive = lower; shrinks to 0 as the thing arrives
    std::int32_t OffsetX = 0;  // the same horizontally, positive = further right
    std::int32_t Pending = 0;  // a code that replaces Code once the cell is at rest; 0 = none

    bool operator==(const GardenCell&) const = default;
};

class GardenGrid {
public:
    static constexpr int kFirstColumn = -3;
    static constexpr int kLastColumn = 36;
    static constexpr int kFirstRow = -3;
    static constexpr int kLastRow = 29;
    static constexpr int kColumns = kLastColumn - kFirstColumn + 1;  // 40
    static constexpr int kRows = kLastRow - kFirstRow + 1;           // 33

    // Row by row: every pass of the tick scans a row from left to right, so
    // neighbours in a row lie together in memory.
    static constexpr std::size_t Index(int column, int row)
    {
        return static_cast<std::size_t>((row - kFirstRow) * kColumns + (column - kFirstColumn));
    }

    GardenCell& at(int column, int row) { return cells_[Index(column, row)]; }
    const GardenCell& at(int column, int row) const { return cells_[Index(column, row)]; }

    // Shorthand for the layer read most often.
    std::int32_t code(int column, int row) const { return cells_[Index(column, row)].Code; }

    bool operator==(const GardenGrid&) const = default;

private:
    std::array<GardenCell, static_cast<std::size_t>(kColumns * kRows)> cells_{};
};

}  // namespace ozzle
