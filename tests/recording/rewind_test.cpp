// Practice with rewind: stepping back lands on exactly the state the game had
// at that tick, never before the current level's start, and the line the
// player kept, played from the start, is the game he ended with, tick for
// tick.
#include "recording_fixture.h"

#include "replay/replay_writer.h"
#include "replay/rewinder.h"

#include <algorithm>
#include <map>

namespace ozzle::recording {
namespace {

// A practice game as the window would play it: every tick that ran goes to
// the rewinder, a rewind restores the game; the trace is ozzle-replay's. It
// keeps its own copy of the levels, which the game and the rewinder refer to.
struct Practice {
    Practice(const LevelSet& set, int level, std::uint32_t rng = 0,
             const HighScoreTable& table = HighScoreTable::Default())
        : levels(set), game(levels), rewinder([&] {
              game.highScores() = table;
              game.random().SetState(rng);
              game.StartGame(level);
              return Rewinder(levels, game, std::nullopt);
          }())
    {
        trace.push_back(TraceLine(0, game, {}));
    }

    const TickReport& Tick(const TickInput& input)
    {
        const TickReport& report = game.Tick(input);
        if (!report.ran) return report;
        rewinder.Tick(input, game);
        trace.push_back(TraceLine(rewinder.Ticks(), game, report.effects));
        return report;
    }
    void Play(RandomPlayer& player, int ticks)
    {
        for (int i = 0; i < ticks && game.Playing(); ++i) Tick(player.Next());
    }
    void RewindTo(std::uint64_t tick)
    {
        game.Restore(rewinder.RewindTo(tick));
        trace.resize(rewinder.Ticks() + 1);
    }

    LevelSet levels;
    Game game;
    Rewinder rewinder;
    std::vector<std::string> trace;  // t=0 … t=Ticks()
};

TEST(Rewinder, LandsOnExactlyTheStateThatTickHad)
{
    Practice practice(Gardens(), 4, 5);
    RandomPlayer player(5, 300);  // now and then a death
    std::vector<GameSnapshot> states{practice.game.Snapshot()};
    for (int i = 0; i < 1000 && practice.game.Playing(); ++i) {
        practice.Tick(player.Next());
        states.push_back(practice.game.Snapshot());
    }
    const std::uint64_t total = practice.rewinder.Ticks();
    ASSERT_EQ(total, 1000u);
    ASSERT_EQ(practice.rewinder.LevelStart(), 0u);

    // On, beside and between the snapshots, both ends, in any order.
    const std::uint64_t every = practice.rewinder.SnapshotEvery();
    for (const std::uint64_t tick : {total / 2, 0ul, 1ul, every - 1, every, every + 1, total, total - 1, 3 * every + 7, 5ul})
        ASSERT_EQ(practice.rewinder.StateAt(tick), states[tick]) << "the state at tick " << tick;

    // Going back step by step, the way a held key does it, then far at once.
    for (std::uint64_t tick = total; tick + 40 > total; --tick) {
        practice.RewindTo(tick - 1);
        ASSERT_EQ(practice.game.Snapshot(), states[tick - 1]) << "one step back to tick " << tick - 1;
        ASSERT_EQ(GridHash(practice.game.grid()), GridHash(states[tick - 1].grid));
    }
    practice.RewindTo(every + 3);
    EXPECT_EQ(practice.game.Snapshot(), states[every + 3]);
    EXPECT_EQ(practice.rewinder.Ticks(), every + 3);
    // What was cut is gone: a later tick is no longer there to go to.
    EXPECT_EQ(practice.rewinder.StateAt(total), states[every + 3]);
}

TEST(Rewinder, TakesBackADeathAndTheEndOfTheGame)
{
    Practice practice(Gardens(), 4);
    TickInput suicide;
    suicide.suicide = true;
    int lastLife = 0;
    for (int i = 0; i < 3000 && practice.game.Playing(); ++i) {
        if (!practice.game.vars().Dying && practice.game.vars().Lives == 1 && lastLife == 0)
            lastLife = static_cast<int>(practice.rewinder.Ticks());
        practice.Tick(practice.game.vars().Dying ? TickInput{} : suicide);
    }
    ASSERT_FALSE(practice.game.Playing());
    ASSERT_GT(lastLife, 0);

    practice.RewindTo(static_cast<std::uint64_t>(lastLife));
    EXPECT_TRUE(practice.game.Playing());
    EXPECT_EQ(practice.game.vars().Lives, 1);
    EXPECT_FALSE(practice.game.vars().Dying);
    practice.RewindTo(0);
    EXPECT_EQ(practice.game.vars().Lives, 3);
}

TEST(Rewinder, GoesBackNoFurtherThanTheLevelsStart)
{
    const ParsedReplay solution = ParseReplay(DefaultSolution(1));
    ASSERT_TRUE(solution.script);
    Practice practice(DefaultLevels(), 1, solution.script->rng);
    std::uint64_t levelB = 0;
    GameSnapshot startOfB;
    const auto step = [&](const TickInput& input) {
        practice.Tick(input);
        if (levelB == 0 && practice.game.vars().LevelNo == 2) {
            levelB = practice.rewinder.Ticks();
            startOfB = practice.game.Snapshot();
        }
    };
    for (const TickRun& run : solution.script->runs)
        for (std::uint32_t i = 0; i < run.count; ++i) step(InputOf(run));
    for (int i = 0; i < 300 && levelB == 0; ++i) step({});  // the level-end display
    ASSERT_GT(levelB, 0u);
    EXPECT_EQ(practice.rewinder.LevelStart(), levelB);

    RandomPlayer player(3);
    practice.Play(player, 300);
    practice.RewindTo(0);
    EXPECT_EQ(practice.rewinder.Ticks(), levelB);
    EXPECT_EQ(practice.game.Snapshot(), startOfB);
    EXPECT_EQ(practice.game.vars().LevelNo, 2);
}

// Played forward, rewound, played another way, rewound again: the recording
// holds only what was kept, and ozzle-replay plays it to the same trace.
TEST(Rewinder, TheLineKeptReplaysToTheSameGame)
{
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Practice practice(Gardens(), 1, seed);
        RandomPlayer first(seed, 200), second(seed + 100, 200), third(seed + 200, 200);
        practice.Play(first, 700);
        practice.RewindTo(practice.rewinder.Ticks() - 300);
        practice.Play(second, 250);
        practice.RewindTo(practice.rewinder.Ticks() - 17);
        practice.Play(third, 400);

        const ReplayScript script = practice.rewinder.Script();
        EXPECT_EQ(TickCount(script), practice.rewinder.Ticks());
        const Replayed replayed = Replay(Gardens(), WriteReplay(script));
        EXPECT_FALSE(replayed.outcome.divergence);
        ASSERT_EQ(replayed.trace.size(), practice.trace.size());
        for (std::size_t tick = 0; tick < practice.trace.size(); ++tick)
            ASSERT_EQ(replayed.trace[tick], practice.trace[tick]) << "first difference at t=" << tick;
    }
}

// A name typed after the point stepped back to is no longer part of the
// game: the kept line ends waiting for it, as the rewound game does.
TEST(Rewinder, ANameGivenAfterTheRewindIsCut)
{
    ReplayScript lowTable;
    lowTable.tenthScore = 3;  // four apples earn a place
    Practice practice(ApplesInARow(), 1, 0, HighScoresFor(lowTable));
    std::uint64_t dialogAt = 0;
    for (std::uint64_t tick = 1; tick <= 1500 && practice.game.Playing(); ++tick) {
        TickInput input;
        input.keys.right = tick <= 20;
        input.suicide = tick % 90 == 0;
        if (dialogAt != 0 && tick == dialogAt + 40) input.highScoreName = "Ann";
        if (practice.Tick(input).highScoreDialogWanted && dialogAt == 0) dialogAt = tick;
    }
    ASSERT_GT(dialogAt, 0u);
    ASSERT_EQ(practice.rewinder.Script().name, "Ann");
    ASSERT_EQ(practice.rewinder.Script().nameTick, std::optional<std::uint64_t>(dialogAt + 40));

    practice.RewindTo(dialogAt + 20);
    const ReplayScript script = practice.rewinder.Script();
    EXPECT_EQ(script.name, "");
    EXPECT_EQ(script.nameTick, std::optional<std::uint64_t>(0));
    EXPECT_TRUE(practice.game.Playing());
    const Replayed replayed = Replay(ApplesInARow(), script);
    EXPECT_EQ(replayed.trace, practice.trace);
}

// A level long enough to thin its snapshots out still rewinds exactly.
TEST(Rewinder, ALongLevelKeepsFewerSnapshotsAndStillLandsExactly)
{
    Practice practice(Gardens(), 4, 9);
    RandomPlayer player(9, 1000000);
    const std::uint64_t ticks = Rewinder::kSnapshotEvery * Rewinder::kMostSnapshots * 2 + 123;
    const std::vector<std::uint64_t> targets = {0, 77, ticks / 3, ticks / 2 + 5, ticks - 1, ticks};
    std::map<std::uint64_t, GameSnapshot> expected{{0, practice.game.Snapshot()}};
    while (practice.rewinder.Ticks() < ticks && practice.game.Playing()) {
        practice.Tick(player.Next());
        if (std::find(targets.begin(), targets.end(), practice.rewinder.Ticks()) != targets.end())
            expected[practice.rewinder.Ticks()] = practice.game.Snapshot();
    }
    ASSERT_EQ(practice.rewinder.Ticks(), ticks) << "the garden's time ran out";
    EXPECT_GT(practice.rewinder.SnapshotEvery(), Rewinder::kSnapshotEvery);
    for (auto it = expected.rbegin(); it != expected.rend(); ++it)
        EXPECT_EQ(practice.rewinder.RewindTo(it->first), it->second) << "tick " << it->first;
}

}  // namespace
}  // namespace ozzle::recording
