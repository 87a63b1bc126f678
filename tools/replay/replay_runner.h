// Plays a replay script on a level set without a window, as the game would
// play it with the same keys held at the same ticks.
#pragma once

#include "replay_file.h"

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
