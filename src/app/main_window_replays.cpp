// The main window's part of the replays: every game it plays is recorded and
// kept, and a recording can be watched in the game view with the replay bar
// below it, saved elsewhere, and taken over.
#include "app/main_window.h"

#include "app/game_canvas.h"
#include "app/high_score_replays.h"
#include "app/recording_writer.h"
#include "app/replay_bar.h"
#include "app/replay_preparation.h"
#include "app/replay_recorder_host.h"
#include "app/replay_watch.h"
#include "app/status_panel.h"
#include "app/view_options.h"
#include "view/title_screen.h"
#include "widgets/windows1252_text.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace ozzle {
namespace {

// The longest replay the window plays (about fifteen hours at the game's own
// pace): its player's first pass over it takes a couple of seconds at most.
constexpr std::uint64_t kMaxWatchedTicks = ReplayPlayer::kMaxTicks;
// A replay up to this long (about half an hour of play) is played through in
// well under a tenth of a second, at once; a longer one on a thread of its
// own while a progress box shows how far it has come.
constexpr std::uint64_t kTicksPreparedAtOnce = 30000;
// The progress box waits this long first, so a pass that ends soon shows none.
constexpr int kProgressAfterMs = 400;
constexpr int kProgressSteps = 1000;

// The high-score table on the title screen: entry k's line starts at
// y = 180 + 16 k in the picture, which stands one pixel up and left.
constexpr int kTableTop = 179 + 16;
constexpr int kTableLine = 16;
constexpr int kTableLeft = 154;
constexpr int kTableRight = 486;

QString ReplayErrorText(const QString& source, const ReplayParseError& error)
{
    const QString where = error.line > 0 ? QStringLiteral("line %1: ").arg(error.line) : QString();
    return QStringLiteral("The replay file\n\n%1\n\ncannot be watched: %2%3")
        .arg(source, where, QString::fromStdString(error.what));
}

}  // namespace

void MainWindow::CreateReplays()
{
    highScoreReplays_ = std::make_unique<HighScoreReplays>();
    recordings_ = std::make_unique<RecordingWriter>(ReplayLibrary());
    recorder_ = std::make_unique<GameRecorderHost>(*recordings_, *highScoreReplays_);
    connect(this, &MainWindow::tickGiven, recorder_.get(), [this](const TickInput& input) { recorder_->Tick(input, game_); });
    connect(recordings_.get(), &RecordingWriter::failed, this, &MainWindow::RecordingFailed);
    connect(recordings_.get(), &RecordingWriter::written, this, [this] { lastRecordingError_.clear(); });

    // Below the canvas, outside it; only while a replay is watched.
    replayBar_ = new ReplayBar;
    auto* dock = new QToolBar(QStringLiteral("Replay"), this);
    dock->setMovable(false);
    dock->setFloatable(false);
    dock->toggleViewAction()->setVisible(false);
    dock->addWidget(replayBar_);
    addToolBar(Qt::BottomToolBarArea, dock);
    dock->hide();
    replayDock_ = dock;
    viewOptions_->FollowBar(*dock);
    const auto toWatch = [this](auto command) {
        return [this, command](auto... args) {
            if (watch_) (watch_.get()->*command)(args...);
        };
    };
    connect(replayBar_, &ReplayBar::playToggled, this, toWatch(&ReplayWatch::TogglePlay));
    connect(replayBar_, &ReplayBar::stepRequested, this, toWatch(&ReplayWatch::StepOne));
    connect(replayBar_, &ReplayBar::speedChosen, this, toWatch(&ReplayWatch::SetSpeed));
    connect(replayBar_, &ReplayBar::seekRequested, this, toWatch(&ReplayWatch::Seek));
    connect(replayBar_, &ReplayBar::takeOverRequested, this, &MainWindow::TakeOver);

    QMenu& title = menus_->menu(MenuName::TitleGame);
    auto* scores = new QMenu(QStringLiteral("Watch a &High Score"), &title);
    title.insertMenu(&menus_->action(Item::TitleSaveReplayAs), scores);
    connect(scores, &QMenu::aboutToShow, this, [this, scores] { ShowHighScoreReplays(*scores); });
    ShowReplayState();
}

// The default file is untitled while it is played, but it is still the file
// the game was played on.
RecordingOrigin MainWindow::Origin() const
{
    const std::string& file = levelStore_.CurrentFileName.empty() ? levelStore_.LoadedFrom : levelStore_.CurrentFileName;
    return {DisplayNameOf(file), test_.Running()};
}

// One item per entry of the table; those whose game is not kept are greyed.
void MainWindow::ShowHighScoreReplays(QMenu& menu)
{
    menu.clear();
    for (int index = 0; index < kHighScoreCount; ++index) {
        const HighScoreEntry& entry = game_.highScores().Entries[static_cast<std::size_t>(index)];
        const QString number = index + 1 == 10 ? QStringLiteral("1&0") : QStringLiteral("&%1").arg(index + 1);
        QString name = QStringFromWindows1252(entry.HiName);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name's "&" is no mnemonic
        QAction* watch = menu.addAction(QStringLiteral("%1) %2  %3").arg(number, name, SixDigitScore(entry.HiScore)));
        const QString file = highScoreReplays_->FileOf(index);
        watch->setEnabled(!file.isEmpty() && QFileInfo::exists(recordings_->library().PathOf(file)));
        connect(watch, &QAction::triggered, this, [this, index] { WatchHighScore(index); });
    }
}

void MainWindow::WatchHighScoreAt(QPoint at)
{
    if (mode_ != WindowMode::Title || at.x() < kTableLeft || at.x() > kTableRight || at.y() < kTableTop) return;
    const int index = (at.y() - kTableTop) / kTableLine;
    if (index < kHighScoreCount) WatchHighScore(index);
}

void MainWindow::WatchHighScore(int index)
{
    const QString file = highScoreReplays_->FileOf(index);
    if (file.isEmpty()) {
        prompter_->Warning(QStringLiteral("No recording of this score is kept."));
        return;
    }
    WatchFile(recordings_->library().PathOf(file));
}

void MainWindow::WatchLastGame()
{
    if (!recorder_->LastText().empty()) {
        WatchReplay(recorder_->LastText(), recordings_->library().PathOf(recorder_->LastFileName()));
        return;
    }
    const QString newest = recordings_->library().Newest();
    if (newest.isEmpty()) {
        prompter_->Warning(QStringLiteral("No game has been recorded yet."));
        return;
    }
    WatchFile(newest);
}

void MainWindow::OpenReplay()
{
    if (const std::optional<QString> path = prompter_->OpenReplayFile(recordings_->library().folder())) WatchFile(*path);
}

void MainWindow::WatchFile(const QString& path)
{
    std::string why;
    const std::optional<std::string> text = ReadTextFile(path.toStdString(), &why);
    if (!text) {
        prompter_->Error(ReplayErrorText(path, {0, why}));
        return;
    }
    WatchReplay(*text, path);
}

// From the title only. A file that cannot be watched is reported and
// changes nothing.
void MainWindow::WatchReplay(const std::string& text, const QString& source)
{
    if (mode_ != WindowMode::Title || preparation_) return;
    ParsedReplay parsed = ParseReplay(text);
    if (!parsed.script) {
        prompter_->Error(ReplayErrorText(source, parsed.error));
        return;
    }
    if (const std::uint64_t ticks = TickCount(*parsed.script); ticks > kMaxWatchedTicks) {
        prompter_->Error(ReplayErrorText(
            source, {0, QStringLiteral("it holds %1 ticks; a replay may hold at most %2")
                            .arg(GroupedNumber(ticks), GroupedNumber(kMaxWatchedTicks))
                            .toStdString()}));
        return;
    }
    FinishStartUp();
    LoadGamePictures();
    if (std::min(TickCount(*parsed.script), kMaxWatchedTicks) <= kTicksPreparedAtOnce) {
        StartWatching(std::make_unique<ReplayPlayer>(levelStore_.Levels, std::move(*parsed.script)), text, source);
        return;
    }
    PrepareReplay(std::move(*parsed.script), text, source);
}

// A long replay's first pass runs on a thread of its own. The window waits
// as for a dialog (disabled, so the levels the pass plays stay as they are),
// and after a moment a progress box shows how far it has come; its Cancel
// drops the replay.
void MainWindow::PrepareReplay(ReplayScript script, const std::string& text, const QString& source)
{
    preparation_ = std::make_unique<ReplayPreparation>(levelStore_.Levels, std::move(script));
    auto* progress = new QProgressDialog(QStringLiteral("Preparing the replay…"), QStringLiteral("Cancel"), 0,
                                         kProgressSteps);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowTitle(QStringLiteral("Replay"));
    progress->setMinimumDuration(kProgressAfterMs);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progressBox_ = progress;
    auto* poll = new QTimer(progress);
    connect(poll, &QTimer::timeout, this, [this, progress] {
        if (preparation_)
            progress->setValue(static_cast<int>(preparation_->TicksDone() * kProgressSteps /
                                                std::max<std::uint64_t>(preparation_->TicksToPlay(), 1)));
    });
    poll->start(100);
    setEnabled(false);
    connect(progress, &QProgressDialog::canceled, this, [this] { EndPreparation(); });
    connect(preparation_.get(), &ReplayPreparation::ready, this, [this, text, source] {
        std::unique_ptr<ReplayPlayer> player = preparation_->TakePlayer();
        EndPreparation();
        StartWatching(std::move(player), text, source);
    });
}

void MainWindow::EndPreparation()
{
    // Its thread ends here; the object goes once the signal it may be sending is out.
    if (preparation_) {
        preparation_->Stop();
        preparation_.release()->deleteLater();
    }
    if (const QPointer<QWidget> box = std::exchange(progressBox_, nullptr)) {
        box->disconnect(this);
        box->close();
    }
    if (!closing_) DialogClosed(false);
}

void MainWindow::StartWatching(std::unique_ptr<ReplayPlayer> player, const std::string& text, const QString& source)
{
    if (mode_ != WindowMode::Title || closing_) return;
    watch_ = std::make_unique<ReplayWatch>(std::move(player), game_);
    watchedText_ = text;
    watchedSource_ = source;
    connect(watch_.get(), &ReplayWatch::changed, this, [this] {
        Show(watch_->TakeShown());
        ShowReplayState();
    });
    connect(watch_.get(), &ReplayWatch::diverged, this, [this](std::uint64_t tick) {
        prompter_->Warning(QStringLiteral("This recording no longer plays the same from tick %1: it was made with "
                                          "another level file or another version of the game")
                               .arg(GroupedNumber(tick)));
    });
    std::vector<ReplayBar::LevelMark> marks;
    for (const LevelStart& start : watch_->player().LevelStarts()) marks.push_back({start.tick, start.level});
    const std::optional<Divergence>& diverged = watch_->player().Diverged();
    replayBar_->Load(watch_->TotalTicks(), marks, diverged ? std::optional(watch_->StopTick()) : std::nullopt);
    replayBar_->SetSpeed(watch_->Speed());

    panel_->ShowLabels(true);
    SetMode(WindowMode::Game);
    queued_ = {};
    replayDock_->show();
    audio_->StartMusic();
    watch_->Seek(0);
    watch_->SetPlaying(true);
    canvas_->setFocus();
}

// Exit Game while watching: the window's game is as it was before the replay.
void MainWindow::StopWatching()
{
    watch_.reset();
    replayDock_->hide();
    GameLeft(GameEnd::Left);
}

void MainWindow::TakeOver()
{
    if (!watch_ || !watch_->CanTakeOver()) return;
    ReplayScript prefix = watch_->TakeOver();
    watch_.reset();
    replayDock_->hide();
    queued_ = {};
    recorder_->BeginFrom(std::move(prefix), game_, Origin());
    reached_.Reset();  // the level taken over counts from the next picture on
    ShowReplayState();
    canvas_->setFocus();
}

void MainWindow::SaveReplayAs()
{
    std::string text = watch_ ? watchedText_ : recorder_->LastText();
    QString name = watch_ ? QFileInfo(watchedSource_).fileName() : recorder_->LastFileName();
    if (text.empty()) {
        const QString newest = recordings_->library().Newest();
        std::optional<std::string> read;
        if (!newest.isEmpty()) read = ReadTextFile(newest.toStdString());
        if (!read) {
            prompter_->Warning(QStringLiteral("No game has been recorded yet."));
            return;
        }
        text = *read;
        name = QFileInfo(newest).fileName();
    }
    const std::optional<QString> path = prompter_->SaveReplayFile(QDir::home().filePath(name));
    if (!path) return;
    const WriteResult written = WriteFileSafely(path->toStdString(), text);
    if (!written.Succeeded())
        prompter_->Error(QStringLiteral("The replay could not be saved:\n\n%1\n\n%2").arg(*path, QString::fromStdString(written.error)));
}

// The bar and the in-game menu follow the replay.
void MainWindow::ShowReplayState()
{
    const bool watching = watch_ != nullptr;
    menus_->action(Item::TakeOver).setVisible(watching);
    menus_->action(Item::TakeOver).setEnabled(watching && watch_->CanTakeOver());
    menus_->action(Item::SaveReplayAs).setVisible(watching);
    menus_->action(Item::Suicide).setEnabled(!watching);  // a replay's hero is not the player's to give up
    menus_->action(Item::GameHint).setVisible(!watching);
    if (watching) replayBar_->Show(watch_->CurrentTick(), watch_->Playing(), watch_->CanTakeOver());
}

// The game, or the replay watched, has been left for the title.
void MainWindow::ReplaysGameLeft(GameEnd end)
{
    recorder_->GameLeft(game_, end);
    if (watch_) {
        watch_.reset();
        replayDock_->hide();
    }
    ShowReplayState();
}

// One warning for a recording that could not be written, and none again for
// the same trouble until a recording is written. Never during a game.
void MainWindow::RecordingFailed(const QString& path, const QString& error)
{
    if (error == lastRecordingError_) return;
    lastRecordingError_ = error;
    const QString text = QStringLiteral("The recording of this game could not be kept:\n\n%1\n\n%2").arg(path, error);
    if (mode_ == WindowMode::Game)
        pendingWarnings_ << text;
    else
        prompter_->Warning(text);
}

// The window closes: a game in progress is recorded as left here, and a
// replay being prepared is dropped.
void MainWindow::CloseReplays()
{
    if (preparation_) EndPreparation();
    if (!watch_ && game_.Playing()) recorder_->GameLeft(game_, GameEnd::Left);
    recordings_->WaitForDone();
}

// Settings not saved and recordings lost while a game ran, told once it is over.
void MainWindow::ShowPendingWarnings()
{
    for (const QString& text : std::exchange(pendingErrors_, {})) prompter_->Error(text);
    for (const QString& text : std::exchange(pendingWarnings_, {})) prompter_->Warning(text);
}

}  // namespace ozzle
