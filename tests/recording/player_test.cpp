// The seekable player: a seek lands on exactly the state that playing to that
// tick gives, wherever it comes from; the level starts and the divergence are
// known from the start; taking over hands on a script that replays the same.
#include "recording_fixture.h"

#include "replay/replay_player.h"

#include <algorithm>
#include <functional>
#include <map>

namespace ozzle::recording {
namespace {

// Random keys on a garden, recorded (with its checkpoints).
ReplayScript RandomGame(int level, std::uint32_t seed, int ticks, int suicideOneIn = 100000)
{
    // The one seed drives both the window and the random player, so each call with the same level,
    // seed, tick count and suicide rate yields the same script.
    WindowGame window(Gardens(), level, seed);
    RandomPlayer player(seed, suicideOneIn);
    // The loop stops once the game ends, so the script can hold fewer ticks than asked for.
    for (int tick = 0; tick < ticks && window.game.Playing(); ++tick) window.Tick(player.Next());
    return window.recorder.Script();
}

TEST(ReplayPlayer, ASeekLandsOnTheStateOfPlayingToThatTick)
{
    // Three recordings: garden 1 with Suicide almost never pressed, garden 1 with Suicide about
    // one tick in 500 so that deaths and returns fall inside the replay, and garden 5.
    for (const auto& [level, suicides] : {std::pair{1, 100000}, std::pair{1, 500}, std::pair{5, 100000}}) {
        SCOPED_TRACE(testing::Message() << "garden " << level << ", a Suicide one tick in " << suicides);
        const ReplayScript script = RandomGame(level, 21, 3000, suicides);
        ReplayPlayer stepped(Gardens(), script);
        const std::uint64_t total = stepped.TotalTicks();
        ASSERT_GT(total, 600u);
        // The player's length is the game actually played, which can stop short of the script's
        // tick count but never goes past it.
        EXPECT_LE(total, TickCount(script));

        // Forwards, backwards, onto and beside the snapshots, within one
        // snapshot's stretch in both directions, both ends, past the end.
        const std::uint64_t every = ReplayPlayer::kSnapshotEvery;
        // The order matters: total / 2 then 0 seeks backwards across the whole replay, while 2 *
        // every + 5, + 9 and + 2 move forwards and then back inside the stretch after the second
        // snapshot; total + 50 must clamp to total; and every is repeated so that the last seek
        // goes backwards onto a snapshot.
        const std::vector<std::uint64_t> targets = {total / 2, 0, 1, every - 1, every, every + 1, total,
                                                    3, 2 * every + 5, 2 * every + 9, 2 * every + 2, total - 1,
                                                    total / 3, total + 50, every};
        std::map<std::uint64_t, GameSnapshot> expected;
        // The map sorts the clamped ticks and merges duplicates, so the stepped player below
        // passes each wanted tick once, in rising order; operator[] only creates the empty slot
        // that the next loop fills.
        for (std::uint64_t target : targets) expected[std::min(target, total)];
        for (auto& [tick, snapshot] : expected) {
            while (stepped.CurrentTick() < tick) ASSERT_TRUE(stepped.Step());
            snapshot = stepped.game().Snapshot();
        }
        // At the end a further step either fails or leaves the tick no higher than total.
        EXPECT_FALSE(stepped.Step() && stepped.CurrentTick() > total);

        ReplayPlayer seeking(Gardens(), script);
        for (std::uint64_t target : targets) {
            // Seek takes the raw target; a target past the end, such as total + 50, must land on
            // total with AtEnd true.
            seeking.Seek(target);
            const std::uint64_t tick = std::min(target, total);
            ASSERT_EQ(seeking.CurrentTick(), tick);
            ASSERT_EQ(seeking.game().Snapshot(), expected[tick]) << "after a seek to " << target;
            EXPECT_EQ(seeking.AtEnd(), tick == total);
        }
        // Playing on after a seek is playing on.
        seeking.Seek(every + 1);
        ASSERT_TRUE(seeking.Step());
        ReplayPlayer fresh(Gardens(), script);
        fresh.Seek(every + 2);
        EXPECT_EQ(seeking.game().Snapshot(), fresh.game().Snapshot());
    }
}

TEST(ReplayPlayer, KnowsWhereEachLevelOfASolutionBegan)
{
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        const ParsedReplay parsed = ParseReplay(DefaultSolution(n));
        ASSERT_TRUE(parsed.script);
        ReplayPlayer player(DefaultLevels(), *parsed.script);
        EXPECT_FALSE(player.Diverged());
        const auto& starts = player.LevelStarts();
        // A solution that finishes level n shows the start of level n + 1 as well, except on the
        // last level, which has no following level.
        ASSERT_EQ(starts.size(), n < kLevelCount ? 2u : 1u) << "the solution finishes level " << n;
        EXPECT_EQ(starts[0], (LevelStart{0, n}));
        if (n == kLevelCount) continue;
        EXPECT_EQ(starts[1].level, n + 1);
        // One tick before the recorded start the old level is still on; at the start tick the new
        // level is on with its full time allowance.
        player.Seek(starts[1].tick - 1);
        EXPECT_EQ(player.game().vars().LevelNo, n);
        player.Seek(starts[1].tick);
        EXPECT_EQ(player.game().vars().LevelNo, n + 1);
        EXPECT_EQ(player.game().vars().TimeLeft, DefaultLevels().Level(n + 1).Time);
    }
}

TEST(ReplayPlayer, KnowsTheDivergenceTheRunnerFinds)
{
    ReplayScript script = RandomGame(1, 5, 1200);
    {
        ReplayPlayer player(Gardens(), script);
        EXPECT_FALSE(player.Diverged());
    }
    // Both corruptions flip the same bit; the player must report the earlier one, index 7, just as
    // the runner's Replay does.
    script.checkpoints[7].gridHash ^= 0x10;
    script.checkpoints[9].gridHash ^= 0x10;
    ReplayPlayer player(Gardens(), script);
    ASSERT_TRUE(player.Diverged());
    EXPECT_EQ(player.Diverged(), Replay(Gardens(), script).outcome.divergence);
    EXPECT_EQ(player.Diverged()->tick, script.checkpoints[7].tick);
}

TEST(ReplayPlayer, StepsTakeThePicturesAskedForAndTheTicksOfASeekNone)
{
    const ReplayScript script = RandomGame(1, 8, 1500);
    ReplayPlayer player(Gardens(), script);
    // The first step is taken before TakePictures, so the report must carry no picture.
    ASSERT_TRUE(player.Step());
    EXPECT_FALSE(player.game().report().picture) << "no pictures unless asked";

    player.TakePictures(true);
    int pictures = 0;
    std::size_t effects = 0;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(player.Step());
        pictures += player.game().report().picture.has_value();
        effects += player.game().report().effects.size();
    }
    // After TakePictures(true), each of the 300 steps must report a picture.
    EXPECT_EQ(pictures, 300);
    EXPECT_GT(effects, 0u);

    // Seeking plays through ticks without reporting pictures, yet the setting survives for the
    // steps that follow.
    player.Seek(1400);
    ASSERT_EQ(player.CurrentTick(), 1400u);
    EXPECT_FALSE(player.game().report().picture) << "the ticks a seek plays take none";
    ASSERT_TRUE(player.Step());
    EXPECT_TRUE(player.game().report().picture) << "the steps after it take them again";
}

TEST(ReplayPlayer, AReplayFarLongerThanAnyoneWatchesIsCut)
{
    // Garden D has time for millions of ticks; the file asks for 10^8 more.
    const ReplayScript script = ParseReplay("ozzle-replay 1\nlevel 4\n300 R\n= 0000000000000000\n100000000 -\n"
                                            "= 0000000000000001\n")
                                    .script.value();
    // The third argument caps the replay at 6000 ticks, far below the ticks the script asks for,
    // so the player reports the cut.
    ReplayPlayer player(Gardens(), script, 6000);
    EXPECT_EQ(player.TotalTicks(), 6000u);
    EXPECT_TRUE(player.Cut());
    ASSERT_TRUE(player.Diverged());
    // The checkpoint at tick 300 lies inside the cap and its mismatch is reported.
    EXPECT_EQ(player.Diverged()->tick, 300u);  // the one past the cut is not judged
    player.Seek(6000);
    EXPECT_TRUE(player.AtEnd());
    // At the cap Step fails and the tick stays at 6000.
    EXPECT_FALSE(player.Step());
    EXPECT_EQ(player.CurrentTick(), 6000u);

    // Snapshots further apart for a long replay, never more than about a thousand.
    ReplayPlayer longer(Gardens(), script, 270000);
    // With a 270000-tick cap the snapshot spacing grows beyond the default so that the length
    // divided by the spacing stays at 1024 or below.
    EXPECT_GT(longer.SnapshotEvery(), ReplayPlayer::kSnapshotEvery);
    EXPECT_LE(longer.TotalTicks() / longer.SnapshotEvery(), 1024u);
    ReplayPlayer shortOne(Gardens(), RandomGame(1, 5, 1000));
    EXPECT_FALSE(shortOne.Cut());
    EXPECT_EQ(shortOne.SnapshotEvery(), ReplayPlayer::kSnapshotEvery);
}

// Takes over at `at`, plays on with other keys the window's way, and checks
// that the new recording replays to the same trace. The new game's table.
HighScoreTable TakeOverAndPlayOn(const LevelSet& levels, const ReplayScript& script, std::uint64_t at,
                       const std::function<TickInput(std::uint64_t)>& input, std::uint64_t ticks,
                       const HighScoreTable& table = HighScoreTable::Default())
{
    ReplayPlayer player(levels, script);
    player.Seek(at);
    // The prefix holds exactly `at` ticks and no checkpoint past them.
    const ReplayScript prefix = player.TakeOver();
    EXPECT_EQ(TickCount(prefix), at);
    EXPECT_TRUE(std::all_of(prefix.checkpoints.begin(), prefix.checkpoints.end(),
                            [at](const Checkpoint& c) { return c.tick <= at; }));
    // The prefix alone replays to the state taken over.
    const Replayed prefixReplayed = Replay(levels, prefix);
    // A prefix that replays to no trace at all returns an empty table and skips the remaining
    // checks.
    if (prefixReplayed.trace.empty()) return {};
    EXPECT_FALSE(prefixReplayed.outcome.divergence);
    EXPECT_EQ(prefixReplayed.outcome.resultLine, ResultLine(player.game(), at));
    // Only the part from " grid=" onwards is compared, so the grid hash at tick `at` must match
    // the player's state.
    EXPECT_TRUE(prefixReplayed.trace.back().ends_with(TraceLine(at, player.game(), {}).substr(
        TraceLine(at, player.game(), {}).rfind(" grid="))));

    // The new window starts from the player's snapshot and carries the prefix and tick count, so
    // its recording continues the prefix.
    WindowGame window(levels, player.game().Snapshot(), prefix, at, table);
    // Ticks are numbered from at + 1, so `input` sees the same tick numbers the replay uses.
    for (std::uint64_t tick = at + 1; tick <= at + ticks && window.game.Playing(); ++tick) window.Tick(input(tick));
    const Replayed replayed = Replay(levels, window.recorder.Text());
    EXPECT_FALSE(replayed.outcome.divergence) << DivergenceLine(*replayed.outcome.divergence);
    EXPECT_EQ(replayed.outcome.resultLine, ResultLine(window.game, window.ticks));
    // The replay traces ticks 0 to `at` (at + 1 lines, e.g. 701 for at = 700) before the window's
    // own lines begin.
    EXPECT_EQ(replayed.trace.size(), at + 1 + window.trace.size());
    // Without this guard the loop below could index past the replayed trace.
    if (replayed.trace.size() != at + 1 + window.trace.size()) return {};
    for (std::size_t i = 0; i < window.trace.size(); ++i)
        EXPECT_EQ(replayed.trace[at + 1 + i], window.trace[i]) << "t=" << at + 1 + i;
    return window.game.highScores();
}

TEST(ReplayPlayer, TakingOverGoesOnFromExactlyThatState)
{
    const ReplayScript script = RandomGame(1, 31, 2500);
    // Taking over at tick 0, at tick 1, in the middle, and at the script's last tick.
    for (const std::uint64_t at : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{700}, std::uint64_t{1234},
                                   TickCount(script)}) {
        SCOPED_TRACE(at);
        RandomPlayer other(99);
        TakeOverAndPlayOn(Gardens(), script, at, [&](std::uint64_t) { return other.Next(); }, 900);
    }
}

TEST(ReplayPlayer, TakingOverBeforeTheNameCameLetsTheNewPlayerNameIt)
{
    // A recorded game whose name came 40 ticks after the dialog showed.
    const LevelSet levels = ApplesInARow();
    HighScoreTable table;
    // Every entry scores 3, so any score above 3 makes the table and takes first place.
    table.Entries.fill({"Ozzle", 3});
    WindowGame recorded(levels, 1, 0, table);
    std::uint64_t dialogAt = 0;
    for (std::uint64_t tick = 1; recorded.game.Playing() && tick < 2000; ++tick) {
        TickInput input;
        input.keys.right = tick <= 20;
        // A Suicide every 90 ticks uses up the lives, so the game ends and the dialog appears.
        input.suicide = tick % 90 == 0;
        if (dialogAt != 0 && tick == dialogAt + 40) input.highScoreName = "Ann";
        // dialogAt keeps only the first tick at which the dialog is wanted; the name is given 40
        // ticks after it.
        if (recorded.Tick(input).highScoreDialogWanted && dialogAt == 0) dialogAt = tick;
    }
    const ReplayScript script = recorded.recorder.Script();
    ASSERT_NE(dialogAt, 0u);
    ASSERT_EQ(script.nameTick, dialogAt + 40);

    // One takeover comes before the dialog showed and one comes while it is showing; both come
    // before the name was given.
    for (const std::uint64_t at : {dialogAt - 30, dialogAt + 10}) {
        SCOPED_TRACE(at);
        ReplayPlayer player(levels, script);
        player.Seek(at);
        const ReplayScript prefix = player.TakeOver();
        // The name came after `at`, so the prefix carries neither the name nor its tick.
        EXPECT_EQ(prefix.nameTick, 0u);
        EXPECT_EQ(prefix.name, "");
        // The new player, with a table like the first's, names it "Bo", later than Ann did.
        const std::uint64_t nameAt = dialogAt + 70;
        const HighScoreTable after = TakeOverAndPlayOn(levels, script, at, [&](std::uint64_t tick) {
            TickInput input;
            input.suicide = tick % 90 == 0;
            if (tick == nameAt) input.highScoreName = "Bo";
            return input;
        }, 400, table);
        // With a score of 4 against a table of 3s, Bo's entry must come first.
        EXPECT_EQ(after.Entries[0], (HighScoreEntry{"Bo", 4}));
    }
}

}  // namespace
}  // namespace ozzle::recording
