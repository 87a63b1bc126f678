// Opening the level chooser on the default levels: its ten cards made (each
// level's picture, its lines) and painted once, on the offscreen platform.
// Cold, every picture is drawn from the level as `ozzle-levels render` draws
// it; cached, the pictures of the last opening are used again, as they are
// whenever the chooser opens again on the same level file.
#include "app/chooser/garden_picture_cache.h"
#include "app/chooser/level_chooser.h"
#include "world/level_store.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace ozzle;

struct Fixture {
    Fixture()
    {
        LevelStore store;
        if (!store.LoadLevels(OZZLE_BENCH_DEFAULT_PBL).Succeeded()) throw std::runtime_error("cannot load default.pbl");
        levels = store.Levels;
        progress.Level(1).reached = progress.Level(2).reached = true;
    }
    LevelSet levels;
    SetProgress progress;
    LevelSolutions solutions;  // none: their checks are not the chooser's drawing
};

void Open(benchmark::State& state, bool cached)
{
    const Fixture fixture;
    LevelChooser chooser;
    chooser.Load(fixture.levels, fixture.progress, fixture.solutions);
    for (auto _ : state) {
        if (!cached) GardenPictureCache::Shared().Clear();
        chooser.Load(fixture.levels, fixture.progress, fixture.solutions);
        benchmark::DoNotOptimize(chooser.cards().grab());
    }
}

void OpenCold(benchmark::State& state) { Open(state, false); }
void OpenCached(benchmark::State& state) { Open(state, true); }
BENCHMARK(OpenCold)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
