// The main window, fGame: it owns everything the program keeps (the level set,
// the game, the pictures, the high scores) and the collaborators that show
// them, runs the start-up sequence, routes the menu commands, drives the
// timer tick by mode, and asks before it closes.
#pragma once

#include "app/keyboard_sampler.h"
#include "app/level_file_commands.h"
#include "app/main_menus.h"
#include "app/prompter.h"
#include "app/settings_store.h"
#include "audio/game_audio.h"
#include "game/game.h"
#include "view/game_view.h"
#include "view/sprite_sheet.h"
#include "view/title_screen.h"
#include "world/level_store.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

namespace ozzle {

class GameCanvas;
class HelpWindow;
class LevelEditor;
class StatusPanel;
class TPassDlg;
class TdAbout;
class TdHigh;
class TdSpeed;
class WindowPainter;

class TfGame : public QMainWindow, private GameEvents {
    Q_OBJECT
public:
    // `prompter` asks the questions and shows the reports (the real boxes
    // when null); `startDir` is where default.pbl and the help are looked for
    // first; `audioOutput` is where sound goes (the real device when null).
    explicit TfGame(std::unique_ptr<Prompter> prompter = nullptr, const QString& startDir = QString(),
                    std::unique_ptr<AudioOutput> audioOutput = nullptr);
    ~TfGame() override;

    // The default level file failed: the program must end without going on.
    bool StartUpFailed() const { return startUpFailed_; }

    // --- Commands, by the names of their menu items ---------------------------
    void Timer1Timer();
    void New1Click();
    void Exit2Click();
    void Edit1Click();
    void Password1Click();
    void Password2Click();  // Pause
    void Suicide1Click();
    void Sound1Click();
    void Music1Click();
    void ChangeSpeed1Click();
    void ClearHighScores1Click();
    void About1Click();
    void Help2Click();
    void Exit1Click();

    // --- What tests and the tools look at ----------------------------------
    Game& game() { return game_; }
    LevelStore& levelStore() { return levelStore_; }
    MainMenus& menus() { return *menus_; }
    QTimer& Timer1() { return timer1_; }
    int TickInterval() const { return tickInterval_; }
    int StartLevel() const { return startLevel_; }
    const QString& StartDir() const { return startDir_; }
    const QString& HelpFile() const { return helpFile_; }
    GameCanvas& canvas() { return *canvas_; }
    StatusPanel& panel() { return *panel_; }
    const GameView& view() const { return *view_; }
    const TitleScreen& title() const { return title_; }
    LevelFileCommands& files() { return *files_; }
    KeyboardSampler& keys() { return keys_; }
    TdAbout& dAbout() { return *dAbout_; }
    TPassDlg& PassDlg() { return *passDlg_; }
    TdSpeed& dSpeed() { return *dSpeed_; }
    TdHigh& dHigh() { return *dHigh_; }
    LevelEditor& editor() { return *editor_; }
    GameAudio& audio() { return *audio_; }
    bool TestingLevel() const { return testing_; }

signals:
    // The close went ahead and the shutdown sequence has run.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Start-up and shutdown, in their orders.
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void LoadDefaultLevels();
    void CreateDialogs();

    void OnMenu(Item item);
    // DrawGame outside a tick: the contact test, then a fresh frame.
    void DrawGame();
    void OpenDialog(QWidget& dialog);
    // A dialog that froze the game has closed: enable the window, resume.
    void DialogClosed(bool frozeGame);
    bool Running() const;  // a game in progress, not paused

    // The editor's part of the window (tf_game_editor.cpp).
    void CreateEditor();
    void EditorMenu(Item item);
    void EditorMouse(QMouseEvent& event);
    void LeaveEditorForTitle();      // the edit password was not given
    void StartTestGame(int level);   // "Test Level": a game at the edited level
    void EndTestWhenLevelLeft();     // after a tick: the tested level is done
    void BackToEditor();             // the test game has ended or was left

    // The "Sou&nd" and "Music" items follow the sound's state.
    void SyncSoundMenus();

    // GameEvents: what the game tells the window.
    void PlayEffect(Sound effect) override;
    void ScoreChanged(std::int32_t score) override;
    void LivesChanged(std::int32_t lives) override;
    void ApplesChanged(std::int32_t applesLeft) override;
    void KeyShown(bool shown) override;
    void GaugesChanged() override;
    void DrawView() override;
    void HighScoreDialogWanted() override;
    void HighScoresChanged() override;
    void GameLeftForTitle() override;

    std::unique_ptr<Prompter> prompter_;
    LevelStore levelStore_;
    Game game_;
    SpriteSheet sprites_;
    std::unique_ptr<GameView> view_;
    TitleScreen title_;
    KeyboardSampler keys_;
    SettingsStore settings_;
    QTimer timer1_;
    GameCanvas* canvas_ = nullptr;
    std::unique_ptr<WindowPainter> painter_;
    std::unique_ptr<StatusPanel> panel_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<LevelFileCommands> files_;
    std::unique_ptr<TdAbout> dAbout_;
    std::unique_ptr<TdHigh> dHigh_;
    std::unique_ptr<TPassDlg> passDlg_;
    std::unique_ptr<TdSpeed> dSpeed_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<LevelEditor> editor_;
    std::unique_ptr<GameAudio> audio_;

    QString startDir_;
    QString helpFile_;
    int tickInterval_ = 55;
    int startLevel_ = 0;
    bool startUpFailed_ = false;
    bool closing_ = false;
    bool testing_ = false;  // the game is a test of the edited level
    int testLevel_ = 0;
};

}  // namespace ozzle
