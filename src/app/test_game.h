// A game of the level being edited: "Test Level", "Test From Cursor" (the hero
// starts at a chosen cell) and "Record Solution" (its ticks are kept, up to the
// one that finishes the level, as a solution the editor may keep). The window
// starts the game and leaves it; this says what the game plays and when the
// test is over: once its level is done and the game has moved on, or when the
// game asks for a name (a test game earns no place in the table).
#pragma once

#include "game/game.h"
#include "replay/replay_recorder.h"
#include "world/level_set.h"

#include <optional>
#include <string>

namespace ozzle {

class LevelStore;

class TestGame {
public:
    // `game` plays the tests of the set in `store`; both outlive this.
    TestGame(Game& game, const LevelStore& store);

    // A test of `level` begins; the window starts the game next. From a cell
    // the game plays a copy of the set with the level's start moved there (the
    // old start cell is empty ground, as the game leaves it). A recorded test
    // starts from the generator's state as it is now, and its replay says so.
    void Begin(int level, std::optional<MapCell> from = std::nullopt, bool record = false);
    bool Running() const { return running_; }
    int Level() const { return level_; }
    bool Recording() const { return solution_.has_value(); }

    // A tick the test played, with its input: true once the test is over and
    // the game should be left.
    bool Played(const TickInput& input, const TickReport& report);
    // The game has been left: it plays the set being edited again. A recorded
    // test that finished its level gives its solution's replay.
    std::optional<std::string> End();

private:
    Game& game_;
    const LevelStore& store_;
    bool running_ = false;
    int level_ = 0;
    std::optional<LevelSet> movedStart_;      // what a test from a cell plays
    std::optional<ReplayRecorder> solution_;  // a recorded test's ticks so far
    bool finished_ = false;                   // … and it has finished the level
};

}  // namespace ozzle
