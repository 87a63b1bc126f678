// Checkpoints as the runner compares them: a match says nothing, the first
// mismatch is named once (right after its tick's trace line) and the run goes
// on to its result line; a checkpoint the game never reached diverges too.
#include "recording_fixture.h"

#include <algorithm>

namespace ozzle::recording {
namespace {

std::uint64_t GridIn(const std::string& traceLine)
{
    return std::stoull(traceLine.substr(traceLine.rfind("grid=") + 5), nullptr, 16);
}

// Random keys on the busy garden for 650 ticks, recorded.
const WindowGame& RecordedGame()
{
    static const WindowGame window = [] {
        WindowGame w(Gardens(), 1, 99);
        RandomPlayer player(7, 100000);
        for (int tick = 0; tick < 650; ++tick) w.Tick(player.Next());
        return w;
    }();
    return window;
}

TEST(Checkpoints, TheFirstMismatchIsNamedOnceAndTheRunGoesOn)
{
    const WindowGame& window = RecordedGame();
    ASSERT_EQ(window.ticks, 650u) << "the hero must live through the recording";
    const ReplayScript recorded = window.recorder.Script();
    const std::uint64_t at250 = GridIn(window.trace[250]);
    const std::uint64_t at300 = GridIn(window.trace[300]);
    const std::uint64_t at500 = GridIn(window.trace[500]);

    struct Case {
        const char* name;
        std::vector<Checkpoint> checkpoints;
        std::optional<Divergence> divergence;
    };
    const Case cases[] = {
        {"as recorded", recorded.checkpoints, std::nullopt},
        {"none", {}, std::nullopt},
        {"one between the recorder's", {{250, at250}}, std::nullopt},
        {"the first tick", {{1, GridIn(window.trace[1])}}, std::nullopt},
        {"one wrong", {{100, GridIn(window.trace[100])}, {300, at300 ^ 1}}, Divergence{300, at300 ^ 1, at300}},
        {"two wrong: the first is named", {{300, 12345}, {500, 6789}}, Divergence{300, 12345, at300}},
        {"the hash of another tick", {{500, at250}}, Divergence{500, at250, at500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayScript script = recorded;
        script.checkpoints = c.checkpoints;
        const Replayed replayed = Replay(Gardens(), script);
        EXPECT_EQ(replayed.outcome.divergence, c.divergence);
        // The run goes on to the end whatever the checkpoints say.
        EXPECT_EQ(replayed.outcome.resultLine, ResultLine(window.game, window.ticks));

        const auto diverged = std::find_if(replayed.trace.begin(), replayed.trace.end(),
                                           [](const std::string& line) { return line.starts_with("diverged:"); });
        const auto lines = std::count_if(replayed.trace.begin(), replayed.trace.end(),
                                         [](const std::string& line) { return line.starts_with("diverged:"); });
        EXPECT_EQ(lines, c.divergence ? 1 : 0);
        if (!c.divergence) continue;
        EXPECT_EQ(*diverged, DivergenceLine(*c.divergence));
        EXPECT_TRUE(diverged[-1].starts_with("t=" + std::to_string(c.divergence->tick) + " ")) << diverged[-1];
    }
}

TEST(Checkpoints, OneTheGameNeverReachesDivergesAfterTheLastTick)
{
    // The game ends sooner than when it was recorded (here: the recording is
    // played on another garden, where the hero is not shut in and dies).
    WindowGame window(Gardens(), 1, 5);
    RandomPlayer player(3, 100000);
    for (int tick = 0; tick < 2000; ++tick) window.Tick(player.Next());
    ReplayScript script = window.recorder.Script();
    script.level = 3;  // a snapper and little time
    script.checkpoints = {{1900, 42}};
    const Replayed replayed = Replay(Gardens(), script);
    ASSERT_LT(replayed.outcome.ticks, 1900u);
    ASSERT_TRUE(replayed.outcome.divergence);
    EXPECT_EQ(replayed.outcome.divergence->tick, 1900u);
    EXPECT_EQ(replayed.outcome.divergence->got, GridIn(replayed.trace[replayed.outcome.ticks]));
    // Named after the last trace line, before the result.
    EXPECT_EQ(replayed.trace.back(), DivergenceLine(*replayed.outcome.divergence));
}

TEST(Checkpoints, ThoseOfAGameRecordedOnAnotherLevelDoNotMatch)
{
    ReplayScript script = RecordedGame().recorder.Script();
    script.level = 2;  // the corridor instead of the busy garden
    const Replayed replayed = Replay(Gardens(), script);
    ASSERT_TRUE(replayed.outcome.divergence);
    EXPECT_EQ(replayed.outcome.divergence->tick, 100u);
}

}  // namespace
}  // namespace ozzle::recording
