// Practice as the window plays it: Rewind held steps the game back two ticks
// a tick down to its level's start, the practice is over (without a name) when
// its level is done or the game ends, and its recording is the line kept. And
// the designer's solutions as the viewer is given them: only verified ones.
#include "recording_fixture.h"

#include "replay/practice_game.h"
#include "solutions/solution_watch.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"
#include "world/tiles.h"

#include <vector>

namespace ozzle::recording {
namespace {

ReplayScript SolutionScript(int level)
{
    ParsedReplay parsed = ParseReplay(DefaultSolution(level));
    if (!parsed.script) throw std::runtime_error("level " + std::to_string(level) + "'s solution does not parse");
    return *parsed.script;
}

std::vector<TickInput> Inputs(const ReplayScript& script)
{
    std::vector<TickInput> inputs;
    for (const TickRun& run : script.runs) inputs.insert(inputs.end(), run.count, InputOf(run));
    return inputs;
}

// The window's game with a practice of `level` begun on it.
// It keeps its own copy of the levels, which the game refers to.
struct PracticeRun {
    PracticeRun(const LevelSet& set, int level, std::uint32_t rng = 0,
                const HighScoreTable& table = HighScoreTable::Default())
        : levels(set), game(levels), practice(game)
    {
        game.highScores() = table;
        game.random().SetState(rng);
        game.StartGame(level);
        practice.Begin(std::nullopt);
    }
    // One tick of the timer: true once the practice is over.
    bool Tick(const TickInput& input)
    {
        const TickReport& report = game.Tick(input);
        return report.ran && practice.Played(input, report.highScoreDialogWanted);
    }

    LevelSet levels;
    Game game;
    PracticeGame practice;
};

TEST(PracticeGame, RewindHeldGoesBackTwoTicksATickAndStopsAtTheLevelsStart)
{
    const ReplayScript solution = SolutionScript(1);
    PracticeRun run(DefaultLevels(), 1, solution.rng);
    const std::vector<TickInput> inputs = Inputs(solution);
    std::vector<GameSnapshot> states{run.game.Snapshot()};
    for (std::size_t i = 0; i < 31; ++i) {
        ASSERT_FALSE(run.Tick(inputs[i]));
        states.push_back(run.game.Snapshot());
    }

    for (int held = 1; held <= 5; ++held) {
        ASSERT_TRUE(run.practice.RewindStep());
        ASSERT_EQ(run.game.Snapshot(), states[31 - 2 * held]) << "after " << held << " ticks held";
    }
    // 21 ticks left: ten more steps of two and a last one of one.
    int steps = 0;
    while (run.practice.RewindStep()) ++steps;
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(run.practice.Ticks(), 0u);
    EXPECT_EQ(run.game.Snapshot(), states[0]);

    // Played again from the start, the solution still finishes the level,
    // and left there the recording says so.
    bool over = false;
    for (std::size_t i = 0; i < inputs.size() && !over; ++i) over = run.Tick(inputs[i]);
    for (int i = 0; i < 400 && !over; ++i) over = run.Tick({});
    EXPECT_TRUE(over);
    EXPECT_EQ(run.game.vars().LevelNo, 2);
    EXPECT_FALSE(ParseReplay(run.practice.End(false)).script->exited);
}

// Wandering, dying and rewinding over it, then the solution: the recording
// holds the solution alone and plays to the game the practice ended with.
TEST(PracticeGame, TheRecordingIsTheLineKeptToTheLevelsEnd)
{
    const ReplayScript solution = SolutionScript(2);
    PracticeRun run(DefaultLevels(), 2, solution.rng);
    RandomPlayer wanderer(7, 1000000);
    for (int i = 0; i < 150; ++i) ASSERT_FALSE(run.Tick(wanderer.Next()));
    TickInput suicide;
    suicide.suicide = true;
    ASSERT_FALSE(run.Tick(suicide));
    for (int i = 0; i < 200 && run.game.vars().Dying; ++i) ASSERT_FALSE(run.Tick({}));
    ASSERT_EQ(run.game.vars().Lives, 2);
    while (run.practice.RewindStep()) {}
    EXPECT_EQ(run.game.vars().Lives, 3);

    bool over = false;
    for (const TickInput& input : Inputs(solution)) over = over || run.Tick(input);
    for (int i = 0; i < 400 && !over; ++i) over = run.Tick({});
    ASSERT_TRUE(over);
    const std::uint64_t ticks = run.practice.Ticks();
    const ParsedReplay kept = ParseReplay(run.practice.End(false));
    ASSERT_TRUE(kept.script);
    EXPECT_EQ(TickCount(*kept.script), ticks);
    EXPECT_EQ(kept.script->runs.front(), solution.runs.front());
    const Replayed replayed = Replay(DefaultLevels(), *kept.script);
    EXPECT_FALSE(replayed.outcome.divergence);
    EXPECT_EQ(replayed.outcome.resultLine, ResultLine(run.game, ticks));
    EXPECT_FALSE(run.practice.Running());
}

// However the game ends, the practice is over at that tick and no name is
// asked for: a practice earns no place in the table.
TEST(PracticeGame, IsOverWhenTheGameEndsWithoutAName)
{
    struct Case {
        const char* name;
        std::int32_t tenth;  // the table's tenth score: four apples beat 3
        bool nameWanted;
    };
    for (const Case& c : {Case{"a score worth a place", 3, true}, Case{"a score worth nothing", 1000, false}}) {
        SCOPED_TRACE(c.name);
        ReplayScript table;
        table.tenthScore = c.tenth;
        PracticeRun run(ApplesInARow(), 1, 0, HighScoresFor(table));
        bool over = false;
        std::uint64_t tick = 0;
        while (!over && tick < 3000) {
            ++tick;
            TickInput input;
            input.keys.right = tick <= 20;
            input.suicide = !run.game.vars().Dying && tick > 20;
            const TickReport& report = run.game.Tick(input);
            over = run.practice.Played(input, report.highScoreDialogWanted);
            EXPECT_EQ(report.highScoreDialogWanted, over && c.nameWanted);
        }
        ASSERT_TRUE(over);
        // Left by the window: the recording ends the way the game did.
        const std::uint64_t ticks = run.practice.Ticks();
        const ParsedReplay kept = ParseReplay(run.practice.End(true));
        ASSERT_TRUE(kept.script);
        EXPECT_TRUE(kept.script->exited);
        EXPECT_EQ(TickCount(*kept.script), ticks);
    }
}

// What Watch Solution is given: a verified solution plays in the viewer up to
// the hero entering the exit; a changed level, a missing solution and one that
// no longer finishes give nothing to watch.
TEST(SolutionToWatch, OnlyAVerifiedSolutionIsWatched)
{
    LevelSolutions solutions;
    for (int n = 1; n <= kLevelCount; ++n) solutions.Level(n) = SolutionFor(DefaultLevels().Level(n), DefaultSolution(n));

    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        const SolutionToWatch watch = SolutionToWatchFor(DefaultLevels(), n, solutions);
        ASSERT_EQ(watch.verdict, SolutionVerdict::Verified);
        ASSERT_TRUE(watch.script);
        ReplayPlayer viewer(DefaultLevels(), *watch.script);
        viewer.Seek(watch.exitTick - 1);
        EXPECT_FALSE(viewer.game().vars().LevelDone);
        viewer.Step();
        EXPECT_TRUE(viewer.game().vars().LevelDone);
        EXPECT_EQ(viewer.game().vars().LevelNo, n);
        EXPECT_FALSE(viewer.Diverged());
    }

    // Recorded in another level file: the level is the same, so it is watched,
    // on this file and without a word about the other.
    LevelSolutions elsewhere = solutions;
    std::string& replay = elsewhere.Level(3)->replay;
    replay.insert(replay.find("rng "), "set " + std::string(64, 'a') + "\n");
    const SolutionToWatch moved = SolutionToWatchFor(DefaultLevels(), 3, elsewhere);
    ASSERT_TRUE(moved.script);
    EXPECT_FALSE(moved.script->levelFileSha256);

    LevelSet changed = DefaultLevels();
    changed.Level(4).Time += 1;
    LevelSolutions failing = solutions;
    failing.Level(5) = SolutionFor(DefaultLevels().Level(5), "ozzle-replay 1\nlevel 5\n10 -\n");
    LevelSolutions none = solutions;
    none.Level(6).reset();
    struct Case {
        const char* name;
        const LevelSet& levels;
        const LevelSolutions& solutions;
        int level;
        SolutionVerdict verdict;
    };
    for (const Case& c : {Case{"changed level", changed, solutions, 4, SolutionVerdict::Stale},
                          Case{"never finishes", DefaultLevels(), failing, 5, SolutionVerdict::Fails},
                          Case{"no solution", DefaultLevels(), none, 6, SolutionVerdict::Missing}}) {
        SCOPED_TRACE(c.name);
        const SolutionToWatch watch = SolutionToWatchFor(c.levels, c.level, c.solutions);
        EXPECT_EQ(watch.verdict, c.verdict);
        EXPECT_FALSE(watch.script);
    }
}

}  // namespace
}  // namespace ozzle::recording
