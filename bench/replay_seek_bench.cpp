// Seeking in a long replay, as the replay bar's timeline does it: an hour's
// recording at the default speed (65,000 ticks of 55 ms) on the busy garden
// with time for it (garden D of the golden replays), keys held at random.
// A seek restores the snapshot at or before the tick and plays on from it;
// the figure to watch is the time of one seek to a random tick (under 100 ms
// is the aim). Also timed: making the player (its silent first pass over the
// whole recording) and copying one game snapshot.
#include "bench_gardens.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

using namespace ozzle;

constexpr std::uint64_t kHourOfTicks = 65000;

using bench::Gardens;

// An hour of play recorded the window's way.
const ReplayScript& HourLongRecording()
{
    static const ReplayScript script = [] {
        Game game(Gardens());
        game.StartGame(4);
        ReplayRecorder recorder(StartOf(game, std::nullopt));
        std::mt19937 random(1);
        TickInput input;
        for (std::uint64_t tick = 0; tick < kHourOfTicks && game.Playing(); ++tick) {
            if (random() % 8 == 0) {
                input.keys = {};
                const auto key = random() % 5;
                input.keys.right = key == 0;
                input.keys.left = key == 1;
                input.keys.up = key == 2;
                input.keys.down = key == 3;
            }
            game.Tick(input);
            recorder.Tick(input, game);
        }
        if (recorder.Ticks() != kHourOfTicks) throw std::runtime_error("the recorded game ended early");
        return recorder.Script();
    }();
    return script;
}

void SeekToARandomTick(benchmark::State& state)
{
    ReplayPlayer player(Gardens(), HourLongRecording());
    std::mt19937_64 random(7);
    for (auto _ : state) {
        player.Seek(random() % (player.TotalTicks() + 1));
        benchmark::DoNotOptimize(player.game().vars());
    }
}
BENCHMARK(SeekToARandomTick)->Unit(benchmark::kMillisecond);

// The worst case: the tick just before a snapshot, from far away.
void SeekToTheTickBeforeASnapshot(benchmark::State& state)
{
    ReplayPlayer player(Gardens(), HourLongRecording());
    const std::uint64_t near = ReplayPlayer::kSnapshotEvery * 100 - 1;
    for (auto _ : state) {
        player.Seek(0);
        player.Seek(near);
        benchmark::DoNotOptimize(player.game().vars());
    }
}
BENCHMARK(SeekToTheTickBeforeASnapshot)->Unit(benchmark::kMillisecond);

void MakeThePlayerOfAnHourLongRecording(benchmark::State& state)
{
    const ReplayScript& script = HourLongRecording();
    for (auto _ : state) {
        ReplayPlayer player(Gardens(), script);
        benchmark::DoNotOptimize(player.TotalTicks());
    }
}
BENCHMARK(MakeThePlayerOfAnHourLongRecording)->Unit(benchmark::kMillisecond);

void CopyAGameSnapshot(benchmark::State& state)
{
    Game game(Gardens());
    game.StartGame(1);
    const GameSnapshot snapshot = game.Snapshot();
    for (auto _ : state) {
        GameSnapshot copy = snapshot;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyAGameSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
