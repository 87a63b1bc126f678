/*
 * Drives a game from a replay script one tick at a time. Start sets the game up, and Step takes
 * each tick's input from the runs and feeds it to the game. After a step the caller may use
 * LeaveWhereTheScriptSays and CompareCheckpoint. All progress is in Position, so SetPosition with
 * a matching game state resumes from any tick.
 */
#include "replay/script_driver.h"

namespace ozzle {

// The script's tick count is taken once, for LeaveWhereTheScriptSays to compare the position
// against.
ScriptDriver::ScriptDriver(const ReplayScript& script) : script_(script), totalTicks_(TickCount(script)) {}

void ScriptDriver::Start(Game& game)
{
    // The table and generator state are set before StartGame, so the game starts with the
    // script's.
    game.highScores() = HighScoresFor(script_);
    game.random().SetState(script_.rng);
    game.StartGame(script_.level);
    position_ = {};
    nameGivenAt_ = 0;
}

void ScriptDriver::LeaveWhereTheScriptSays(Game& game) const
{
    if (script_.exited && position_.tick == totalTicks_ && game.Playing()) game.LeaveGame();
}

bool ScriptDriver::Step(Game& game)
{
    if (!game.Playing()) return false;
    Position& at = position_;
    // Passes over finished runs, including runs with a count of 0.
    while (at.run < script_.runs.size() && at.inRun >= script_.runs[at.run].count) {
        ++at.run;
        at.inRun = 0;
    }
    if (at.run == script_.runs.size()) return false;

    TickInput input = InputOf(script_.runs[at.run]);
    // at.tick now counts this tick, which is the numbering nameTick uses.
    ++at.tick;
    // A recording says when the name came; an older file means the player
    // typed it right after the dialog showed.
    if (script_.nameTick ? *script_.nameTick == at.tick : at.nameDue) {
        input.highScoreName = script_.name;
        if (nameGivenAt_ == 0) nameGivenAt_ = at.tick;
    }
    // Kept for the next tick: without nameTick, the name goes with the tick after the one that
    // asked for the dialog.
    at.nameDue = game.Tick(input).highScoreDialogWanted;
    ++at.inRun;
    return true;
}

std::optional<Divergence> ScriptDriver::CompareCheckpoint(const Game& game)
{
    const auto& checkpoints = script_.checkpoints;
    std::size_t& next = position_.checkpoint;
    while (next < checkpoints.size() && checkpoints[next].tick < position_.tick) ++next;
    if (next == checkpoints.size() || checkpoints[next].tick != position_.tick) return std::nullopt;
    // next++ marks the checkpoint as compared whether it matches or not.
    const std::uint64_t want = checkpoints[next++].gridHash;
    const std::uint64_t got = GridHash(game.grid());
    if (want == got) return std::nullopt;
    return Divergence{position_.tick, want, got};
}

std::optional<Divergence> ScriptDriver::UnreachedCheckpoint(const Game& game) const
{
    // The first checkpoint past where the script stopped, hashed against the grid as it ended.
    for (const Checkpoint& checkpoint : script_.checkpoints)
        if (checkpoint.tick > position_.tick) return Divergence{checkpoint.tick, checkpoint.gridHash, GridHash(game.grid())};
    return std::nullopt;
}

}  // namespace ozzle
