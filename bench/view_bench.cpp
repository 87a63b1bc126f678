// One whole game tick as the player gets it: Game::Tick on the busy garden A of
// the golden replays, the contact test, the view composed and copied onto the
// window, and the gauges painted, on the offscreen platform. Each tick is
// timed on its own so that the slowest ones show: the 99th percentile is
// reported as p99_us (the target is under 1000). On a machine busy with other
// work the wall-clock tail is mostly time spent preempted, so the thread's
// own CPU time per tick is reported beside it (cpu_p99_us).
#include "game/game.h"
#include "view/game_view.h"
#include "view/gauges.h"
#include "view/tile_sprites.h"
#include "world/cell_geometry.h"
#include "world/level_source.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

using namespace ozzle;

constexpr int kTicksPerRun = 200;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The sample at `fraction` of the way up the sorted samples.
double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size()));
    return samples[std::min(samples.size() - 1, index)];
}  // then the garden starts afresh, so it never settles

LevelSet LoadGardens()
{
    const ParsedSource parsed = ReadLevelSourceFile(OZZLE_BENCH_GARDENS);
    if (!parsed.fields) throw std::runtime_error("cannot read " OZZLE_BENCH_GARDENS ": " + parsed.error.what);
    return InterpretFields(*parsed.fields);
}

// The game's own sprites when the pictures are built in, else a plain strip.
SpriteSheet LoadSprites()
{
    SpriteSheet sprites;
    if (sprites.LoadGameSprites()) return sprites;
    QImage strip(kSpriteCount * kCellPixels, kCellPixels, QImage::Format_RGB32);
    strip.fill(Qt::darkGreen);
    sprites.Cut(strip, kSpriteCount, kCellPixels);
    return sprites;
}

void WholeTickWithDrawing(benchmark::State& state)
{
    static const LevelSet gardens = LoadGardens();
    static const SpriteSheet sprites = LoadSprites();
    GameView view(sprites);
    QImage window(638, 414, QImage::Format_RGB32);
    window.fill(Qt::darkRed);
    Game start(gardens);
    start.TakePictures(true);  // as the window's game
    start.StartGame(1);
    Game game = start;
    int tick = 0;
    std::vector<double> micros;
    std::vector<double> cpuMicros;
    for (auto _ : state) {
        if (tick == kTicksPerRun) {
            game = start;
            tick = 0;
        }
        ++tick;
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuSeconds();
        const TickReport& report = game.Tick({.keys = {.right = (tick / 40) % 2 == 0, .left = (tick / 40) % 2 == 1}});
        if (report.picture) view.Compose(*report.picture, gardens, false);
        QPainter painter(&window);
        view.PaintOnto(painter);
        PaintGauges(painter, game);
        painter.end();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(spent.count());
        micros.push_back(spent.count() * 1e6);
        cpuMicros.push_back((ThreadCpuSeconds() - cpuBegin) * 1e6);
    }
    state.counters["p50_us"] = Percentile(micros, 0.50);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["cpu_p50_us"] = Percentile(cpuMicros, 0.50);
    state.counters["cpu_p99_us"] = Percentile(cpuMicros, 0.99);
}
BENCHMARK(WholeTickWithDrawing)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
