/*
 * Drives one ReplayRecorder per game for the window. Begin or BeginFrom starts it, after first
 * finishing any game still pending, and Tick adds each input. GameLeft stores the level, score and
 * table, then defers the finish with a zero-delay timer so that the input of a tick under way is
 * still recorded. Finish names the file, moves high-score recordings along with the table, and
 * hands the text to the writer.
 */
#include "app/replay_recorder_host.h"

#include "app/high_score_replays.h"
#include "app/recording_writer.h"
#include "world/level_file.h"

#include <QTimer>

namespace ozzle {

GameRecorderHost::GameRecorderHost(RecordingWriter& writer, HighScoreReplays& replays)
    : writer_(writer), replays_(replays)
{
    // The writer reports a full path, but only its last segment, the file name, is forgotten, so
    // that no high-score entry goes on showing that file.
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
    // A previous game whose deferred finish has not run yet is written first, before started_,
    // origin_ and the tables are overwritten.
    FinishPending();
    started_ = QDateTime::currentDateTime();
    origin_ = std::move(origin);
    tableAtStart_ = live.highScores();
    leftPending_ = endedInTick_ = false;
}

void GameRecorderHost::Tick(const TickInput& input, const Game& after)
{
    if (!recorder_) return;
    recorder_->Tick(input, after);
    // The tick that ended the game told of the end before its input came.
    if (leftPending_) endedInTick_ = true;
}

void GameRecorderHost::GameLeft(const Game& game)
{
    // A second call while a finish is pending does nothing, so the level, score and table of the
    // first leave are the ones used in the name.
    if (!recorder_ || leftPending_) return;
    leftPending_ = true;
    levelReached_ = game.vars().LevelNo;
    score_ = game.vars().Score;
    tableAtEnd_ = game.highScores();
    // After the tick under way (if any) has handed over its input.
    QTimer::singleShot(0, this, &GameRecorderHost::FinishPending);
}

void GameRecorderHost::Abandon(const Game& game)
{
    GameLeft(game);
    FinishPending();
}

void GameRecorderHost::FinishPending()
{
    if (recorder_ && leftPending_) Finish();
}

void GameRecorderHost::Finish()
{
    // Left is given to the recorder only when the leave did not come from inside a tick that was
    // recorded after it.
    if (!endedInTick_) recorder_->Left();
    const bool played = recorder_->Ticks() > 0;
    const std::string text = recorder_->Text();
    recorder_.reset();
    leftPending_ = endedInTick_ = false;
    if (!played) return;  // started and left at once: nothing to watch

    // The name is reserved with the writer first, so that ScoreEntered and the Kept set passed to
    // Write already use the name the file will have.
    const QString name =
        writer_.Reserve(ReplayLibrary::FileName(started_, levelReached_, score_, origin_.levelFile,
                                                             origin_.test ? RecordingKind::Test : RecordingKind::Game));
    replays_.ScoreEntered(tableAtStart_, tableAtEnd_, name);
    lastText_ = text;
    lastFileName_ = name;
    writer_.Write(text, name, replays_.Kept());
    // The signal fires only when the game changed the table between its start and its end.
    if (tableAtEnd_ != tableAtStart_) emit scoreEntered();
}

}  // namespace ozzle
