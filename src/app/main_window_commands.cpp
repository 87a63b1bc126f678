// The main window's commands and its timer tick: the modes and the moves
// between them, pause, the dialogs the menus open, and the tick's report
// carried out.
#include "app/main_window.h"

#include "app/dialogs/about_dialog.h"
#include "app/screen/game_canvas.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/password_dialog.h"
#include "app/input/pad_control.h"
#include "app/pad/picker_dialog.h"
#include "app/replays/high_score_replays.h"
#include "app/dialogs/prompter.h"
#include "app/screen/repaint_areas.h"
#include "app/replays/replay_desk.h"
#include "app/screen/screen.h"
#include "app/replays/replay_watch.h"
#include "app/dialogs/speed_dialog.h"
#include "app/screen/status_panel.h"
#include "app/screen/view_options.h"
#include "editor/level_editor.h"
#include "solutions/level_hint.h"
#include "view/high_score_dialog.h"
#include "widgets/data_files.h"

#include <utility>

namespace ozzle {

void MainWindow::OnMenu(Item item)
{
    switch (item) {
    case Item::NewGame: NewGame(); break;
    case Item::LevelPassword: AskLevelPassword(); break;
    case Item::ClearHighScores: ClearHighScores(); break;
    case Item::TitleGameSpeed:
    case Item::GameSpeed: ChangeSpeed(); break;
    case Item::Exit: ExitProgram(); break;
    case Item::EditorOpen:
    case Item::TitleOpen: files_->OpenFile(); break;
    case Item::Save: files_->Save(); break;
    case Item::SaveAs: files_->SaveAs(); break;
    case Item::ExitGame:
    case Item::ExitEditor: ExitGame(); break;
    case Item::Pause: TogglePause(); break;
    case Item::GameHint: ShowLevelHint(); break;
    case Item::Sound: ToggleSound(); break;
    case Item::Suicide: Suicide(); break;
    case Item::Editor: OpenEditor(); break;
    case Item::HelpContents: ShowHelp(); break;
    case Item::About: ShowAbout(); break;
    case Item::Music: ToggleMusic(); break;
    case Item::WatchLastGame: replays_->WatchLastGame(); break;
    case Item::OpenReplay: replays_->OpenReplay(); break;
    case Item::TitleSaveReplayAs:
    case Item::SaveReplayAs: replays_->SaveReplayAs(); break;
    case Item::TakeOver: replays_->TakeOver(); break;
    default: EditorMenu(item); break;  // the editor's own commands
    }
}

void MainWindow::Tick()
{
    if (mode_ == WindowMode::Game) replays_->Watching() ? replays_->TimerTick() : TickGame();
    // Also when the game has just ended in this tick.
    if (mode_ == WindowMode::Title) {
        screen_->StepTitle();
        if (startLevel_ > 0) NewGame();
    }
}

// Commands reach the game only between ticks, inside the next tick's input;
// what the window gives is what a replay of this game would give. The report
// is carried out once the tick is over and its input handed on, so whoever
// records the game has every tick before the game is left.
void MainWindow::TickGame()
{
    TickInput input = std::exchange(queued_, TickInput{});
    input.keys = keys_.Sample();
    const TickReport& report = game_.Tick(input);
    lastInput_ = input;
    emit tickGiven(input);
    Show(report);
    FollowGame(input, report);
}

void MainWindow::Show(const TickReport& report)
{
    for (Sound effect : report.effects) audio_->PlayEffect(effect);
    screen_->Show(report, levelStore_.Levels, menus_->Paused());
    if (!report.picture) return;
    // Only the player's own games reach levels: not a test, not a replay watched.
    if (!test_.Running() && !replays_->Watching()) reached_.Note(levelStore_.Levels, report.picture->vars.LevelNo);
}

void MainWindow::FollowGame(const TickInput& input, const TickReport& report)
{
    if (report.highScoresChanged) HighScoresChanged();
    if (report.gameEnded) return GameLeft(GameEnd::Over);
    if (test_.Running()) {
        if (test_.Played(input, report)) {
            game_.LeaveGame();
            GameLeft(GameEnd::Left);
        }
        return;
    }
    // Asked on every tick until a name is given.
    if (report.highScoreDialogWanted && !highScoreDialog().isVisible() && !pad_->namePicker().isVisible())
        OpenDialog(pad_->FromPad() ? static_cast<QWidget&>(pad_->namePicker()) : highScoreDialog());
}

void MainWindow::SetMode(WindowMode mode)
{
    mode_ = mode;
    menus_->ShowFor(mode);
}

void MainWindow::NewGame()
{
    FinishStartUp();
    LoadGamePictures();  // also when the window is closing
    if (startLevel_ == 0) startLevel_ = 1;
    reached_.Reset();
    screen_->panel().ShowLabels(true);
    SetMode(WindowMode::Game);
    queued_ = {};
    game_.StartGame(startLevel_);
    replays_->GameStarted();
    Show(game_.report());
    audio_->StartMusic();
    // The first picture's contact test can find nothing: no command for it.
    DrawGame();
}

// Exit Game, and Exit Editor too: both go back to the title.
void MainWindow::ExitGame()
{
    if (replays_->Watching()) return replays_->StopWatching();
    game_.LeaveGame();
    GameLeft(GameEnd::Left);
}

void MainWindow::GameLeft(GameEnd end)
{
    replays_->GameLeft(end);
    screen_->panel().HideAll();
    startLevel_ = 0;
    queued_ = {};  // commands for the game that has ended go with it
    menus_->action(Item::Pause).setChecked(false);
    screen_->view().SetHint({});
    if (!timer_.isActive()) timer_.start();
    audio_->StopMusic();
    if (test_.Running()) {
        BackToEditor();
    } else {
        SetMode(WindowMode::Title);
        if (editor_) editor_->Leave();
        screen_->title().RestartAttract();
        canvas_->update();
    }
    ShowPendingWarnings();
}

void MainWindow::OpenEditor()
{
    SetMode(WindowMode::Edit);
    screen_->panel().HideAll();
    editor().Enter();
}

void MainWindow::TogglePause()
{
    if (mode_ != WindowMode::Game) return;
    if (replays_->Watching()) return replays_->watch()->TogglePlay();  // a replay pauses without the banner
    QAction& pause = menus_->action(Item::Pause);
    if (pause.isChecked()) {
        pause.setChecked(false);
        screen_->view().SetHint({});  // the hint goes with the pause
        timer_.start();
    } else {
        pause.setChecked(true);
        timer_.stop();
        // The pause banner shows at once. Drawing makes a contact test, and
        // the garden has moved since the tick's own: the next tick makes it.
        queued_.paused = true;
        DrawGame();
    }
}

// The level's hint, on the paused garden: asked during play, it pauses the
// game first. Nothing in the game changes, so a replay never knows of it.
void MainWindow::ShowLevelHint()
{
    if (mode_ != WindowMode::Game || replays_->Watching()) return;
    const int level = game_.vars().LevelNo;
    if (level < 1 || level > kLevelCount) return;
    QStringList lines;
    for (const std::string& line : HintLines(solutions_.Hint(level))) lines << QString::fromStdString(line);
    if (lines.isEmpty()) lines << QStringLiteral("There is no hint for this level.");
    screen_->view().SetHint(lines);
    if (menus_->Paused())
        DrawGame();
    else
        TogglePause();
}

void MainWindow::Suicide()
{
    if (Running()) queued_.suicide = true;  // the hero dies in the next tick
}

// The sound checks the mode itself. Qt flips a checkable item when it is
// chosen, so the items are set back to what the sound says either way.
void MainWindow::ToggleSound()
{
    audio_->ToggleSound();
    SyncSoundMenus();
}

void MainWindow::ToggleMusic()
{
    audio_->ToggleMusic();
    SyncSoundMenus();
}

void MainWindow::SyncSoundMenus()
{
    menus_->action(Item::Sound).setChecked(audio_->SoundChecked());
    QAction& music = menus_->action(Item::Music);
    music.setEnabled(audio_->MusicEnabled());
    music.setChecked(audio_->MusicChecked());
}

void MainWindow::DrawGame()
{
    screen_->DrawGame(game_, levelStore_.Levels, menus_->Paused());
}

void MainWindow::AskLevelPassword()
{
    startLevel_ = 0;
    CreateDialogs();  // the picker answers as the dialog does
    if (pad_->FromPad()) return OpenDialog(pad_->passwordPicker());
    passwordDialog().Offer(reached_.For(levelStore_.Levels));
    OpenDialog(passwordDialog());  // the walk goes on behind it
}

void MainWindow::ChangeSpeed()
{
    if (mode_ == WindowMode::Game) timer_.stop();
    speedDialog().ShowSpeedInForce();
    OpenDialog(speedDialog());
}

void MainWindow::ShowAbout()
{
    if (mode_ == WindowMode::Game) timer_.stop();
    OpenDialog(aboutDialog());
}

void MainWindow::ClearHighScores()
{
    if (prompter_->Confirm(QStringLiteral("Clear High Score Table?"), false) != Answer::Yes) return;
    game_.highScores().ResetHighScores();
    replays_->highScoreReplays().Clear();
    HighScoresChanged();
}

void MainWindow::ShowHelp()
{
    const QString path = FindDataFile(startDir_, kHelpFileName);
    if (path.isEmpty()) {
        prompter_->Warning(QStringLiteral("The Help File\n\n%1\n\nCannot be located.").arg(helpFile_));
        return;
    }
    LoadGamePictures();  // the help shows the sprites
    if (!help_) help_ = std::make_unique<HelpWindow>(screen_->sprites());
    help_->Open(path);
    viewOptions_->HelpShown();
}

void MainWindow::ExitProgram()
{
    close();
}

void MainWindow::HighScoresChanged()
{
    screen_->ShowHighScores(game_.highScores());
}

}  // namespace ozzle
