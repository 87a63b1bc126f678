// Plays a replay script on a level set without a window, as the game would
// play it with the same keys held and commands given at the same ticks: one
// Game::Tick per tick, the name given with the tick the script names (or, in
// older files, the tick after the dialog showed), the game left where the
// script says "exit". Each checkpoint is compared with the game's grid.
#pragma once

#include "replay/replay_file.h"
#include "replay/trace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ozzle {

struct ReplayOutcome {
    std::string resultLine;
    std::uint64_t ticks = 0;
    // The first checkpoint that did not match; the run goes on after it.
    std::optional<Divergence> divergence;
};

// Runs the script; with a trace sink, each trace line (t=0 after the start,
// then one per tick) is handed to it, and the divergence line (DivergenceLine)
// right after the trace line of the tick it concerns. A checkpoint the game
// never reached (it ended sooner) diverges after the last trace line, against
// the final grid.
ReplayOutcome RunReplay(const LevelSet& levels, const ReplayScript& script,
                        const std::function<void(const std::string&)>& traceSink = {});

}  // namespace ozzle
