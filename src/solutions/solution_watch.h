// "Watch Solution": a level's solution from its level file's NAME.solutions,
// made ready for the replay viewer, but only one that verifies (the level is
// as it was recorded on, and the solution still brings the hero into the
// exit). It is watched as any replay is, with its own high-score table, so
// watching it changes no progress and no score of the player's.
#pragma once

#include "replay/replay_file.h"
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"
#include "world/level_set.h"

#include <cstdint>
#include <optional>

namespace ozzle {

struct SolutionToWatch {
    SolutionVerdict verdict = SolutionVerdict::Missing;
    // When verified: the replay to watch, and the tick its hero enters the exit.
    std::optional<ReplayScript> script;
    std::uint64_t exitTick = 0;
};

// Level n (1..10) of `levels`, with the solutions read beside its level file.
SolutionToWatch SolutionToWatchFor(const LevelSet& levels, int n, const LevelSolutions& solutions);

}  // namespace ozzle
