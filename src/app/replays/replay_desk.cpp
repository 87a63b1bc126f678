#include "app/replays/replay_desk.h"

#include "app/replays/high_score_recordings.h"
#include "app/replays/recording_writer.h"
#include "app/replays/replay_bar.h"
#include "app/replays/replay_preparation.h"
#include "app/replays/game_recorder_host.h"
#include "app/replays/replay_watch.h"
#include "app/dialogs/prompter.h"
#include "view/title_screen.h"
#include "widgets/windows1252_text.h"
#include "world/level_store.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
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

QString ReplayErrorText(const QString& source, const ReplayParseError& error)
{
    const QString what = QString::fromStdString(error.what);
    if (error.line > 0)
        return QCoreApplication::translate("ozzle::ReplayDesk", "The replay file\n\n%1\n\ncannot be watched: line %2: %3")
            .arg(source)
            .arg(error.line)
            .arg(what);
    return QCoreApplication::translate("ozzle::ReplayDesk", "The replay file\n\n%1\n\ncannot be watched: %2").arg(source, what);
}

}  // namespace

ReplayDesk::ReplayDesk(QMainWindow& window, Game& game, const LevelStore& store, Prompter& prompter,
                       ReplayWindow host)
    : game_(game), store_(store), prompter_(prompter), window_(std::move(host))
{
    highScoreRecordings_ = std::make_unique<HighScoreRecordings>();
    recordings_ = std::make_unique<RecordingWriter>(RecordingLibrary());
    recorder_ = std::make_unique<GameRecorderHost>(*recordings_, *highScoreRecordings_);
    connect(recordings_.get(), &RecordingWriter::failed, this, &ReplayDesk::RecordingFailed);
    connect(recordings_.get(), &RecordingWriter::written, this, [this] { lastRecordingError_.clear(); });

    // Below the canvas, outside it; only while a replay is watched.
    bar_ = new ReplayBar;
    auto* dock = new QToolBar(tr("Replay"), &window);
    dock->setMovable(false);
    dock->setFloatable(false);
    dock->toggleViewAction()->setVisible(false);
    dock->addWidget(bar_);
    window.addToolBar(Qt::BottomToolBarArea, dock);
    dock->hide();
    dock_ = dock;
    const auto toWatch = [this](auto command) {
        return [this, command](auto... args) {
            if (watch_) (watch_.get()->*command)(args...);
        };
    };
    connect(bar_, &ReplayBar::playToggled, this, toWatch(&ReplayWatch::TogglePlay));
    connect(bar_, &ReplayBar::stepRequested, this, toWatch(&ReplayWatch::StepOne));
    connect(bar_, &ReplayBar::speedChosen, this, toWatch(&ReplayWatch::SetSpeed));
    connect(bar_, &ReplayBar::seekRequested, this, toWatch(&ReplayWatch::Seek));
    connect(bar_, &ReplayBar::takeOverRequested, this, &ReplayDesk::TakeOver);
}

ReplayDesk::~ReplayDesk()
{
    delete progressBox_;  // a box of its own, not the window's child
}

void ReplayDesk::GameStarted()
{
    // The set played: a test from a cell plays a copy.
    recorder_->Begin(game_, game_.levelSet(), window_.origin());
}

void ReplayDesk::TickGiven(const TickInput& input)
{
    recorder_->Tick(input, game_);
}

void ReplayDesk::FillHighScoreMenu(QMenu& menu)
{
    menu.clear();
    for (int index = 0; index < kHighScoreCount; ++index) {
        const HighScoreEntry& entry = game_.highScores().Entries[static_cast<std::size_t>(index)];
        const QString number = index + 1 == 10 ? QStringLiteral("1&0") : QStringLiteral("&%1").arg(index + 1);
        QString name = QStringFromWindows1252(entry.HiName);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name's "&" is no mnemonic
        QAction* watch = menu.addAction(QStringLiteral("%1) %2  %3").arg(number, name, SixDigitScore(entry.HiScore)));
        const QString file = highScoreRecordings_->FileOf(index);
        watch->setEnabled(!file.isEmpty() && QFileInfo::exists(recordings_->library().PathOf(file)));
        connect(watch, &QAction::triggered, this, [this, index] { WatchHighScore(index); });
    }
}

void ReplayDesk::WatchHighScoreAt(QPoint at)
{
    if (!window_.atTitle()) return;
    if (const auto index = HighScoreEntryAt(at)) WatchHighScore(*index);
}

void ReplayDesk::WatchHighScore(int index)
{
    const QString file = highScoreRecordings_->FileOf(index);
    if (file.isEmpty()) {
        prompter_.Warning(tr("No recording of this score is kept."));
        return;
    }
    WatchFile(recordings_->library().PathOf(file));
}

void ReplayDesk::WatchLastGame()
{
    if (!recorder_->LastText().empty()) {
        WatchReplay(recorder_->LastText(), recordings_->library().PathOf(recorder_->LastFileName()));
        return;
    }
    const QString newest = recordings_->library().Newest();
    if (newest.isEmpty()) {
        prompter_.Warning(tr("No game has been recorded yet."));
        return;
    }
    WatchFile(newest);
}

void ReplayDesk::OpenReplay()
{
    if (const std::optional<QString> path = prompter_.OpenReplayFile(recordings_->library().folder())) WatchFile(*path);
}

void ReplayDesk::WatchFile(const QString& path)
{
    std::string why;
    const std::optional<std::string> text = ReadTextFile(path.toStdString(), &why);
    if (!text) {
        prompter_.Error(ReplayErrorText(path, {0, why}));
        return;
    }
    WatchReplay(*text, path);
}

// From the title only. A file that cannot be watched is reported and
// changes nothing.
void ReplayDesk::WatchReplay(const std::string& text, const QString& source)
{
    if (!window_.atTitle() || preparation_) return;
    ParsedReplay parsed = ParseReplay(text);
    if (!parsed.script) {
        prompter_.Error(ReplayErrorText(source, parsed.error));
        return;
    }
    if (const std::uint64_t ticks = TickCount(*parsed.script); ticks > kMaxWatchedTicks) {
        prompter_.Error(ReplayErrorText(
            source, {0, tr("it holds %1 ticks; a replay may hold at most %2")
                            .arg(GroupedNumber(ticks), GroupedNumber(kMaxWatchedTicks))
                            .toStdString()}));
        return;
    }
    window_.makeGamePictures();
    if (std::min(TickCount(*parsed.script), kMaxWatchedTicks) <= kTicksPreparedAtOnce) {
        StartWatching(std::make_unique<ReplayPlayer>(store_.Levels, std::move(*parsed.script)), text, source);
        return;
    }
    PrepareReplay(std::move(*parsed.script), text, source);
}

// A long replay's first pass runs on a thread of its own. The window waits
// as for a dialog (disabled, so the levels the pass plays stay as they are),
// and after a moment a progress box shows how far it has come; its Cancel
// drops the replay.
void ReplayDesk::PrepareReplay(ReplayScript script, const std::string& text, const QString& source)
{
    preparation_ = std::make_unique<ReplayPreparation>(store_.Levels, std::move(script));
    auto* progress = new QProgressDialog(tr("Preparing the replay…"), tr("Cancel"), 0,
                                         kProgressSteps);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowTitle(tr("Replay"));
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
    window_.block();
    connect(progress, &QProgressDialog::canceled, this, [this] { EndPreparation(); });
    connect(preparation_.get(), &ReplayPreparation::ready, this, [this, text, source] {
        std::unique_ptr<ReplayPlayer> player = preparation_->TakePlayer();
        EndPreparation();
        StartWatching(std::move(player), text, source);
    });
}

void ReplayDesk::EndPreparation()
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
    if (!window_.closing()) window_.unblock();
}

void ReplayDesk::StartWatching(std::unique_ptr<ReplayPlayer> player, const std::string& text, const QString& source)
{
    if (!window_.atTitle() || window_.closing()) return;
    watch_ = std::make_unique<ReplayWatch>(std::move(player), game_);
    watchedText_ = text;
    watchedSource_ = source;
    connect(watch_.get(), &ReplayWatch::changed, this, [this] {
        window_.show(watch_->TakeShown());
        ShowState();
    });
    connect(watch_.get(), &ReplayWatch::diverged, this, [this](std::uint64_t tick) {
        prompter_.Warning(tr("This recording no longer plays the same from tick %1: it was made with "
                              "another level file or another version of the game")
                               .arg(GroupedNumber(tick)));
    });
    std::vector<ReplayBar::LevelMark> marks;
    for (const LevelStart& start : watch_->player().LevelStarts()) marks.push_back({start.tick, start.level});
    const std::optional<Divergence>& diverged = watch_->player().Diverged();
    bar_->Load(watch_->TotalTicks(), marks, diverged ? std::optional(watch_->StopTick()) : std::nullopt);
    bar_->SetSpeed(watch_->Speed());

    window_.enterGame();
    dock_->show();
    watch_->Seek(0);
    watch_->SetPlaying(true);
}

// The window's game goes back to where it stood before the replay.
void ReplayDesk::StopWatching()
{
    EndWatching();
    window_.leaveGame();
}

void ReplayDesk::EndWatching()
{
    watch_.reset();
    dock_->hide();
}

void ReplayDesk::TimerTick()
{
    if (watch_) watch_->TimerTick();
}

void ReplayDesk::TakeOver()
{
    if (!watch_ || !watch_->CanTakeOver()) return;
    ReplayScript prefix = watch_->TakeOver();
    EndWatching();
    recorder_->BeginFrom(std::move(prefix), game_, window_.origin());
    window_.takenOver();
    ShowState();
}

void ReplayDesk::SaveReplayAs()
{
    std::string text = watch_ ? watchedText_ : recorder_->LastText();
    QString name = watch_ ? QFileInfo(watchedSource_).fileName() : recorder_->LastFileName();
    if (text.empty()) {
        const QString newest = recordings_->library().Newest();
        std::optional<std::string> read;
        if (!newest.isEmpty()) read = ReadTextFile(newest.toStdString());
        if (!read) {
            prompter_.Warning(tr("No game has been recorded yet."));
            return;
        }
        text = *read;
        name = QFileInfo(newest).fileName();
    }
    const std::optional<QString> path = prompter_.SaveReplayFile(QDir::home().filePath(name));
    if (!path) return;
    const WriteResult written = WriteFileSafely(path->toStdString(), text);
    if (!written.Succeeded())
        prompter_.Error(tr("The replay could not be saved:\n\n%1\n\n%2").arg(*path, QString::fromStdString(written.error)));
}

// The bar and the window's menus follow the replay.
void ReplayDesk::ShowState()
{
    if (watch_) bar_->Show(watch_->CurrentTick(), watch_->Playing(), watch_->CanTakeOver());
    window_.stateChanged();
}

void ReplayDesk::GameLeft(GameEnd end)
{
    recorder_->GameLeft(game_, end);
    if (watch_) EndWatching();
    ShowState();
}

// One warning for a recording that could not be written, and none again for
// the same trouble until a recording is written. Never during a game.
void ReplayDesk::RecordingFailed(const QString& path, const QString& error)
{
    if (error == lastRecordingError_) return;
    lastRecordingError_ = error;
    const QString text = tr("The recording of this game could not be kept:\n\n%1\n\n%2").arg(path, error);
    if (game_.Playing() || watch_)
        lostRecordings_ << text;
    else
        prompter_.Warning(text);
}

// The window closes: a game in progress is recorded as left here, and a
// replay being prepared is dropped.
void ReplayDesk::Close()
{
    if (preparation_) EndPreparation();
    if (!watch_ && game_.Playing()) recorder_->GameLeft(game_, GameEnd::Left);
    recordings_->WaitForDone();
}

void ReplayDesk::TellLostRecordings()
{
    for (const QString& text : std::exchange(lostRecordings_, {})) prompter_.Warning(text);
}

}  // namespace ozzle
