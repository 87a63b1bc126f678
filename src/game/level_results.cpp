#include "game/level_results.h"

namespace ozzle {

LevelResults::LevelResults(const Game& game, bool atLevelStart) : counted_(atLevelStart) { Begin(game); }

void LevelResults::Begin(const Game& game)
{
    level_ = game.vars().LevelNo;
    startScore_ = game.vars().Score;
    startTick_ = ticks_;
    exitTick_ = 0;
}

std::optional<LevelResult> LevelResults::Tick(const Game& after)
{
    ++ticks_;
    const GameVariables& v = after.vars();
    if (v.LevelNo == level_) {
        if (v.LevelDone && exitTick_ == 0) exitTick_ = ticks_;
        return std::nullopt;
    }
    // Moved on: the level was done (its bonus is in the score now). With
    // Space held the hero enters the exit and the game moves on in one tick.
    if (exitTick_ == 0) exitTick_ = ticks_;
    std::optional<LevelResult> result;
    if (counted_) result = LevelResult{level_, v.Score - startScore_, exitTick_ - startTick_};
    counted_ = true;
    Begin(after);
    return result;
}

}  // namespace ozzle
