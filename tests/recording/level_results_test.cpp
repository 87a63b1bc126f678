// What each level earned in a game: its own points (not the game's score so
// far) and the ticks to its exit, however long the level-end display ran.
#include "recording_fixture.h"

#include "game/level_results.h"
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"

namespace ozzle::recording {
namespace {

// Two apples and the exit in a row beside the start, on every level.
LevelSet ShortWalks() { return EveryLevelAs({"@AAD"}); }

std::vector<LevelResult> Play(Game& game, LevelResults& results, int ticks, bool skipDisplayOnLevel2)
{
    std::vector<LevelResult> done;
    for (int i = 0; i < ticks && game.Playing(); ++i) {
        TickInput input;
        input.keys.right = true;
        input.keys.space = skipDisplayOnLevel2 && game.vars().LevelNo == 2;
        game.Tick(input);
        if (auto result = results.Tick(game)) done.push_back(*result);
    }
    return done;
}

TEST(LevelResults, EachLevelEarnsItsOwnPointsAndTimeToTheExit)
{
    const LevelSet levels = ShortWalks();
    Game game(levels);
    game.StartGame(1);
    LevelResults results(game);
    const std::vector<LevelResult> done = Play(game, results, 2000, true);
    ASSERT_GE(done.size(), 2u);
    // The same walk on levels A and B: the same points, not the game's score
    // so far; the same ticks, though level A's display ran its course and
    // level B's was skipped with Space (the hero entered the exit and the
    // game moved on in one tick).
    EXPECT_EQ(done[0].level, 1);
    EXPECT_EQ(done[1].level, 2);
    EXPECT_EQ(done[1].points, done[0].points);
    EXPECT_EQ(done[1].ticks, done[0].ticks);
    EXPECT_GT(done[0].points, 2);  // two apples and the bonus left
    EXPECT_GT(done[0].ticks, 8u);
    EXPECT_LT(done[0].ticks, 30u);
}

TEST(LevelResults, ALevelTakenOverHalfwayEarnsNothing)
{
    const LevelSet levels = ShortWalks();
    Game game(levels);
    game.StartGame(1);
    for (int i = 0; i < 5; ++i) game.Tick({});
    LevelResults results(game, false);
    const std::vector<LevelResult> done = Play(game, results, 2000, false);
    ASSERT_GE(done.size(), 2u);
    EXPECT_EQ(done[0].level, 2);
}

// A default level played with its verified solution is done at the tick the
// check names.
TEST(LevelResults, TheSolutionsReachTheExitAtTheTickTheCheckNames)
{
    const LevelSolutions solutions = ReadSolutionsFile(OZZLE_DEFAULT_SOLUTIONS).parsed.solutions;
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        const SolutionCheck check = CheckSolution(DefaultLevels(), n, solutions.Level(n));
        ASSERT_EQ(check.verdict, SolutionVerdict::Verified);
        const ParsedReplay parsed = ParseReplay(solutions.Level(n)->replay);
        Game game(DefaultLevels());
        game.random().SetState(parsed.script->rng);
        game.StartGame(n);
        LevelResults results(game);
        std::optional<LevelResult> done;
        for (const TickRun& run : parsed.script->runs)
            for (std::uint32_t i = 0; i < run.count && !done; ++i) {
                game.Tick(InputOf(run));
                done = results.Tick(game);
            }
        for (int i = 0; i < 500 && !done; ++i) {
            game.Tick({});
            done = results.Tick(game);
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(done->level, n);
        EXPECT_EQ(done->ticks, check.play.tick);
        EXPECT_EQ(done->points, game.vars().Score);
    }
}

}  // namespace
}  // namespace ozzle::recording
