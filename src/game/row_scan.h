// A quick look along a whole row before a pass walks it cell by cell. Most
// rows hold nothing a given pass acts on; the look reads one layer's row as a
// block, without branches, so skipping those rows saves most of a tick.
#pragma once

#include "world/level_set.h"

#include <cstdint>

namespace ozzle {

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

// Whether any of the row's 32 level cells is non-zero in any of three layers.
inline bool RowAnyNonZero(const std::int32_t* a, const std::int32_t* b, const std::int32_t* c)
{
    std::int32_t any = 0;
    for (int x = 0; x < kMapColumns; ++x) any |= a[x] | b[x] | c[x];
    return any != 0;
}

}  // namespace ozzle
