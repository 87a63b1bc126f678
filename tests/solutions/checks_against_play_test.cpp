// The level checks promise never to report a level that can be done: the reach
// holds every cell the hero can enter and the walking bound is never longer than
// a real walk. The default levels' solutions are real play to hold them to it.
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"

#include "game/game.h"
#include "world/level_checks.h"
#include "world/level_store.h"

#include <gtest/gtest.h>

namespace ozzle {
namespace {

TEST(LevelChecksAgainstPlay, DefaultSolutionsStayInsideTheReachAndAboveTheBound)
{
    LevelStore store;
    ASSERT_TRUE(store.LoadLevels(OZZLE_DEFAULT_PBL).Succeeded());
    const SolutionsFileRead read = ReadSolutionsFile(OZZLE_DEFAULT_SOLUTIONS);
    ASSERT_TRUE(read.exists && read.parsed.problems.empty());

    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelMap& map = store.Levels.Level(n).Map;
        const MapCell start = GameStartCell(map).value();
        const HeroReach reach = FindHeroReach(map, start);
        const std::optional<int> bound = ShortestFinishingWalk(map, start, reach);
        ASSERT_TRUE(bound.has_value()) << LevelLetter(n);

        int steps = 0;
        MapCell at = start;
        const SolutionPlay play = PlaySolution(
            store.Levels, n, read.parsed.solutions.Level(n)->replay, std::nullopt,
            [&](const Game& game, std::uint64_t tick) {
                const MapCell now{game.vars().HeroX, game.vars().HeroY};
                if (now == at || game.vars().LevelNo != n) return;
                ++steps;
                at = now;
                EXPECT_TRUE(reach.reached[LevelMap::Index(now.column, now.row)])
                    << LevelLetter(n) << ": the hero is at " << CellText(now) << " at tick " << tick;
            });
        ASSERT_TRUE(play.finishes) << LevelLetter(n);
        EXPECT_GE(steps, *bound) << LevelLetter(n);
        EXPECT_GE(static_cast<int>(play.tick), TicksToBeginStep(*bound)) << LevelLetter(n);
    }
}

}  // namespace
}  // namespace ozzle
