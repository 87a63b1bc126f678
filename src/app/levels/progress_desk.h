// The player's progress in the window: "Choose Level…" shows the chooser on
// the current level file, and what is chosen there starts (a New game at that
// level, a practice, the level's solution or a best watched); a practice is
// stepped back while Rewind is held; the player's own games mark the levels
// they finish and keep the bests they make, with the recordings that show
// them. The window tells the desk when a game starts, after each tick and
// when a game is left; the desk asks the window, through its ProgressWindow,
// for what only the window can do.
#pragma once

#include "replay/practice_game.h"
#include "app/progress/own_game_progress.h"
#include "app/progress/progress_store.h"
#include "app/replays/game_recorder_host.h"
#include "game/game.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace ozzle {

class LevelChooser;
class LevelSolutions;
class LevelStore;
class ReplayDesk;

// What the desk asks of the window.
struct ProgressWindow {
    std::function<bool()> atTitle;                     // the chooser opens from the title only
    std::function<void()> finishStartUp;               // the dialogs and pictures a game needs
    std::function<void(QWidget&)> openDialog;          // the window waits until it closes
    std::function<void()> dialogClosed;
    std::function<void(int level)> startGame;          // a New game at `level`, as a password starts it
    std::function<void(const QString& path)> openLevelFile;  // as Levels, Open would (asking about changes)
    std::function<QString()> levelFilePath;            // the current level file (or the one it came from)
    std::function<QString()> levelFileName;            // … as the caption names it
    std::function<bool()> rewindHeld;                  // the Rewind key or a pad's B, now
    std::function<HeldKeys()> padHeld;                 // what the pads hold now
    std::function<void(const TickReport&)> show;       // the game stepped back, shown as it stands
    std::function<void(bool shown)> showPractice;      // "Practice" on the screen
    std::function<int()> tickInterval;                 // the game speed, in ms a tick
};

class ProgressDesk : public QObject {
    Q_OBJECT
public:
    // `game`, `store` and `solutions` are the window's, `replays` its desk;
    // `read` and `save` reach the settings store as the window does.
    ProgressDesk(Game& game, const LevelStore& store, const LevelSolutions& solutions, ReplayDesk& replays,
                 ProgressStore::Read read, ProgressStore::Save save, ProgressWindow window);
    ~ProgressDesk() override;

    // --- The commands.
    // "Choose &Level…" (and Enter or a pad's A on the title): the chooser on
    // the current level file, with the player's marks and bests on it.
    void ChooseLevel();
    // The chooser's "Practice": a game of that level that Rewind steps back.
    void StartPractice(int level);
    // The chooser's "Watch Solution": the level's verified solution in the replay viewer.
    void WatchSolution(int level);

    // --- What the window tells it.
    // Just after Game::StartGame, before the game's recording begins (which
    // asks Kind()); `test`: a game of the editor, which earns nothing.
    void GameStarted(bool test);
    // A tick of the timer in a game: true when it steps a practice back
    // instead, and the game's own tick must not run.
    bool RewindInstead();
    // After each tick the game ran: true when a practice is over by it and the
    // game is to be left (a practice asks for no name).
    bool Played(const TickInput& input, const TickReport& report);
    // The game has been left and its recording finished (ReplayDesk::GameLeft).
    void GameLeft(GameEnd end);
    // The player took over a replay: his own game from the next level on.
    void TakenOver();

    // Whose game is played now, as its recording is named.
    RecordingKind Kind(bool test) const;
    bool Practising() const { return practice_.Running(); }

    LevelChooser& chooser();
    PracticeGame& practice() { return practice_; }
    ProgressStore& progress() { return progress_; }

private:
    void CreateChooser();
    QString SetHash() const;

    Game& game_;
    const LevelStore& store_;
    const LevelSolutions& solutions_;
    ReplayDesk& replays_;
    ProgressWindow window_;
    ProgressStore progress_;
    PracticeGame practice_;
    int practiceAsked_ = 0;                   // the level of the practice about to start
    std::optional<OwnGameProgress> ownGame_;  // the player's own game being played
    std::unique_ptr<LevelChooser> chooser_;   // made when first shown
};

}  // namespace ozzle
