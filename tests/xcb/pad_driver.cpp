// The game with SDL's virtual pad plugged in, played from outside through a
// file of commands, for the tests and try-outs that need a real X session
// and a pad: SDL's virtual pad lives inside one process, so it cannot be
// plugged into the real program from outside. Apart from the pad it is the
// program as main.cpp makes it, with its state report
// (OZZLE_STATE_REPORT).
//
// OZZLE_PAD_COMMANDS names the file of commands, one a line, read as lines are
// added: a run of pad letters tapped in order ("sdda": Start, Down, Down, A;
// the letters of tests/app/virtual_pad.h), or "hold LETTER MS" for a button
// held. Once a line is done, the number of lines done is written to that
// file's name with ".done" added; "0" once the window has opened the pad.
// OZZLE_PAD_LEVEL_TIME, when set, is the first level's time allowance (a
// short game).
#include "virtual_pad.h"

#include "app/input/gamepad_input.h"
#include "app/main_window.h"
#include "app/settings/language.h"
#include "app/settings/settings_store.h"
#include "app/state_report.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <deque>
#include <memory>

namespace ozzle {
namespace {

constexpr int kPollMs = 50;
constexpr int kTapMs = 90;  // pressed so long, then released so long: the window's pads poll every 30 ms

class PadDriver : public QObject {
public:
    PadDriver(MainWindow& window, QString commands) : window_(window), commands_(std::move(commands))
    {
        connect(&timer_, &QTimer::timeout, this, &PadDriver::Step);
        timer_.start(kPollMs);
    }
    ~PadDriver() override
    {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }

private:
    // Steps through the presses and releases of the commands, one every step.
    void Step()
    {
        if (index_ < 0) return PlugIn();
        // Presses before the window has opened the pad would be lost.
        if (!told_) {
            if (window_.Parts().gamepad.PadCount() > 0) Tell(0);
            return;
        }
        if (waitMs_ > 0) {
            waitMs_ -= kPollMs;
            return;
        }
        if (steps_.empty()) return ReadCommands();
        const auto [button, state, thenWaitMs] = steps_.front();
        steps_.pop_front();
        if (button >= 0) SDL_JoystickSetVirtualButton(joystick_, button, state);
        waitMs_ = thenWaitMs - kPollMs;
        if (button == kLineDone) Tell(++linesDone_);
    }

    // Once the window has started its pads (after its first title frame).
    void PlugIn()
    {
        if (!window_.Parts().gamepad.Started()) return;
        index_ = AttachVirtualPad();
        if (index_ < 0) {
            qWarning("No virtual pad: %s", SDL_GetError());
            timer_.stop();
            return;
        }
        joystick_ = SDL_JoystickOpen(index_);
    }

    void ReadCommands()
    {
        QFile file(commands_);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The last piece is a line still being written, or empty.
        for (qsizetype n = linesRead_; n + 1 < lines.size(); ++n) {
            ++linesRead_;
            const QList<QByteArray> words = lines[n].trimmed().split(' ');
            if (words.size() == 3 && words[0] == "hold") {
                const int button = SdlButtonOfLetter(QChar::fromLatin1(words[1].front()));
                steps_.push_back({button, SDL_PRESSED, words[2].toInt()});
                steps_.push_back({button, SDL_RELEASED, kTapMs});
            } else {
                for (const char letter : words.front()) {
                    const int button = SdlButtonOfLetter(QChar::fromLatin1(letter));
                    steps_.push_back({button, SDL_PRESSED, kTapMs});
                    steps_.push_back({button, SDL_RELEASED, kTapMs});
                }
            }
            steps_.push_back({kLineDone, 0, 0});
        }
    }

    void Tell(int linesDone)
    {
        told_ = true;
        QSaveFile done(commands_ + QStringLiteral(".done"));
        if (done.open(QIODevice::WriteOnly)) {
            done.write(QByteArray::number(linesDone));
            done.commit();
        }
    }

    static constexpr int kLineDone = -2;
    struct PadStep {
        int button;
        Uint8 state;
        int thenWaitMs;
    };

    MainWindow& window_;
    QString commands_;
    QTimer timer_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    std::deque<PadStep> steps_;
    qsizetype linesRead_ = 0;
    int linesDone_ = 0;
    int waitMs_ = 0;
    bool told_ = false;
};

}  // namespace
}  // namespace ozzle

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozzle's Garden"));
    // In the language the game would speak, so that a try-out in German is the German game.
    const ozzle::StartLanguage language = ozzle::ReadStartLanguage(ozzle::SettingsStore());
    ozzle::Translations translations;
    translations.Install(language.spoken, ozzle::TranslationsFolder());
    ozzle::MainWindow window(language);
    if (window.StartUpFailed()) return 1;
    if (const QByteArray time = qgetenv("OZZLE_PAD_LEVEL_TIME"); !time.isEmpty())
        window.Parts().levelStore.Levels.Level(1).Time = time.toInt();
    QObject::connect(&window, &ozzle::MainWindow::closed, &app, &QApplication::quit);
    std::unique_ptr<ozzle::StateReport> stateReport;
    if (const QString path = qEnvironmentVariable("OZZLE_STATE_REPORT"); !path.isEmpty())
        stateReport = std::make_unique<ozzle::StateReport>(window, path);
    ozzle::PadDriver pad(window, qEnvironmentVariable("OZZLE_PAD_COMMANDS"));
    window.show();
    return app.exec();
}
