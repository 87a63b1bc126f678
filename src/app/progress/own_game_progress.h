// One of the player's own games as it adds to his progress on the level file
// it is played on. Only his own: a watched replay, a test of the editor and a
// practice earn nothing, so the window makes none of these for them. Each
// level the game finishes is marked finished, and its result is kept where it
// beats his best score or his fastest finish. Which recording shows those
// bests is known only once the game is over and its recording has a name:
// then that recording shows every best this game made, and the replays folder
// keeps it (beside the 50 newest and those of the high-score table).
#pragma once

#include "app/progress/progress_store.h"
#include "game/level_results.h"

#include <QString>

#include <utility>
#include <vector>

namespace ozzle {

class OwnGameProgress {
public:
    // From a game just started on the level file with content hash `setHash`
    // (or taken over from a replay, mid-level: `atLevelStart` false, and the
    // level it is on earns nothing). `store` outlives this.
    OwnGameProgress(ProgressStore& store, QString setHash, const Game& game, bool atLevelStart = true);

    // After each tick the game ran, at a game speed of `tickInterval` ms a tick.
    void Tick(const Game& after, int tickInterval);
    // Whether this game has made a best so far: its recording shows something.
    bool MadeBests() const { return !bests_.empty(); }
    // The game is over and its recording is written as `fileName` (of the
    // replays folder): it shows the bests this game made.
    void Recorded(const QString& fileName);

private:
    ProgressStore& store_;
    QString setHash_;
    LevelResults results_;
    std::vector<std::pair<int, ProgressStore::Bests>> bests_;  // the level and what it beat
};

}  // namespace ozzle
