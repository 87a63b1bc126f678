// A quick look along a whole row before a pass walks it cell by cell. Most
// rows hold nothing a given pass acts on; the look reads one layer's row as a
// block, without branches, so skipping those rows saves most of a tick.
//
// The busiest passes go further: they take a row mask, one bit per cell the
// pass may act on, and visit only those cells, in the same order as the walk
// (lowest bit first). A pass that changes a cell further along the row builds
// the mask again from there, so it never misses a cell the walk would visit.
#pragma once

#include "game/bit_table.h"
#include "game/garden_grid.h"
#include "world/level_set.h"

#include <bit>
#include <cstdint>

namespace ozzle {

// Bit x stands for the row's level cell x.
using RowMask = std::uint32_t;
static_assert(kMapColumns == 32, "a row mask has one bit per column");

// The mask of the row's cells x for which holds(x) is true. holds must not
// branch (combine conditions with & and |): then the compiler tests 4 or 8
// cells at a time.
template <class Holds>
RowMask RowMaskOf(Holds holds)
{
    RowMask mask = 0;
    for (int x = 0; x < kMapColumns; ++x)
        mask |= kBit32[static_cast<std::size_t>(x)] & (RowMask{0} - static_cast<RowMask>(holds(x)));
    return mask;
}

// The row's cells holding `code` that are at rest, as the creatures' passes
// count it: their two offsets add up to 0.
inline RowMask RestingCells(const GardenGrid& grid, int y, std::int32_t code)
{
    const std::int32_t* codes = grid.CodeRow(y);
    const std::int32_t* offsetX = grid.OffsetXRow(y);
    const std::int32_t* offsetY = grid.OffsetYRow(y);
    return RowMaskOf([=](int x) { return (codes[x] == code) & (offsetX[x] + offsetY[x] == 0); });
}

// The row's cells holding one of the `count` codes from `first` on, where
// count is a power of two and first a multiple of it: one masked compare
// tests the whole block (the butterflies' four headings, the snails' two).
template <std::int32_t first, std::int32_t count>
RowMask CellsHoldingBlock(const std::int32_t* codes)
{
    static_assert(count > 0 && (count & (count - 1)) == 0 && first % count == 0);
    return RowMaskOf([=](int x) { return (codes[x] & ~(count - 1)) == first; });
}

// The cells after column x (x = 0..31).
constexpr RowMask CellsAfter(int x) { return ~((RowMask{2} << x) - 1u); }

// The lowest cell of a mask that is not empty.
inline int FirstCell(RowMask mask) { return std::countr_zero(mask); }

// How many cells a mask holds. (std::popcount is a library call on processors
// without a counting instruction; this is the same sum, pairs to bytes.)
constexpr int CellCount(RowMask mask)
{
    mask -= (mask >> 1) & 0x55555555u;
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    mask = (mask + (mask >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((mask * 0x01010101u) >> 24);
}

// Whether any of the row's 32 level cells holds code a or code b.
// (Counting, rather than or-ing flags, lets the compiler do it 4 or 8 at a time.)
inline bool RowHolds(const std::int32_t* codes, std::int32_t a, std::int32_t b)
{
    std::int32_t hits = 0;
    for (int x = 0; x < kMapColumns; ++x) hits += (codes[x] == a) + (codes[x] == b);
    return hits != 0;
}

// Whether any of the row's 32 level cells holds a code in first..last.
inline bool RowHoldsRange(const std::int32_t* codes, std::int32_t first, std::int32_t last)
{
    std::int32_t hits = 0;
    const auto width = static_cast<std::uint32_t>(last - first);
    for (int x = 0; x < kMapColumns; ++x) hits += static_cast<std::uint32_t>(codes[x] - first) <= width;
    return hits != 0;
}

}  // namespace ozzle
