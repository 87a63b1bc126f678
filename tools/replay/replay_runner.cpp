#include "replay_runner.h"

#include "trace.h"

#include <vector>

namespace ozzle {
namespace {

// Keeps what a tick asked of the front end that a replay cares about.
class TickRecorder : public GameEvents {
public:
    void PlayEffect(int number) override { effects.push_back(number); }
    void HighScoreDialogWanted() override { dialogWanted = true; }

    void BeginTick()
    {
        effects.clear();
        dialogWanted = false;
    }

    std::vector<int> effects;
    bool dialogWanted = false;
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
    for (const TickRun& run : script.runs) {
        for (std::uint32_t i = 0; i < run.count && game.mode() == Mode::Game; ++i) {
            recorder.BeginTick();
            if (run.suicide) game.Suicide1Click();
            game.MainGame(run.keys);
            ++ticks;
            if (traceSink) traceSink(TraceLine(ticks, game, recorder.effects));
            // The player types the name into the dialog right after it shows.
            if (recorder.dialogWanted) game.ConfirmHighScoreName(script.name);
        }
        if (game.mode() != Mode::Game) break;
    }
    return {ResultLine(game, ticks), ticks};
}

}  // namespace ozzle
