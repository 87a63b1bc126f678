// A game played the window's way and its recording replayed by ozzle-replay's
// runner give the same trace, line for line: the same result line and the
// same final grid hash. The high-score table, the moment the name is typed
// and Exit Game are what an older file could not say.
#include "recording_fixture.h"

#include "replay/replay_writer.h"

namespace ozzle::recording {
namespace {

HighScoreTable TableWithTenth(std::int32_t tenth)
{
    HighScoreTable table;
    for (HighScoreEntry& entry : table.Entries) entry = {"Ozzle", tenth};
    return table;
}

void ExpectTheSameGame(const WindowGame& window, const Replayed& replayed)
{
    EXPECT_FALSE(replayed.outcome.divergence) << DivergenceLine(*replayed.outcome.divergence);
    EXPECT_EQ(replayed.outcome.resultLine, ResultLine(window.game, window.ticks));
    ASSERT_EQ(replayed.trace.size(), window.trace.size());
    for (std::size_t t = 0; t < window.trace.size(); ++t)
        ASSERT_EQ(replayed.trace[t], window.trace[t]) << "first difference at t=" << t;
}

// The apples taken, then one Suicide after another until the game ends; the
// name is typed `nameDelay` ticks after the dialog first shows (never when
// negative), the player leaves at tick `exitAt` (never when 0), and a Test
// Level game leaves as soon as the dialog is wanted.
struct Case {
    const char* name;
    std::int32_t tenth;
    int nameDelay;
    std::uint64_t exitAt;
    bool testLevel;
    const char* mode;  // how the game stands at the end
};

WindowGame PlayTheWindowsWay(const LevelSet& levels, const Case& c)
{
    WindowGame window(levels, 1, 77, TableWithTenth(c.tenth));
    std::uint64_t dialogAt = 0;
    for (std::uint64_t tick = 1; tick <= 1500; ++tick) {
        TickInput input;
        input.keys.right = tick <= 20;
        input.suicide = tick % 90 == 0;
        if (dialogAt != 0 && c.nameDelay >= 0 && tick == dialogAt + static_cast<std::uint64_t>(c.nameDelay))
            input.highScoreName = "Ann";
        const TickReport& result = window.Tick(input);
        if (result.highScoreDialogWanted && dialogAt == 0) dialogAt = tick;
        if (c.testLevel && result.highScoreDialogWanted) {
            window.Leave();
            break;
        }
        if (!window.game.Playing()) break;
        if (tick == c.exitAt) {
            window.Leave();
            break;
        }
    }
    return window;
}

TEST(Recording, ReplaysToTheSameEndAsTheGamePlayedInTheWindow)
{
    const LevelSet levels = ApplesInARow();
    const Case cases[] = {
        // Four apples beat a tenth score of 3: the name comes 40 ticks after the dialog.
        {"name typed late", 3, 40, 0, false, "Title"},
        {"name typed at once", 3, 1, 0, false, "Title"},
        {"an empty table's tenth", 0, 7, 0, false, "Title"},
        // The player's table is full of better scores: no dialog, the game just ends.
        {"no place in the table", 5000, 1, 0, false, "Title"},
        // The window closed with the dialog open: the name never came.
        {"never named", 3, -1, 0, false, "Game"},
        {"exit game", 3, 1, 200, false, "Title"},
        {"test level", 3, 1, 0, true, "Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowGame window = PlayTheWindowsWay(levels, c);
        EXPECT_NE(ResultLine(window.game, window.ticks).find(std::string("mode=") + c.mode), std::string::npos)
            << ResultLine(window.game, window.ticks);
        ExpectTheSameGame(window, Replay(levels, window.recorder.Text("a test")));
    }
}

TEST(Recording, WithoutTheTableAndTheNamesTickTheReplayWouldEndElsewhere)
{
    // What the two header lines are for: an older file cannot say either.
    const LevelSet levels = ApplesInARow();
    const WindowGame window = PlayTheWindowsWay(levels, {"name typed late", 3, 40, 0, false, "Title"});
    const ReplayScript script = window.recorder.Script();
    ASSERT_EQ(script.nameTick.value_or(0), window.ticks);  // the name ended the game in its tick
    const std::string end = ResultLine(window.game, window.ticks);

    // Against the first run's table four points earn no place: no dialog.
    ReplayScript withoutTenth = script;
    withoutTenth.tenthScore.reset();
    EXPECT_NE(Replay(levels, withoutTenth).outcome.resultLine, end);

    // The name right after the dialog showed ends the game 39 ticks sooner,
    // and the last checkpoint is never reached.
    ReplayScript withoutNameTick = script;
    withoutNameTick.nameTick.reset();
    const Replayed replayed = Replay(levels, withoutNameTick);
    EXPECT_NE(replayed.outcome.resultLine, end);
    ASSERT_TRUE(replayed.outcome.divergence);
    EXPECT_GT(replayed.outcome.divergence->tick, replayed.outcome.ticks);
}

TEST(Recording, ALongGameOfRandomKeysReplaysTickForTick)
{
    for (const int level : {1, 4, 5}) {
        SCOPED_TRACE(level);
        WindowGame window(Gardens(), level, 4242u + static_cast<std::uint32_t>(level));
        RandomPlayer player(static_cast<std::uint32_t>(level), 1500);
        for (int tick = 0; tick < 3000 && window.game.Playing(); ++tick) window.Tick(player.Next());
        const ReplayScript script = window.recorder.Script();
        // A checkpoint every 100 ticks and one after the last.
        ASSERT_FALSE(script.checkpoints.empty());
        EXPECT_EQ(script.checkpoints.back().tick, window.ticks);
        EXPECT_EQ(script.checkpoints.size(), window.ticks / 100 + (window.ticks % 100 != 0));
        EXPECT_EQ(script.checkpoints.front().tick, std::min<std::uint64_t>(100, window.ticks));
        ExpectTheSameGame(window, Replay(Gardens(), window.recorder.Text()));
    }
}

TEST(Recording, AGameLeftBeforeItsFirstTickIsAnExitAlone)
{
    WindowGame window(Gardens(), 2);
    window.Leave();
    EXPECT_EQ(window.recorder.Text(), "ozzle-replay 1\nlevel 2\nrng 0\ntenth 100\nnamed 0\nexit\n");
    ExpectTheSameGame(window, Replay(Gardens(), window.recorder.Text()));
}

}  // namespace
}  // namespace ozzle::recording
