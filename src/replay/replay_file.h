// The replay file, version 1: a header (level, generator state, player name,
// fingerprint of the level file) and the keys held, as runs of ticks.
//
//   ozzle-replay 1
//   level 3              level to start at, 1..10 (required)
//   rng 0                the generator's state at the start; default 0
//   name Shy One         name given in the high-score dialog; default "Shy One"
//   set 4f2a…            SHA-256 of the level file it was made on (optional)
//   40 R                 <count 1..100000000> <keys>: "-" or any of R L U D S K P
//
// R L U D S are the keys held at the tick (right, left, up, down, Space); K is
// the Suicide command and P a pause (the paused picture's contact test), both
// given just before the tick (see TickInput). The name is given right after
// the tick that first shows the high-score dialog.
//
// Blank lines and comments (from '#' to the end of the line) are ignored;
// header lines come before the first tick line. A line holds at most 4096
// characters before its comment, a file at most 64 MB.
#pragma once

#include "game/game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozzle {

inline constexpr std::uint32_t kMaxRunLength = 100000000;

struct TickRun {
    std::uint32_t count = 0;
    HeldKeys keys;
    bool suicide = false;  // K: the Suicide command comes just before each of these ticks
    bool paused = false;   // P: the game was paused just before each of these ticks

    bool operator==(const TickRun&) const = default;
};

// One tick of the run as the game receives it (without the name, which the
// runner adds after the dialog has shown).
TickInput InputOf(const TickRun& run);

struct ReplayScript {
    int level = 0;
    std::uint32_t rng = 0;
    std::string name;                     // empty: "Shy One"
    std::optional<std::string> levelFileSha256;  // lower-case hex
    std::vector<TickRun> runs;

    bool operator==(const ReplayScript&) const = default;
};

struct ReplayParseError {
    int line = 0;  // 1-based; 0 when it concerns the whole file
    std::string what;
};

struct ParsedReplay {
    std::optional<ReplayScript> script;
    ReplayParseError error;  // when script is empty
};

// The most a line may hold before its comment.
inline constexpr std::size_t kMaxReplayLineBytes = 4096;

ParsedReplay ParseReplay(std::string_view text);
// Reads and parses a replay file: a regular file of at most 64 MB (the
// failure to read it is an error at line 0).
ParsedReplay ReadReplayFile(const std::string& path);

}  // namespace ozzle
