// How long one tick of a running game takes including its drawing, on a real
// display (run it under Xvfb): the window at a zoom, a game on level A with
// the hero walking right and left, and for each tick the time from the tick's
// start until its repaint has been painted and handed to the display.
//
//   ozzle_tick_bench [--zoom N] [--ticks N]
//
// Prints the 50th, 90th and 99th percentiles and the longest tick in
// microseconds, twice: the processor time the program spent on the tick, and
// the wall-clock time, which also holds the waits for the display server
// (and for a processor, on a busy machine). Point XDG_CONFIG_HOME at an
// empty folder first.
#include "app/screen/game_canvas.h"
#include "app/main_window.h"
#include "app/settings/settings_store.h"
#include "app/screen/screen.h"
#include "app/screen/view_options.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Report(const char* what, std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        const auto index = std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())));
        return static_cast<long long>(times[index] / 1000);
    };
    std::printf("  %-15s p50 %6lld us, p90 %6lld us, p99 %6lld us, max %6lld us\n", what, at(0.5), at(0.9), at(0.99),
                static_cast<long long>(times.back() / 1000));
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int zoom = 4;
    int ticks = 2000;
    const QStringList args = QApplication::arguments();
    for (int k = 1; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--zoom") && k + 1 < args.size()) zoom = args[++k].toInt();
        else if (args[k] == QLatin1String("--ticks") && k + 1 < args.size()) ticks = args[++k].toInt();
    }
    ozzle::MainWindow window(ozzle::ReadStartLanguage(ozzle::SettingsStore()));
    if (window.StartUpFailed()) return 1;
    window.Parts().viewOptions->ChooseZoom(zoom);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(300);
    window.NewGame();
    window.Parts().timer.stop();
    QTest::qWait(100);
    PaintCounter counter;
    window.Parts().screen->canvas().installEventFilter(&counter);

    std::vector<qint64> wall;
    std::vector<qint64> processor;
    QElapsedTimer clock;
    for (int t = 0; t < ticks; ++t) {
        // Right for two seconds, then left, and so on: the view scrolls.
        const bool right = (t / 36) % 2 == 0;
        window.Parts().keys.Release(right ? Qt::Key_Left : Qt::Key_Right, false);
        window.Parts().keys.Press(right ? Qt::Key_Right : Qt::Key_Left, false);
        clock.start();
        const qint64 before = ThreadCpuNs();
        window.Tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        processor.push_back(ThreadCpuNs() - before);
        wall.push_back(clock.nsecsElapsed());
        if (window.mode() != ozzle::WindowMode::Game) window.NewGame();
    }
    std::printf("zoom %d (%d device pixels per canvas pixel): %d ticks, %d paints; one tick with its drawing:\n", zoom,
                window.Parts().screen->canvas().scaler().placement().factor, ticks, counter.paints);
    Report("processor time", processor);
    Report("wall clock", wall);
    window.close();
    return 0;
}
