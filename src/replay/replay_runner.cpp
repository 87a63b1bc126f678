#include "replay/replay_runner.h"

#include "replay/script_driver.h"

#include <vector>

namespace ozzle {
namespace {

// Keeps the sound effects a tick asked for, for its trace line.
class TickRecorder : public GameEvents {
public:
    void PlayEffect(Sound effect) override { effects.push_back(effect); }

    std::vector<Sound> effects;
};

}  // namespace

ReplayOutcome RunReplay(const LevelSet& levels, const ReplayScript& script,
                        const std::function<void(const std::string&)>& traceSink)
{
    TickRecorder recorder;
    Game game(levels, &recorder);
    ScriptDriver driver(script);
    driver.Start(game);
    if (traceSink) traceSink(TraceLine(0, game, recorder.effects));

    ReplayOutcome outcome;
    const auto note = [&](std::optional<Divergence> divergence) {
        if (!divergence || outcome.divergence) return;
        outcome.divergence = divergence;
        if (traceSink) traceSink(DivergenceLine(*divergence));
    };
    for (;;) {
        recorder.effects.clear();
        if (!driver.Step(game)) break;
        if (traceSink) traceSink(TraceLine(driver.tick(), game, recorder.effects));
        note(driver.CompareCheckpoint(game));
    }
    driver.LeaveWhereTheScriptSays(game);
    note(driver.UnreachedCheckpoint(game));
    outcome.ticks = driver.tick();
    outcome.resultLine = ResultLine(game, outcome.ticks);
    return outcome;
}

}  // namespace ozzle
