// Measures how long the program takes from its start to the first painted
// title frame: it starts exactly as the game does and prints the wall-clock
// time (nanoseconds since the epoch) at which the first paint of the window
// has been done. Its caller notes the time just before it starts the probe.
#include "app/screen/game_canvas.h"
#include "app/main_window.h"
#include "app/settings/settings_store.h"
#include "app/screen/screen.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

long long NowNs()
{
    return static_cast<long long>(
        std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that is about to happen has finished.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", NowNs());
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const long long entered = NowNs();
    QApplication app(argc, argv);
    const long long appReady = NowNs();
    QApplication::setApplicationName(QStringLiteral("Ozzle's Garden"));
    const QIcon icon(QStringLiteral(":/pictures/icon.png"));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    ozzle::MainWindow fGame(ozzle::ReadStartLanguage(ozzle::SettingsStore()));
    if (fGame.StartUpFailed()) return 1;
    // The stages, on the error stream: main entered, the application, the window made.
    std::fprintf(stderr, "main %lld app %lld window %lld\n", entered, appReady, NowNs());
    FirstPaint probe;
    fGame.Parts().screen->canvas().installEventFilter(&probe);
    fGame.show();
    return app.exec();
}
