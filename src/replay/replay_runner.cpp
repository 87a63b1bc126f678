#include "replay/replay_runner.h"

#include "replay/trace.h"

#include <vector>

namespace ozzle {
namespace {

// Keeps the sound effects a tick asked for, for its trace line.
class TickRecorder : public GameEvents {
public:
    void PlayEffect(Sound effect) override { effects.push_back(SoundNumber(effect)); }

    std::vector<int> effects;
};

}  // namespace

ReplayOutcome RunReplay(const LevelSet& levels, const ReplayScript& script,
                        const std::function<void(const std::string&)>& traceSink)
{
    TickRecorder recorder;
    Game game(levels, &recorder);
    game.highScores().ResetHighScores();
    game.random().SetState(script.rng);
    game.StartGame(script.level);
    if (traceSink) traceSink(TraceLine(0, game, recorder.effects));

    std::uint64_t ticks = 0;
    bool nameDue = false;
    for (const TickRun& run : script.runs) {
        for (std::uint32_t i = 0; i < run.count && game.Playing(); ++i) {
            recorder.effects.clear();
            TickInput input = InputOf(run);
            // The player types the name into the dialog right after it shows.
            if (nameDue) input.highScoreName = script.name;
            nameDue = game.Tick(input).highScoreDialogWanted;
            ++ticks;
            if (traceSink) traceSink(TraceLine(ticks, game, recorder.effects));
        }
        if (!game.Playing()) break;
    }
    return {ResultLine(game, ticks), ticks};
}

}  // namespace ozzle
