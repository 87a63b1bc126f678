#include "app/levels/progress_desk.h"

#include "app/chooser/level_chooser.h"
#include "app/chooser/level_files.h"
#include "solutions/solution_watch.h"
#include "app/replays/recording_writer.h"
#include "app/replays/replay_desk.h"
#include "app/settings/reached_passwords.h"
#include "replay/replay_writer.h"
#include "world/level_file.h"
#include "world/level_store.h"

#include <QFileInfo>

#include <utility>

namespace ozzle {

ProgressDesk::ProgressDesk(Game& game, const LevelStore& store, const LevelSolutions& solutions, ReplayDesk& replays,
                           ProgressStore::Read read, ProgressStore::Save save, ProgressWindow window)
    : game_(game),
      store_(store),
      solutions_(solutions),
      replays_(replays),
      window_(std::move(window)),
      progress_(std::move(read), std::move(save)),
      practice_(game)
{
    // The recordings that show a personal best stay in the replays folder, and
    // one that could not be written shows nothing.
    replays_.recorder().KeepAlso([this] { return progress_.KeptRecordings(); });
    connect(&replays_.recordings(), &RecordingWriter::failed, this,
            [this](const QString& path, const QString&) { progress_.Forget(path.section(QLatin1Char('/'), -1)); });
}

ProgressDesk::~ProgressDesk() = default;

LevelChooser& ProgressDesk::chooser()
{
    if (!chooser_) CreateChooser();
    return *chooser_;
}

// Each way out hides the chooser before it says what was chosen, so the
// window is free again for what follows.
void ProgressDesk::CreateChooser()
{
    chooser_ = std::make_unique<LevelChooser>();
    connect(chooser_.get(), &LevelChooser::startRequested, this, [this](int level) {
        window_.dialogClosed();
        window_.startGame(level);
    });
    connect(chooser_.get(), &LevelChooser::practiceRequested, this, [this](int level) {
        window_.dialogClosed();
        StartPractice(level);
    });
    connect(chooser_.get(), &LevelChooser::watchSolutionRequested, this, [this](int level) {
        window_.dialogClosed();
        WatchSolution(level);
    });
    connect(chooser_.get(), &LevelChooser::watchRecordingRequested, this, [this](const QString& fileName) {
        window_.dialogClosed();
        replays_.WatchFile(replays_.recordings().library().PathOf(fileName));
    });
    connect(chooser_.get(), &LevelChooser::levelFileChosen, this, [this](const QString& path) {
        window_.dialogClosed();
        window_.openLevelFile(path);
        ChooseLevel();  // on the set now current, whether it opened or not
    });
    connect(chooser_.get(), &LevelChooser::closed, this, [this] { window_.dialogClosed(); });
}

QString ProgressDesk::SetHash() const { return LevelSetHash(store_.Levels); }

void ProgressDesk::ChooseLevel()
{
    if (!window_.atTitle()) return;
    window_.finishStartUp();
    practiceAsked_ = 0;
    LevelChooser& dialog = chooser();
    dialog.SetLevelFiles(LevelFilesIn(ChooserLevelFolders()), QFileInfo(window_.levelFilePath()).absoluteFilePath());
    dialog.Load(store_.Levels, progress_.For(SetHash()), solutions_);
    // What the pad holds now (the A that opened it) is no new press.
    dialog.FollowPad(window_.padHeld());
    window_.openDialog(dialog);
}

void ProgressDesk::StartPractice(int level)
{
    if (!window_.atTitle() || level < 1 || level > kLevelCount) return;
    practiceAsked_ = level;
    window_.startGame(level);
}

void ProgressDesk::WatchSolution(int level)
{
    const SolutionToWatch solution = SolutionToWatchFor(store_.Levels, level, solutions_);
    if (!solution.script) return;  // the chooser offers only a verified one
    const QString name = QStringLiteral("%1 level %2 solution.%3")
                             .arg(window_.levelFileName(), QChar(LevelLetter(level)), kReplayExtension);
    replays_.WatchReplay(WriteReplay(*solution.script), name);
}

void ProgressDesk::GameStarted(bool test)
{
    ownGame_.reset();
    // A practice was asked for this very level; any other start is not one.
    const bool practice = !test && practiceAsked_ == game_.vars().LevelNo;
    practiceAsked_ = 0;
    window_.showPractice(practice);
    if (practice)
        practice_.Begin(LevelSetSha256(game_.levelSet()));
    else if (!test)
        ownGame_.emplace(progress_, SetHash(), game_);
}

bool ProgressDesk::RewindInstead()
{
    if (!practice_.Running() || !window_.rewindHeld()) return false;
    if (practice_.RewindStep()) {
        replays_.recorder().CutAt(practice_.Ticks(), game_);
        window_.show(ReportOfEverything(game_));
    }
    return true;
}

bool ProgressDesk::Played(const TickInput& input, const TickReport& report)
{
    if (ownGame_) ownGame_->Tick(game_, window_.tickInterval());
    return practice_.Running() && practice_.Played(input, report.highScoreDialogWanted);
}

void ProgressDesk::GameLeft(GameEnd end)
{
    // The recording is finished by now and has its name.
    if (ownGame_ && ownGame_->MadeBests()) ownGame_->Recorded(replays_.recorder().LastFileName());
    ownGame_.reset();
    if (practice_.Running()) practice_.End(end == GameEnd::Left);
}

void ProgressDesk::TakenOver()
{
    // The level the replay stood on was not all played by him: it earns nothing.
    ownGame_.emplace(progress_, SetHash(), game_, false);
}

RecordingKind ProgressDesk::Kind(bool test) const
{
    if (test) return RecordingKind::Test;
    return practice_.Running() ? RecordingKind::Practice : RecordingKind::Game;
}

}  // namespace ozzle
