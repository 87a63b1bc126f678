// Writing a replay: the inputs of the ticks played are gathered into runs and
// written as a version-1 replay file (see replay_file.h), which ParseReplay
// reads back to the same script.
#pragma once

#include "replay/replay_file.h"

#include <string>
#include <string_view>

namespace ozzle {

// Adds one tick's input to the script: to the last run when it is the same
// (and not full), else as a new run. A high-score name becomes the script's
// name, and this tick the one it came with ("named").
void AppendTick(ReplayScript& script, const TickInput& input);

// The replay file's text. `comment` (may hold several lines) is written as
// comment lines under the first line. The name is written without '#' and
// line breaks, which the format cannot hold, and without blanks at its ends.
// Each checkpoint is written after its tick, a run split around it if need
// be; checkpoints at tick 0 or past the last tick are left out (the format
// has no place for them).
std::string WriteReplay(const ReplayScript& script, std::string_view comment = {});

}  // namespace ozzle
