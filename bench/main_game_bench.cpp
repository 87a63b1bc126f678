// Game::Tick on two gardens of the golden replays. Garden A has every mechanic
// busy at once (falling and rolling objects, explosions, eggs hatching,
// butterflies, snails, monsters, bushes); garden E is a full thicket, where
// hundreds of bushes draw from the generator every tick and the creatures
// move in the gaps. Each iteration replays the first ticks from a fresh copy
// of the garden, so the garden never settles into stillness.
#include "bench_gardens.h"
#include "game/game.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ozzle;

constexpr int kTicksPerRun = 200;

// Runs kTicksPerRun ticks of garden `level` per iteration, from its start.
void RunGarden(benchmark::State& state, int level)
{
    const LevelSet& gardens = bench::Gardens();
    Game start(gardens);
    start.StartGame(level);
    for (auto _ : state) {
        Game game = start;
        for (int tick = 0; tick < kTicksPerRun; ++tick) game.Tick(TickInput{});
        benchmark::DoNotOptimize(game.grid());
    }
    state.SetItemsProcessed(state.iterations() * kTicksPerRun);
    // Microseconds per tick (Google Benchmark prints an inverted rate with an "s" after it).
    state.counters["us_per_tick"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kTicksPerRun / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MainGameOnABusyGarden(benchmark::State& state) { RunGarden(state, 1); }
BENCHMARK(MainGameOnABusyGarden)->Unit(benchmark::kMicrosecond);

void MainGameOnAFullThicket(benchmark::State& state) { RunGarden(state, 5); }
BENCHMARK(MainGameOnAFullThicket)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
