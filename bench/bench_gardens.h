// The gardens the core's benchmarks play: the golden replays' (tests/replays/gardens.txt).
#pragma once

#include "world/level_set.h"

namespace ozzle::bench {

// Read once; a missing or damaged file ends the benchmark with its message.
const LevelSet& Gardens();

}  // namespace ozzle::bench
