// The replays in the window: every game played there is recorded and kept
// (the recorder, the writer and its folder, the recordings the high scores
// show), and a recording is watched in the game view with the replay bar
// below it, saved elsewhere and taken over. The window tells the desk when a
// game starts, gives a tick and is left; the desk asks the window, through
// its Window, to show a replay's game and to leave it.
#pragma once

#include "app/replays/replay_recorder_host.h"
#include "game/game.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QMainWindow;
class QMenu;
class QWidget;

namespace ozzle {

class HighScoreReplays;
class LevelStore;
class Prompter;
class RecordingWriter;
class ReplayBar;
class ReplayPlayer;
class ReplayPreparation;
class ReplayWatch;
struct ReplayScript;

// What the desk asks of the window.
struct ReplayWindow {
    std::function<bool()> atTitle;                // a replay is watched from the title only
    std::function<bool()> closing;                // the window closes: nothing starts
    std::function<void()> makeGamePictures;       // before a replay's first picture
    std::function<void()> enterGame;              // the window shows a game: the replay's
    std::function<void(const TickReport&)> show;  // what the replay's ticks show and play
    std::function<void()> leaveGame;              // Exit Game while watching: back to the title
    std::function<void()> takenOver;              // the player plays on from here
    std::function<void()> stateChanged;           // watching or not, and whether Take Over can
    std::function<void()> block, unblock;         // a long replay's first pass: the window waits
    std::function<RecordingOrigin()> origin;      // the game about to be recorded
};

class ReplayDesk : public QObject {
    Q_OBJECT
public:
    // `game` is the window's, `store` holds the levels played; the bar goes
    // below the window's canvas.
    ReplayDesk(QMainWindow& window, Game& game, const LevelStore& store, Prompter& prompter, ReplayWindow host);
    ~ReplayDesk() override;

    // --- The games played: recorded from the start to the end.
    void GameStarted();                       // just after Game::StartGame
    void TickGiven(const TickInput& input);   // after each tick the window gave the game
    void GameLeft(GameEnd end);               // the game, or the replay watched, is left
    // The window closes: a game in progress is recorded as left here, and a
    // replay being prepared is dropped; waits for the recordings to be written.
    void Close();
    // Recordings lost while a game ran, told once it is over.
    void TellLostRecordings();

    // --- The commands.
    void WatchLastGame();
    void OpenReplay();
    // Watches a replay file; one that cannot be read or watched is reported.
    void WatchFile(const QString& path);
    // Watches a replay's text (a level's solution has no file); `source` names it in messages.
    void WatchReplay(const std::string& text, const QString& source);
    void WatchHighScore(int index);  // 0 = entry 1
    // A double-click on the title screen: the entry there, if any.
    void WatchHighScoreAt(QPoint at);
    void SaveReplayAs();             // the replay watched, or else the last game
    void TakeOver();                 // play on from where the replay stands
    void StopWatching();             // Exit Game while watching
    // The "Watch a &High Score" submenu, filled as it opens: one item per
    // entry, greyed when its game is not kept.
    void FillHighScoreMenu(QMenu& menu);

    // --- While watching: the timer's tick goes here instead of to the game.
    void TimerTick();
    bool Watching() const { return watch_ != nullptr; }
    ReplayWatch* watch() { return watch_.get(); }

    ReplayBar& bar() { return *bar_; }
    QWidget& dock() { return *dock_; }  // the toolbar that holds the bar, shown while watching
    RecordingWriter& recordings() { return *recordings_; }
    GameRecorderHost& recorder() { return *recorder_; }
    HighScoreReplays& highScoreReplays() { return *highScoreReplays_; }

private:
    void PrepareReplay(ReplayScript script, const std::string& text, const QString& source);
    void EndPreparation();  // the preparation is done or dropped: the window is free again
    void StartWatching(std::unique_ptr<ReplayPlayer> player, const std::string& text, const QString& source);
    void EndWatching();
    void ShowState();
    void RecordingFailed(const QString& path, const QString& error);

    Game& game_;
    const LevelStore& store_;
    Prompter& prompter_;
    ReplayWindow window_;
    std::unique_ptr<HighScoreReplays> highScoreReplays_;
    std::unique_ptr<RecordingWriter> recordings_;
    std::unique_ptr<GameRecorderHost> recorder_;
    std::unique_ptr<ReplayWatch> watch_;
    std::unique_ptr<ReplayPreparation> preparation_;  // a long replay's first pass, under way
    QPointer<QWidget> progressBox_;                   // … and the box that shows it
    std::string watchedText_;  // the replay watched, as read
    QString watchedSource_;
    ReplayBar* bar_ = nullptr;
    QWidget* dock_ = nullptr;
    QStringList lostRecordings_;  // recordings lost while a game ran, told after it
    QString lastRecordingError_;  // told once until a recording is written again
};

}  // namespace ozzle
