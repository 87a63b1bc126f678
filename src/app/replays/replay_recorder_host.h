// Records every game the window plays: from its start (level, generator,
// the table's tenth score, the level set's fingerprint) through every tick's
// input, with the grid's checkpoints, to its end. At the end the recording
// goes to the writer under its date, time, level file, level reached and
// score (and the mark of a test or a practice); a score that entered the
// high-score table keeps it, and so does a personal best. The window calls it after each
// tick (the cheap adding of one input) and once the game is left.
#pragma once

#include "app/replays/replay_library.h"
#include "game/game.h"
#include "replay/replay_recorder.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>
#include <string>

namespace ozzle {

class HighScoreReplays;
class RecordingWriter;

// How a game came to its end: over inside its last tick (the game's end), or
// left between ticks (Exit Game, a test that has done its level, the window
// closing), which the replay marks with "exit".
enum class GameEnd { Over, Left };

// Where a game was played, as its recording's name tells it.
struct RecordingOrigin {
    QString levelFile;  // the caption's name of the level file ("orchard")
    RecordingKind kind = RecordingKind::Game;  // the player's own, a test of the editor, a practice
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
    // A practice stepped back: the game now stands after `ticks` ticks, as
    // `there` holds it, and the ticks after them are no part of its recording.
    void CutAt(std::uint64_t ticks, const Game& there);
    // The game has ended or was left, and every tick it ran has been given
    // to Tick: the recording is finished and written.
    void GameLeft(const Game& game, GameEnd end);

    bool Recording() const { return recorder_.has_value(); }
    // Recordings the replays folder keeps besides the newest and the high
    // scores' (those that show a personal best).
    void KeepAlso(std::function<QSet<QString>()> kept) { alsoKept_ = std::move(kept); }
    // The last finished game's recording, and the name it was given.
    const std::string& LastText() const { return lastText_; }
    const QString& LastFileName() const { return lastFileName_; }

signals:
    // A finished game has entered the high-score table, and its recording is
    // the entry's (HighScoreReplays): the table can be kept now.
    void scoreEntered();

private:
    void Started(const Game& live, RecordingOrigin origin);

    RecordingWriter& writer_;
    HighScoreReplays& replays_;
    std::optional<ReplayRecorder> recorder_;
    QDateTime started_;
    RecordingOrigin origin_;
    HighScoreTable tableAtStart_;
    std::string lastText_;
    QString lastFileName_;
    std::function<QSet<QString>()> alsoKept_;
};

}  // namespace ozzle
