// What each level earned in a game, noted tick by tick as it is played: the
// points it added (its bonus included) and how fast it was done, counted in
// ticks from the level's start to the tick the hero entered the open exit
// (the level-end display after it takes as long as the player lets it, so it
// does not count). A level begins at the game's start or in the tick the one
// before it was left; it is finished in the tick the game moves on from it.
#pragma once

#include "game/game.h"

#include <cstdint>
#include <optional>

namespace ozzle {

struct LevelResult {
    int level = 0;            // 1..10
    std::int32_t points = 0;  // the score the level added
    std::uint64_t ticks = 0;  // from its start to the hero entering the exit

    bool operator==(const LevelResult&) const = default;
};

class LevelResults {
public:
    // From a game just started. A game taken over mid-level (`atLevelStart`
    // false) has no start for the level it is on: that one earns no result.
    explicit LevelResults(const Game& game, bool atLevelStart = true);

    // The game after a tick that ran: the level finished in it, if one was.
    std::optional<LevelResult> Tick(const Game& after);

private:
    void Begin(const Game& game);

    int level_ = 0;
    bool counted_ = true;
    std::int32_t startScore_ = 0;
    std::uint64_t ticks_ = 0;       // ticks of the game so far
    std::uint64_t startTick_ = 0;   // the level began after this many
    std::uint64_t exitTick_ = 0;    // the hero entered the exit in this one (0: not yet)
};

}  // namespace ozzle
