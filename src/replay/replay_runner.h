// Plays a replay script on a level set without a window, as the game would
// play it with the same keys held and commands given at the same ticks: one
// Game::Tick per tick, the name given in the tick after the dialog showed.
#pragma once

#include "replay/replay_file.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ozzle {

struct ReplayOutcome {
    std::string resultLine;
    std::uint64_t ticks = 0;
};

// Runs the script; with a trace sink, each trace line (t=0 after the start,
// then one per tick) is handed to it.
ReplayOutcome RunReplay(const LevelSet& levels, const ReplayScript& script,
                        const std::function<void(const std::string&)>& traceSink = {});

}  // namespace ozzle
