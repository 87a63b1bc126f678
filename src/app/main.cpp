// Ozzle's Garden: the application, its main window, and the message loop.
#include "app/ending_signals.h"
#include "app/launch/launch_file.h"
#include "app/main_window.h"
#include "app/replays/replay_desk.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/settings/language.h"
#include "app/settings/settings_store.h"
#include "app/state_report.h"
#include "widgets/data_files.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// For the install tests only: when the environment variable OZZLE_QUIT_AT_TITLE
// is set, the program prints where it found its files once its first frame
// has been painted (the title's, or a recording's it was started with), and
// ends. Players never set it.
class QuitAtTitle : public QObject {
public:
    explicit QuitAtTitle(ozzle::MainWindow& game) : game_(game) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                const QString dir = ozzle::CurrentStartDir();  // where the window looked first
                std::printf("title: %s\nlevels: %s\nhelp: %s\nwatching: %s\n", qPrintable(game_.windowTitle()),
                            qPrintable(ozzle::FindDataFile(dir, QStringLiteral("default.pbl"))),
                            qPrintable(ozzle::FindDataFile(dir, ozzle::kHelpFileName)), game_.Parts().replays->Watching() ? "yes" : "no");
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ozzle::MainWindow& game_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozzle's Garden"));
    QApplication::setDesktopFileName(QStringLiteral("org.ozzlesgarden.ozzle"));
    const QIcon icon(QStringLiteral(":/pictures/icon.png"));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);

    // The texts are chosen before the first widget is built with them.
    ozzle::Translations translations;
    const ozzle::StartLanguage language = ozzle::ReadStartLanguage(ozzle::SettingsStore());
    if (!translations.Install(language.spoken, ozzle::TranslationsFolder()))
        std::fprintf(stderr, "ozzle: the texts in \"%s\" were not found in %s; speaking English\n",
                     qPrintable(language.spoken), qPrintable(ozzle::TranslationsFolder()));

    // One file at most: a level file to open, or a replay to watch.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Ozzle's Garden, an arcade puzzle game with a level editor."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"),
                                    QStringLiteral("a level file (.pbl) to open, or a replay (.ozr) to watch"),
                                    QStringLiteral("[FILE]"));
    arguments.process(app);
    if (arguments.positionalArguments().size() > 1) {
        std::fprintf(stderr, "ozzle: one file at most\n%s", qPrintable(arguments.helpText()));
        return 2;
    }

    ozzle::MainWindow fGame(language);
    // A default level file that failed has been reported: the program ends here.
    if (fGame.StartUpFailed()) return 1;
    // Before the window shows, so that it opens on the file.
    if (!arguments.positionalArguments().isEmpty()) ozzle::OpenAtStart(fGame, arguments.positionalArguments().first());
    QObject::connect(&fGame, &ozzle::MainWindow::closed, &app, &QApplication::quit);
    // Ended from outside (a logout that does not ask, kill, Ctrl+C): as a session that ends.
    ozzle::EndingSignals endingSignals;
    QObject::connect(&endingSignals, &ozzle::EndingSignals::received, &fGame, [&fGame] {
        fGame.SessionEnded();
        QApplication::quit();
    });
    QuitAtTitle quitAtTitle(fGame);
    if (qEnvironmentVariableIsSet("OZZLE_QUIT_AT_TITLE")) fGame.Parts().screen->canvas().installEventFilter(&quitAtTitle);
    std::unique_ptr<ozzle::StateReport> stateReport;
    if (const QString path = qEnvironmentVariable("OZZLE_STATE_REPORT"); !path.isEmpty())
        stateReport = std::make_unique<ozzle::StateReport>(fGame, path);
    fGame.show();
    return app.exec();
}
