// Records every game the window plays: from its start (level, generator,
// the table's tenth score, the level set's fingerprint) through every tick's
// input, with the grid's checkpoints, to its end. At the end the recording
// goes to the writer under its date, time, level file, level reached and
// score (and a test game's mark); a score
// that entered the high-score table keeps it. Nothing here runs inside a
// tick but the cheap adding of one input.
#pragma once

#include "game/game.h"
#include "replay/replay_recorder.h"

#include <QDateTime>
#include <QObject>

#include <optional>
#include <string>

namespace ozzle {

class HighScoreReplays;
class RecordingWriter;

// Where a game was played, as its recording's name tells it.
struct RecordingOrigin {
    QString levelFile;  // the caption's name of the level file ("orchard")
    bool test = false;  // a Test Level or Record Solution game of the editor
};

class GameRecorderHost : public QObject {
    Q_OBJECT
public:
    GameRecorderHost(RecordingWriter& writer, HighScoreReplays& replays);

    // A game has just been started with StartGame on `levels`.
    void Begin(const Game& started, const LevelSet& levels, RecordingOrigin origin);
    // The player takes over a replay: the new game goes on from its prefix;
    // `live` is the window's game, now in the replay's state.
    void BeginFrom(ReplayScript prefix, const Game& live, RecordingOrigin origin);
    // One tick the window gave the game, and the game after it.
    void Tick(const TickInput& input, const Game& after);
    // The game was left (Exit Game, its end inside a tick, a test ended):
    // the recording is finished once the tick under way, if any, is in.
    void GameLeft(const Game& game);
    // The window closes: a game in progress is left here and written now.
    void Abandon(const Game& game);
    // A game whose end is waiting is finished now (before another starts).
    void FinishPending();

    bool Recording() const { return recorder_.has_value(); }
    // The last finished game's recording, and the name it was given.
    const std::string& LastText() const { return lastText_; }
    const QString& LastFileName() const { return lastFileName_; }

signals:
    // A finished game has entered the high-score table, and its recording is
    // the entry's (HighScoreReplays): the table can be kept now.
    void scoreEntered();

private:
    void Started(const Game& live, RecordingOrigin origin);
    void Finish();

    RecordingWriter& writer_;
    HighScoreReplays& replays_;
    std::optional<ReplayRecorder> recorder_;
    QDateTime started_;
    RecordingOrigin origin_;
    HighScoreTable tableAtStart_;
    // How the game stood when it was left: its name and the table it changed.
    std::int32_t levelReached_ = 0, score_ = 0;
    HighScoreTable tableAtEnd_;
    bool leftPending_ = false;  // GameLeft came; Finish follows
    bool endedInTick_ = false;  // … from inside a tick, whose input came after it
    std::string lastText_;
    QString lastFileName_;
};

}  // namespace ozzle
