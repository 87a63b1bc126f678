// The live garden: every cell of the level being played, with a border ring
// of tcBorder three cells wide so that neighbour reads never need a bounds
// check. Columns run −3..36 and rows −3..29; the level itself is columns
// 0..31, rows 0..24. Columns 35..36 and rows 28..29 are never written (they
// keep 0): they only keep the view's 10 × 10 window scan inside the grid.
//
// Each of the four layers is an array of its own, so that a pass looking for
// one kind of thing reads a row's codes together and can skip the row at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ozzle {

// One cell's four layers, as a value.
struct GardenCell {
    std::int32_t Code = 0;     // the TileCode in the cell
    std::int32_t OffsetY = 0;  // drawing offset in pixels, positive = lower; shrinks to 0 as the thing arrives
    std::int32_t OffsetX = 0;  // the same horizontally, positive = further right
    std::int32_t Pending = 0;  // a code that replaces Code once the cell is at rest; 0 = none

    bool operator==(const GardenCell&) const = default;
};

// One cell's four layers, in place: reading and writing go to the grid.
struct GardenCellRef {
    GardenCellRef(std::int32_t& code, std::int32_t& offsetY, std::int32_t& offsetX, std::int32_t& pending)
        : Code(code), OffsetY(offsetY), OffsetX(offsetX), Pending(pending)
    {
    }
    GardenCellRef(const GardenCellRef&) = default;

    std::int32_t& Code;
    std::int32_t& OffsetY;
    std::int32_t& OffsetX;
    std::int32_t& Pending;

    GardenCellRef& operator=(const GardenCell& value)
    {
        Code = value.Code;
        OffsetY = value.OffsetY;
        OffsetX = value.OffsetX;
        Pending = value.Pending;
        return *this;
    }
    GardenCellRef& operator=(const GardenCellRef& other) { return *this = GardenCell(other); }
    operator GardenCell() const { return {Code, OffsetY, OffsetX, Pending}; }
};

class GardenGrid {
public:
    static constexpr int kFirstColumn = -3;
    static constexpr int kLastColumn = 36;
    static constexpr int kFirstRow = -3;
    static constexpr int kLastRow = 29;
    static constexpr int kColumns = kLastColumn - kFirstColumn + 1;  // 40
    static constexpr int kRows = kLastRow - kFirstRow + 1;           // 33
    static constexpr std::size_t kCells = static_cast<std::size_t>(kColumns * kRows);

    // Row by row: every pass of the tick scans rows from left to right.
    static constexpr std::size_t Index(int column, int row)
    {
        return static_cast<std::size_t>((row - kFirstRow) * kColumns + (column - kFirstColumn));
    }

    GardenCellRef at(int column, int row)
    {
        const std::size_t i = Index(column, row);
        return {code_[i], offsetY_[i], offsetX_[i], pending_[i]};
    }
    GardenCell at(int column, int row) const
    {
        const std::size_t i = Index(column, row);
        return {code_[i], offsetY_[i], offsetX_[i], pending_[i]};
    }

    // The layer read most often.
    std::int32_t code(int column, int row) const { return code_[Index(column, row)]; }

    // A layer's cells of one row from a column on, for scanning along the row.
    const std::int32_t* CodeRow(int row, int column = 0) const { return &code_[Index(column, row)]; }
    const std::int32_t* OffsetXRow(int row, int column = 0) const { return &offsetX_[Index(column, row)]; }
    const std::int32_t* OffsetYRow(int row, int column = 0) const { return &offsetY_[Index(column, row)]; }
    const std::int32_t* PendingRow(int row, int column = 0) const { return &pending_[Index(column, row)]; }

    bool operator==(const GardenGrid&) const = default;

private:
    std::array<std::int32_t, kCells> code_{};
    std::array<std::int32_t, kCells> offsetY_{};
    std::array<std::int32_t, kCells> offsetX_{};
    std::array<std::int32_t, kCells> pending_{};
};

}  // namespace ozzle
