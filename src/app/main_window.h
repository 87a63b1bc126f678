// The main window: it makes the parts (WindowParts) and wires them, keeps the
// mode, drives the timer's tick by mode and asks before it closes. The game is
// driven only through Game::Tick: the tick gives it the keys and the commands
// queued since the last tick, tells who listens (tickGiven) what it gave, and
// then carries out the tick's report.
#pragma once

#include "app/replays/game_recorder_host.h"
#include "app/screen/window_mode.h"
#include "app/settings/language.h"
#include "app/window_parts.h"
#include "audio/audio_output.h"

#include <QMainWindow>

#include <memory>

namespace ozzle {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `language`: the one this run speaks, read before the texts were loaded;
    // `prompter` asks the questions and shows the reports (the real boxes
    // when null); `startDir` is where default.pbl and the help are looked for
    // first; `audioOutput` is where sound goes (the real device when null).
    explicit MainWindow(const StartLanguage& language, std::unique_ptr<Prompter> prompter = nullptr,
                        const QString& startDir = QString(), std::unique_ptr<AudioOutput> audioOutput = nullptr);
    ~MainWindow() override;

    bool StartUpFailed() const { return startUpFailed_; }  // the program must end at once
    WindowParts& Parts() { return *parts_; }
    WindowMode mode() const { return mode_; }
    const TickInput& LastTickInput() const { return lastInput_; }  // all false before the first tick
    int StartLevel() const { return startLevel_; }  // the next game's, 0 for none chosen

    void Tick();  // a game's tick; on the title the walk, and a game once a level was chosen
    // The commands the menus give the window itself (the others go to the parts).
    void NewGame();
    void ExitGame();  // Exit Game and Exit Editor: back to the title
    void OpenEditor();
    void AskLevelPassword();
    void TogglePause();
    void ShowLevelHint();  // the level's hint on the paused garden
    void Suicide();
    void ClearHighScores();
    void SessionEnded();  // logout, a quit without a close, a signal: nothing asked

signals:
    void closed();  // the close went ahead and the shutdown has run
    // A game tick has just run with this input. Played through Game::Tick on
    // a fresh Game from the same start, the inputs give the same game.
    void tickGiven(const ozzle::TickInput& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeParts(const StartLanguage& language, const QString& startDir);
    void StartUp(const QString& startDir);  // before the title's first frame
    void FinishStartUp();   // what the title does not need, once its first frame is up
    void ShutDown();
    void SaveHighScores();  // with the table as another copy of the game may have merged it
    void TickGame();
    void Show(const TickReport& report);  // what a tick, a replay's ticks or a game's start show and play
    // What a tick asks of the program's flow: the name dialog, the table, the title after the game's end.
    void FollowGame(const TickInput& input, const TickReport& report);
    void GameLeft(GameEnd end);  // ended in its last tick (Over), or left between ticks
    void DrawGame();  // a fresh frame outside a tick (a game's first picture, the pause banner)
    void SetMode(WindowMode mode);
    bool Running() const;  // a game in progress, not paused

    std::unique_ptr<WindowParts> parts_;
    WindowMode mode_ = WindowMode::Title;
    TickInput queued_;  // commands given since the last tick; they reach the game with the next one
    TickInput lastInput_;
    int startLevel_ = 0;
    bool startUpFailed_ = false;
    bool closing_ = false;
    bool startUpFinished_ = false;
};

}  // namespace ozzle
