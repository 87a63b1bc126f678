// The letters of a replay's tick lines, in the order the writer puts them:
// the keys held, then the commands given just before the tick.
#pragma once

#include "replay/replay_file.h"

namespace ozzle {

struct KeyLetter {
    char letter;
    bool HeldKeys::*key;     // null for K and P, which are commands
    bool TickRun::*command;  // null for the keys
};

inline constexpr KeyLetter kKeyLetters[] = {
    {'R', &HeldKeys::right, nullptr}, {'L', &HeldKeys::left, nullptr},  {'U', &HeldKeys::up, nullptr},
    {'D', &HeldKeys::down, nullptr},  {'S', &HeldKeys::space, nullptr}, {'K', nullptr, &TickRun::suicide},
    {'P', nullptr, &TickRun::paused},
};

}  // namespace ozzle
