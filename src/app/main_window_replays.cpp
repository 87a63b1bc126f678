// The main window's part of the replays: it makes the replays' desk, does
// what the desk asks of it (showing a replay's game, leaving it, waiting for a
// long replay's first pass), and keeps the menus in step with the replay.
#include "app/main_window.h"

#include "app/screen/game_canvas.h"
#include "app/levels/progress_desk.h"
#include "app/replays/replay_desk.h"
#include "app/screen/screen.h"
#include "app/replays/replay_watch.h"
#include "app/screen/status_panel.h"
#include "app/screen/view_options.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace ozzle {

void MainWindow::CreateReplays()
{
    ReplayWindow host{
        [this] { return mode_ == WindowMode::Title; },
        [this] { return closing_; },
        [this] {
            FinishStartUp();
            LoadGamePictures();
        },
        [this] {
            screen_->panel().ShowLabels(true);
            SetMode(WindowMode::Game);
            queued_ = {};
            audio_->StartMusic();
            canvas_->setFocus();
        },
        [this](const TickReport& report) { Show(report); },
        [this] { GameLeft(GameEnd::Left); },
        [this] {
            queued_ = {};
            reached_.Reset();  // the level taken over counts from the next picture on
            levels_->TakenOver();
            canvas_->setFocus();
        },
        [this] { FollowReplays(); },
        [this] { setEnabled(false); },
        [this] { DialogClosed(false); },
        [this] { return Origin(); },
    };
    replays_ = std::make_unique<ReplayDesk>(*this, game_, levelStore_, *prompter_, std::move(host));
    connect(this, &MainWindow::tickGiven, replays_.get(), &ReplayDesk::TickGiven);
    viewOptions_->FollowBar(replays_->dock());
    // A new high score and its recording are kept at once: the program may be ended before it closes.
    connect(&replays_->recorder(), &GameRecorderHost::scoreEntered, this, &MainWindow::SaveHighScores);

    QMenu& title = menus_->menu(MenuName::TitleGame);
    auto* scores = new QMenu(QStringLiteral("Watch a &High Score"), &title);
    title.insertMenu(&menus_->action(Item::TitleSaveReplayAs), scores);
    connect(scores, &QMenu::aboutToShow, this, [this, scores] { replays_->FillHighScoreMenu(*scores); });
    FollowReplays();
}

void MainWindow::FollowReplays()
{
    const ReplayWatch* watch = replays_->watch();
    menus_->action(Item::TakeOver).setVisible(watch != nullptr);
    menus_->action(Item::TakeOver).setEnabled(watch && watch->CanTakeOver());
    menus_->action(Item::SaveReplayAs).setVisible(watch != nullptr);
    menus_->action(Item::Suicide).setEnabled(!watch);  // a replay's hero is not the player's to give up
    menus_->action(Item::GameHint).setVisible(!watch);
}

// The default file is untitled while it is played, but it is still the file
// the game was played on.
RecordingOrigin MainWindow::Origin() const
{
    const std::string& file = levelStore_.CurrentFileName.empty() ? levelStore_.LoadedFrom : levelStore_.CurrentFileName;
    return {DisplayNameOf(file), levels_->Kind(test_.Running())};
}

void MainWindow::ShowPendingWarnings()
{
    for (const QString& text : std::exchange(pendingErrors_, {})) prompter_->Error(text);
    replays_->TellLostRecordings();
}

}  // namespace ozzle
