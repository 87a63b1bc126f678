// The main window: it owns everything the program keeps (the level set,
// the game, the pictures, the high scores) and the collaborators that show
// them, runs the start-up sequence, routes the menu commands, drives the
// timer tick by mode, and asks before it closes. The game is driven only
// through Game::Tick: the timer gives it the keys and the commands queued
// since the last tick, tells who listens (tickGiven) what it gave, and then
// carries out the tick's report.
#pragma once

#include "app/input/gamepad_input.h"
#include "app/input/key_bindings.h"
#include "app/input/keyboard_sampler.h"
#include "app/level_file_commands.h"
#include "app/main_menus.h"
#include "app/dialogs/prompter.h"
#include "app/settings/reached_passwords.h"
#include "app/replays/replay_recorder_host.h"
#include "app/settings/settings_store.h"
#include "app/test_game.h"
#include "app/screen/window_mode.h"
#include "audio/game_audio.h"
#include "game/game.h"
#include "game/tick_pace.h"
#include "replay/replay_recorder.h"
#include "solutions/solutions_file.h"
#include "world/level_store.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <art/pictures.h>

#include <memory>
#include <optional>

class QMenu;

namespace ozzle {

class AboutDialog;
class GameCanvas;
class ReplayDesk;
class HelpWindow;
class HighScoreDialog;
class ControlsDialog;
class LevelEditor;
class PadControl;
class PasswordDialog;
class SpeedDialog;
class Screen;
class ViewOptions;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `prompter` asks the questions and shows the reports (the real boxes
    // when null); `startDir` is where default.pbl and the help are looked for
    // first; `audioOutput` is where sound goes (the real device when null).
    explicit MainWindow(std::unique_ptr<Prompter> prompter = nullptr, const QString& startDir = QString(),
                        std::unique_ptr<AudioOutput> audioOutput = nullptr);
    ~MainWindow() override;

    // The default level file failed: the program must end without going on.
    bool StartUpFailed() const { return startUpFailed_; }

    // --- The menu commands, and the timer's tick ------------------------------
    // In a game: one Game::Tick with the keys held and the commands queued
    // since the last tick. On the title: the walk, and a game once a level
    // was chosen. In the editor: nothing.
    void Tick();
    void NewGame();
    void ExitGame();
    void OpenEditor();
    void AskLevelPassword();
    void TogglePause();  // "&Pause"
    void ShowLevelHint();  // "&Hint": the level's hint on the paused garden
    void Suicide();
    void ToggleSound();
    void ToggleMusic();
    void ChangeSpeed();
    void ClearHighScores();
    void ShowAbout();
    void ShowHelp();
    void ExitProgram();
    void ChooseControls();  // "&Controls…" of the View menu
    void ShowTileLook(pictures::TileLook look);  // "&High Contrast Tiles" of the View menu

    ReplayDesk& replays() { return *replays_; }

    // --- What tests and the tools look at ----------------------------------
    Game& game() { return game_; }
    WindowMode mode() const { return mode_; }
    // What the last tick gave the game (all false before the first one).
    const TickInput& LastTickInput() const { return lastInput_; }
    LevelStore& levelStore() { return levelStore_; }
    LevelSolutions& solutions() { return solutions_; }
    MainMenus& menus() { return *menus_; }
    QTimer& timer() { return timer_; }
    int TickInterval() const { return tickInterval_; }
    int StartLevel() const { return startLevel_; }
    const QString& StartDir() const { return startDir_; }
    const QString& HelpFile() const { return helpFile_; }
    // Not screen(): QWidget::screen() names the monitor the window is on.
    Screen& gameScreen() { return *screen_; }
    LevelFileCommands& files() { return *files_; }
    KeyboardSampler& keys() { return keys_; }
    AboutDialog& aboutDialog() { return CreateDialogs(), *aboutDialog_; }
    PasswordDialog& passwordDialog() { return CreateDialogs(), *passwordDialog_; }
    SpeedDialog& speedDialog() { return CreateDialogs(), *speedDialog_; }
    HighScoreDialog& highScoreDialog() { return CreateDialogs(), *highScoreDialog_; }
    ControlsDialog& controlsDialog() { return CreateDialogs(), *controlsDialog_; }
    LevelEditor& editor() { return CreateEditor(), *editor_; }
    GameAudio& audio() { return *audio_; }
    TestGame& test() { return test_; }
    ViewOptions& viewOptions() { return *viewOptions_; }
    const KeyBindings& bindings() const { return bindings_; }
    GamepadInput& gamepad() { return gamepad_; }
    PadControl& pad() { return *pad_; }
    ReachedPasswords& reached() { return reached_; }

    // The session ends (logout, the application quits without a close, or a
    // signal ends the program): the shutdown runs without the question about
    // unsaved levels, which are kept as a recovery copy instead.
    void SessionEnded();

signals:
    // The close went ahead and the shutdown sequence has run.
    void closed();
    // A game tick has just run with this input. Played through Game::Tick on
    // a fresh Game from the same start, the inputs give the same game.
    void tickGiven(const ozzle::TickInput& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Start-up and shutdown, in their orders.
    void StartUp();
    bool MayClose();
    void ShutDown();
    // The settings: a write with its one error box; all the store keeps.
    void SaveHighScores();
    SettingsWriteReport SaveSettings(const SettingValues& values);
    SettingValues KeptSettings() const;
    void LoadDefaultLevels();
    // The dialogs and the editor are made once the first title frame is up,
    // or earlier when a command needs them.
    void CreateDialogs();
    // What the title screen does not need waits until its first frame is up
    // (the game's pictures, the sounds, the editor, the dialogs, the music's
    // SoundFont, the gamepads); a command that needs it first makes it at once.
    void FinishStartUp();
    // A recovery copy from the last run: restore it, or let it go.
    void OfferRecoveredLevels();
    // The sprites, the view buffer and the game's frame pictures (once).
    void LoadGamePictures();
    // The player's keys: the sampler's and the Pause and Suicide shortcuts.
    void ApplyBindings();
    // The menu item that has a key outside the Controls, if any.
    std::optional<QString> MenuItemWithKey(const QKeySequence& key) const;

    void OnMenu(Item item);
    // DrawGame outside a tick (a game's first picture, the pause banner): a
    // fresh frame. The contact test that drawing makes reaches the game as a
    // command (TickInput::paused); the first picture's finds nothing.
    void DrawGame();
    void OpenDialog(QWidget& dialog);
    // A dialog that froze the game has closed: enable the window, resume.
    void DialogClosed(bool frozeGame);
    void OpenMenuBar();
    // A menu has closed: the keys go back to the canvas.
    void KeysBackToCanvas();
    bool Running() const;  // a game in progress, not paused
    // The game's tick: the queued commands go with the keys into Game::Tick,
    // and its report is carried out once the tick is over.
    void TickGame();
    // What a tick, a replay's ticks or a game's start ask to show and play.
    void Show(const TickReport& report);
    // What a tick asks of the program's flow: the name dialog, the table
    // redrawn, the title after the game's end; a test game's end.
    void FollowGame(const TickInput& input, const TickReport& report);
    // Back to the title (after a test, to the editor): the game ended in its
    // last tick (GameEnd::Over), or was left between ticks.
    void GameLeft(GameEnd end);
    void HighScoresChanged();
    void SetMode(WindowMode mode);

    // The editor's part of the window (main_window_editor.cpp).
    void CreateEditor();  // once
    void EditorMenu(Item item);
    void EditorMouse(QMouseEvent& event);
    void LeaveEditorForTitle();      // the edit password was not given
    // "Test Level", "Test From Cursor" (from a cell), "Record Solution" (recorded).
    void StartTestGame(int level, std::optional<MapCell> from = std::nullopt, bool record = false);
    void BackToEditor();             // the test game has ended or was left

    // The replays' desk and what it asks of the window.
    void CreateReplays();
    void FollowReplays();  // the game's menu follows the replay watched
    // The game about to be recorded: the level file the set came from, a test or not.
    RecordingOrigin Origin() const;
    void ShowPendingWarnings();  // settings and recordings lost while a game ran, told after it

    // The "Sou&nd" and "Music" items follow the sound's state.
    void SyncSoundMenus();

    std::unique_ptr<Prompter> prompter_;
    LevelStore levelStore_;
    LevelSolutions solutions_;  // the set's, read and written beside its level file
    Game game_;
    TestGame test_{game_, levelStore_};
    KeyboardSampler keys_;
    SettingsStore settings_;
    ReachedPasswords reached_{settings_, [this](const SettingValues& values) { SaveSettings(values); }};
    KeyBindings bindings_;
    GamepadInput gamepad_;
    std::unique_ptr<PadControl> pad_;  // what the pad's buttons do here
    QTimer timer_;
    // The canvas, the status panel and the pictures they show.
    std::unique_ptr<Screen> screen_;
    GameCanvas* canvas_ = nullptr;  // the screen's, the window's central widget
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<LevelFileCommands> files_;
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<HighScoreDialog> highScoreDialog_;
    std::unique_ptr<PasswordDialog> passwordDialog_;
    std::unique_ptr<SpeedDialog> speedDialog_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<LevelEditor> editor_;
    std::unique_ptr<GameAudio> audio_;
    // Every game recorded, the recordings kept, the replay watched.
    std::unique_ptr<ReplayDesk> replays_;
    QStringList pendingErrors_;       // settings not saved while a game ran, told after it
    bool settingsFailureTold_ = false;  // told once until a save goes through
    std::unique_ptr<ViewOptions> viewOptions_;
    std::unique_ptr<ControlsDialog> controlsDialog_;

    WindowMode mode_ = WindowMode::Title;
    // Commands given since the last tick; they reach the game with the next one.
    TickInput queued_;
    TickInput lastInput_;

    QString startDir_;
    QString helpFile_;
    int tickInterval_ = kDefaultTickInterval;
    int startLevel_ = 0;
    bool startUpFailed_ = false;
    bool closing_ = false;
    bool startUpFinished_ = false;
};

}  // namespace ozzle
