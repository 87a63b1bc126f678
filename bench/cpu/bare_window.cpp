// The yardstick of the CPU bench: a bare Qt window of the game's size at a
// zoom, animated at the game's tick rate. Each tick it repaints a square the
// size of the game's view (336 x 336 canvas pixels) in a new colour, as the
// game repaints its view each tick.
//
//   ozzle_bare_window [--zoom N] [--interval MS] [--first-paint]
//
// --first-paint prints the wall-clock time (nanoseconds since the epoch) once
// the first frame has been painted, and ends: the start-up yardstick.
#include "game/tick_pace.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

long long NowNs()
{
    return static_cast<long long>(
        std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

class Animated : public QWidget {
public:
    Animated(int zoom, bool firstPaint) : zoom_(zoom), firstPaint_(firstPaint)
    {
        setFixedSize(638 * zoom, 414 * zoom);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Tick()
    {
        ++frame_;
        update(QRect(152 * zoom_, 40 * zoom_, 336 * zoom_, 336 * zoom_));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor::fromHsv((frame_ * 7) % 360, 200, 200));
        if (firstPaint_ && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", NowNs());
                QApplication::quit();
            });
        }
    }

private:
    int zoom_;
    bool firstPaint_;
    bool reported_ = false;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int zoom = 1;
    int interval = ozzle::kDefaultTickInterval;
    bool firstPaint = false;
    const QStringList args = QApplication::arguments();
    for (int k = 1; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--zoom") && k + 1 < args.size()) zoom = args[++k].toInt();
        else if (args[k] == QLatin1String("--interval") && k + 1 < args.size()) interval = args[++k].toInt();
        else if (args[k] == QLatin1String("--first-paint")) firstPaint = true;
    }
    Animated window(zoom < 1 ? 1 : zoom, firstPaint);
    window.setWindowTitle(QStringLiteral("bare window"));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, &Animated::Tick);
    timer.start(interval);
    window.show();
    return app.exec();
}
