// Feeds a replay script to a game tick by tick, exactly as ozzle-replay plays
// it: the runner, the seekable player and the tests all go through here, so
// they cannot disagree about when the name comes or where the game is left.
#pragma once

#include "replay/replay_file.h"
#include "replay/trace.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace ozzle {

class ScriptDriver {
public:
    // Where the driver stands in the script: enough, with a GameSnapshot, to
    // go on from any tick.
    struct Position {
        std::size_t run = 0;          // the run the next tick comes from
        std::uint32_t inRun = 0;      // ticks of that run played
        std::uint64_t tick = 0;       // ticks played
        bool nameDue = false;         // the last tick showed the dialog (files without "named")
        std::size_t checkpoint = 0;   // the first checkpoint not yet compared

        bool operator==(const Position&) const = default;
    };

    // The script must outlive the driver.
    explicit ScriptDriver(const ReplayScript& script);

    // Sets the game up as the script starts it: the replay's high-score table,
    // the generator, StartGame.
    void Start(Game& game);

    // Plays the next tick: its input, and the name when it is due. False when
    // the script or the game has ended (then nothing is done).
    bool Step(Game& game);
    // After the start or a Step: leaves the game when the script says "exit"
    // and this was its last tick (the trace shows the tick's state before).
    void LeaveWhereTheScriptSays(Game& game) const;

    // After a Step: the checkpoint at this tick, when the game's grid does not
    // match it.
    std::optional<Divergence> CompareCheckpoint(const Game& game);
    // Once Step has returned false: the first checkpoint the game never reached
    // (it ended sooner than when it was recorded), against its final grid.
    std::optional<Divergence> UnreachedCheckpoint(const Game& game) const;

    // The tick the name was given with so far (0: not yet).
    std::uint64_t nameGivenAt() const { return nameGivenAt_; }

    const Position& position() const { return position_; }
    void SetPosition(const Position& position) { position_ = position; }
    std::uint64_t tick() const { return position_.tick; }

private:
    const ReplayScript& script_;
    std::uint64_t totalTicks_;
    Position position_;
    std::uint64_t nameGivenAt_ = 0;
};

}  // namespace ozzle
