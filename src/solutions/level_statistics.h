// The figures of one level a designer weighs: how many of each tile, the
// apples to take, the creatures, keys and gates, and what the time allows
// against the shortest walk and the solution. The editor's Level Statistics
// and `ozzle-levels stats` show the same lines.
#pragma once

#include "solutions/solution_check.h"
#include "world/level_set.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ozzle {

struct LevelStatistics {
    std::array<int, 256> tiles{};  // cells holding each code
    int apples = 0, appleTrees = 0;
    int outOfReach = 0;  // apples and apple trees the hero cannot reach (all of them without a start)
    int monsters = 0, snails = 0, butterflies = 0, eggs = 0;
    int keys = 0, gates = 0, hourglasses = 0;
    std::optional<int> shortestWalkTime;  // the least time the shortest walk needs; none without a way out
};

LevelStatistics StatisticsOf(const LevelRecord& level);

// The codes on the map, most cells first; equal counts in the order of the codes.
std::vector<int> CodesMostFirst(const LevelStatistics& statistics);

// The time a solution uses: the units counted down before it reaches the exit.
int TimeUsedUntil(std::uint64_t tick);

// The lines for level n (1..10), first its name, password, time and bonus.
// `solution` is the check of its solution (missing when it has none).
std::vector<std::string> StatisticsLines(int n, const LevelRecord& level, const LevelStatistics& statistics,
                                         const SolutionCheck& solution);

}  // namespace ozzle
