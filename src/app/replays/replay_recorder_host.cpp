/*
 * Turns the window's games into recordings. Begin or BeginFrom notes the start (time, origin and
 * high-score table) and opens a recorder, Tick and CutAt feed it, and GameLeft closes it, names
 * its file, tells the high-score replays and hands the text to the writer. A recorder exists only
 * between a begin and GameLeft, and Tick, CutAt and GameLeft do nothing outside that span.
 */
#include "app/replays/replay_recorder_host.h"

#include "app/replays/high_score_replays.h"
#include "app/replays/recording_writer.h"
#include "world/level_file.h"

namespace ozzle {

GameRecorderHost::GameRecorderHost(RecordingWriter& writer, HighScoreReplays& replays)
    : writer_(writer), replays_(replays)
{
    // A recording the writer could not write is forgotten by the high-score replays, keyed by its
    // file name after the last slash.
    connect(&writer_, &RecordingWriter::failed, this, [this](const QString& path, const QString&) {
        replays_.Forget(path.section(QLatin1Char('/'), -1));
    });
}

void GameRecorderHost::Begin(const Game& started, const LevelSet& levels, RecordingOrigin origin)
{
    Started(started, std::move(origin));
    recorder_.emplace(StartOf(started, LevelSetSha256(levels)));
}

void GameRecorderHost::BeginFrom(ReplayScript prefix, const Game& live, RecordingOrigin origin)
{
    Started(live, std::move(origin));
    recorder_.emplace(std::move(prefix), live);
}

void GameRecorderHost::Started(const Game& live, RecordingOrigin origin)
{
    started_ = QDateTime::currentDateTime();
    origin_ = std::move(origin);
    tableAtStart_ = live.highScores();
}

void GameRecorderHost::Tick(const TickInput& input, const Game& after)
{
    if (recorder_) recorder_->Tick(input, after);
}

void GameRecorderHost::CutAt(std::uint64_t ticks, const Game& there)
{
    if (recorder_) recorder_->CutAt(ticks, there);
}

void GameRecorderHost::GameLeft(const Game& game, GameEnd end)
{
    if (!recorder_) return;
    // Only a game left between ticks is marked as left in its recording.
    if (end == GameEnd::Left) recorder_->Left();
    const bool played = recorder_->Ticks() > 0;
    const std::string text = recorder_->Text();
    // From here Recording() is false, whether or not anything gets written.
    recorder_.reset();
    if (!played) return;  // started and left at once: nothing to watch

    // Its name tells how the game stood when it was left.
    const QString name = writer_.Reserve(ReplayLibrary::FileName(started_, game.vars().LevelNo, game.vars().Score,
                                                                 origin_.levelFile, origin_.kind));
    replays_.ScoreEntered(tableAtStart_, game.highScores(), name);
    lastText_ = text;
    lastFileName_ = name;
    // The writer is told which recordings to keep: the high scores' ones, plus the KeepAlso set
    // when one was given.
    writer_.Write(text, name, alsoKept_ ? replays_.Kept() + alsoKept_() : replays_.Kept());
    // The whole table is compared with the one at the start, so any change to it emits the signal.
    if (game.highScores() != tableAtStart_) emit scoreEntered();
}

}  // namespace ozzle
