// The main window's commands and its timer tick: the modes and the moves
// between them, pause, the dialogs the menus open, and what the game reports.
#include "app/tf_game.h"

#include "app/about_dialog.h"
#include "app/data_files.h"
#include "app/game_canvas.h"
#include "app/help_window.h"
#include "app/pass_dialog.h"
#include "app/prompter.h"
#include "app/speed_dialog.h"
#include "app/status_panel.h"
#include "editor/level_editor.h"
#include "view/high_score_dialog.h"

namespace ozzle {

void TfGame::OnMenu(Item item)
{
    switch (item) {
    case Item::New1: New1Click(); break;
    case Item::Password1: Password1Click(); break;
    case Item::ClearHighScores1: ClearHighScores1Click(); break;
    case Item::ChangeSpeed1:
    case Item::GameSpeed1: ChangeSpeed1Click(); break;
    case Item::Exit1: Exit1Click(); break;
    case Item::Open1:
    case Item::Load1: files_->Load1Click(); break;
    case Item::Save1: files_->Save1Click(); break;
    case Item::SaveAs1: files_->SaveAs1Click(); break;
    case Item::Exit2:
    case Item::Exit3: Exit2Click(); break;
    case Item::Password2: Password2Click(); break;
    case Item::Sound1: Sound1Click(); break;
    case Item::Suicide1: Suicide1Click(); break;
    case Item::Edit1: Edit1Click(); break;
    case Item::Help2: Help2Click(); break;
    case Item::About1: About1Click(); break;
    case Item::Music1: Music1Click(); break;
    default: EditorMenu(item); break;  // the editor's own commands
    }
}

void TfGame::Timer1Timer()
{
    if (game_.mode() == Mode::Game) game_.MainGame(keys_.Sample());
    if (testing_) EndTestWhenLevelLeft();
    // Also when the game has just ended in this tick.
    if (game_.mode() == Mode::Title) {
        title_.Attract();
        canvas_->update();
        if (startLevel_ > 0) New1Click();
    }
}

void TfGame::New1Click()
{
    if (startLevel_ == 0) startLevel_ = 1;
    panel_->ShowLabels(true);
    menus_->ShowFor(Mode::Game);
    game_.StartGame(startLevel_);
    audio_->StartMusic();
    DrawGame();
}

void TfGame::Exit2Click()
{
    game_.Exit2Click();
}

// Back to the title, from the menu or from the game's end.
// A test of an edited level goes back to the editor instead.
void TfGame::GameLeftForTitle()
{
    panel_->HideAll();
    startLevel_ = 0;
    menus_->action(Item::Password2).setChecked(false);
    if (!timer1_.isActive()) timer1_.start();
    audio_->StopMusic();
    if (testing_) {
        BackToEditor();
        return;
    }
    menus_->ShowFor(Mode::Title);
    editor_->Leave();
    title_.RestartAttract();
    canvas_->update();
}

void TfGame::Edit1Click()
{
    menus_->ShowFor(Mode::Edit);
    panel_->HideAll();
    editor_->Edit1Click();
}

void TfGame::Password2Click()
{
    if (game_.mode() != Mode::Game) return;
    QAction& pause = menus_->action(Item::Password2);
    if (pause.isChecked()) {
        pause.setChecked(false);
        timer1_.start();
    } else {
        pause.setChecked(true);
        timer1_.stop();
        DrawGame();  // the pause banner shows at once
    }
}

void TfGame::Suicide1Click()
{
    if (Running()) game_.Suicide1Click();
}

// The sound checks the mode itself. Qt flips a checkable item when it is
// chosen, so the items are set back to what the sound says either way.
void TfGame::Sound1Click()
{
    audio_->Sound1Click();
    SyncSoundMenus();
}

void TfGame::Music1Click()
{
    audio_->Music1Click();
    SyncSoundMenus();
}

void TfGame::SyncSoundMenus()
{
    menus_->action(Item::Sound1).setChecked(audio_->SoundChecked());
    QAction& music = menus_->action(Item::Music1);
    music.setEnabled(audio_->MusicEnabled());
    music.setChecked(audio_->MusicChecked());
}

void TfGame::PlayEffect(Sound effect)
{
    audio_->PlayEffect(SoundNumber(effect));
}

void TfGame::DrawGame()
{
    game_.ContactTest();
    view_->Compose(game_, levelStore_.Levels, menus_->Paused());
    canvas_->update();
}

void TfGame::Password1Click()
{
    startLevel_ = 0;
    OpenDialog(*passDlg_);  // the walk goes on behind it
}

void TfGame::ChangeSpeed1Click()
{
    if (game_.mode() == Mode::Game) timer1_.stop();
    dSpeed_->FormActivate();
    OpenDialog(*dSpeed_);
}

void TfGame::About1Click()
{
    if (game_.mode() == Mode::Game) timer1_.stop();
    OpenDialog(*dAbout_);
}

void TfGame::ClearHighScores1Click()
{
    if (prompter_->Confirm(QStringLiteral("Clear High Score Table?"), false) != Answer::Yes) return;
    game_.highScores().ResetHighScores();
    HighScoresChanged();
}

void TfGame::Help2Click()
{
    const QString path = FindDataFile(startDir_, kHelpFileName);
    if (path.isEmpty()) {
        prompter_->Warning(QStringLiteral("The Help File\n\n%1\n\nCannot be located.").arg(helpFile_));
        return;
    }
    if (!help_) help_ = std::make_unique<HelpWindow>(sprites_);
    help_->Open(path);
}

void TfGame::Exit1Click()
{
    close();
}

// --- What the game reports ----------------------------------------------------

void TfGame::ScoreChanged(std::int32_t score) { panel_->ShowScore(score); }

void TfGame::LivesChanged(std::int32_t lives) { panel_->ShowLives(lives); }

void TfGame::ApplesChanged(std::int32_t applesLeft) { panel_->ShowApples(applesLeft); }

void TfGame::KeyShown(bool shown) { panel_->ShowKey(shown); }

void TfGame::GaugesChanged() { canvas_->update(); }

void TfGame::DrawView()
{
    view_->Compose(game_, levelStore_.Levels, menus_->Paused());
    canvas_->update();
}

// Asked on every tick until a name is given; the game ticks on underneath.
void TfGame::HighScoreDialogWanted()
{
    if (testing_) {  // a test game earns no place in the table
        game_.Exit2Click();
        return;
    }
    if (!dHigh_->isVisible()) OpenDialog(*dHigh_);
}

void TfGame::HighScoresChanged()
{
    title_.DrawHigh(game_.highScores());
    canvas_->update();
}

}  // namespace ozzle
