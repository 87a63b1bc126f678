// Practice with rewind: stepping a game back 30 seconds of play at the
// default speed (546 ticks of 55 ms) from five minutes into a level, on the
// busy garden with time for it (garden D of the golden replays), keys held at
// random. The aim is under 50 ms. Also timed: one step back, as each tick of
// a held rewind key takes it, from the worst place (the tick just before a
// snapshot).
#include "bench_gardens.h"
#include "replay/rewinder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

using namespace ozzle;

constexpr std::uint64_t kFiveMinutes = 5 * 60 * 1000 / 55;
constexpr std::uint64_t kThirtySeconds = 30 * 1000 / 55;

using bench::Gardens;

struct Played {
    Game game{Gardens()};
    Rewinder rewinder{Gardens(), [this]() -> const Game& {
                          game.StartGame(4);
                          return game;
                      }(),
                      std::nullopt};

    void Play(std::uint64_t ticks, std::uint32_t seed)
    {
        std::mt19937 random(seed);
        TickInput input;
        for (std::uint64_t tick = 0; tick < ticks && game.Playing(); ++tick) {
            if (random() % 8 == 0) {
                const auto key = random() % 5;
                input.keys = {key == 0, key == 1, key == 2, key == 3, false};
            }
            game.Tick(input);
            rewinder.Tick(input, game);
        }
        if (!game.Playing()) throw std::runtime_error("the practice game ended early");
    }
};

const Played& FiveMinutes()
{
    static const Played played = [] {
        Played p;
        p.Play(kFiveMinutes, 1);
        return p;
    }();
    return played;
}

void RewindThirtySeconds(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Played played = FiveMinutes();
        state.ResumeTiming();
        played.game.Restore(played.rewinder.RewindTo(played.rewinder.Ticks() - kThirtySeconds));
        benchmark::DoNotOptimize(played.game.vars());
    }
}
BENCHMARK(RewindThirtySeconds)->Unit(benchmark::kMillisecond);

void StepBackOneTickBeforeASnapshot(benchmark::State& state)
{
    Played played = FiveMinutes();
    const std::uint64_t every = played.rewinder.SnapshotEvery();
    const std::uint64_t tick = (played.rewinder.Ticks() / every - 1) * every + every - 1;
    for (auto _ : state) benchmark::DoNotOptimize(played.rewinder.StateAt(tick));
}
BENCHMARK(StepBackOneTickBeforeASnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
