// Practice with rewind: a game played as usual that can be stepped back in
// time, tick by tick or far at once, down to the start of the level it is
// on. It keeps every tick's input and a snapshot of the game every few dozen
// ticks of the current level; going back restores the snapshot at or before
// the tick and plays the kept inputs on a game of its own up to it, so the
// state it hands back is exactly the one the game had then. The recording
// holds the line the player kept: what was stepped back over is cut out, so
// it replays to where the game stands.
#pragma once

#include "game/game.h"
#include "replay/replay_recorder.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ozzle {

class Rewinder {
public:
    static constexpr std::uint64_t kSnapshotEvery = 64;  // at the least
    // A very long level keeps its snapshots further apart, at most this many.
    static constexpr std::size_t kMostSnapshots = 512;

    // `started`: a game just started with StartGame on `levels`, which must
    // outlive the rewinder; `levelFileSha256` as for a recording.
    Rewinder(const LevelSet& levels, const Game& started, std::optional<std::string> levelFileSha256);

    // One tick that ran: the input exactly as given to Game::Tick, and the game after it.
    void Tick(const TickInput& input, const Game& after);

    // The ticks of the line kept.
    std::uint64_t Ticks() const { return recorder_.Ticks(); }
    // The tick the current level began after: no rewind goes further back.
    std::uint64_t LevelStart() const { return levelStart_; }

    // The game's whole state after `tick` ticks of the line kept (held to
    // LevelStart()..Ticks()). Plays at most SnapshotEvery() - 1 ticks.
    GameSnapshot StateAt(std::uint64_t tick);
    // Goes back to `tick` (held as StateAt holds it): the ticks after it are
    // cut from the line kept. The state there, for the game to Restore.
    GameSnapshot RewindTo(std::uint64_t tick);

    // The game was left between ticks: the recording says so ("exit").
    void Left() { recorder_.Left(); }

    // The line kept, as a recording: played from the start, it ends in the
    // state the game stands in now.
    ReplayScript Script() const { return recorder_.Script(); }
    std::string Text(std::string_view comment = {}) const { return recorder_.Text(comment); }

    std::uint64_t SnapshotEvery() const { return every_; }

private:
    std::uint64_t Hold(std::uint64_t tick) const;
    void NewLevel(const Game& game);

    Game scratch_;  // where the kept inputs are played again, silently
    ReplayRecorder recorder_;
    int level_ = 0;
    std::uint64_t levelStart_ = 0;
    std::uint64_t every_ = kSnapshotEvery;
    std::vector<GameSnapshot> snapshots_;  // snapshots_[k]: after levelStart_ + k * every_ ticks
    std::vector<std::uint8_t> inputs_;     // inputs_[i]: tick levelStart_ + i + 1, packed
    std::map<std::uint64_t, std::string> names_;  // the high-score name's tick and text
};

}  // namespace ozzle
