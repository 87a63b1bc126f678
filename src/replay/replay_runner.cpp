/*
 * Plays a script once on a fresh game, passes each trace line to the optional sink and keeps only
 * the first checkpoint mismatch.
 */
#include "replay/replay_runner.h"

#include "replay/script_driver.h"

namespace ozzle {

ReplayOutcome RunReplay(const LevelSet& levels, const ReplayScript& script,
                        const std::function<void(const std::string&)>& traceSink)
{
    Game game(levels);
    ScriptDriver driver(script);
    driver.Start(game);
    if (traceSink) traceSink(TraceLine(0, game, {}));

    ReplayOutcome outcome;
    // Later divergences are neither stored nor traced.
    const auto note = [&](std::optional<Divergence> divergence) {
        if (!divergence || outcome.divergence) return;
        outcome.divergence = divergence;
        if (traceSink) traceSink(DivergenceLine(*divergence));
    };
    while (driver.Step(game)) {
        if (traceSink) traceSink(TraceLine(driver.tick(), game, game.report().effects));
        note(driver.CompareCheckpoint(game));
    }
    // The exit is applied after the last tick, before unreached checkpoints are judged against the
    // final grid.
    driver.LeaveWhereTheScriptSays(game);
    note(driver.UnreachedCheckpoint(game));
    outcome.ticks = driver.tick();
    outcome.resultLine = ResultLine(game, outcome.ticks);
    return outcome;
}

}  // namespace ozzle
