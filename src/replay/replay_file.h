// The replay file, version 1: a header (level, generator state, high-score
// table, player name, fingerprint of the level file), the keys held as runs of
// ticks, and checkpoints that say what the garden looked like along the way.
//
//   ozzle-replay 1
//   level 3              level to start at, 1..10 (required)
//   rng 0                the generator's state at the start; default 0
//   tenth 100            the high-score table's tenth score at the start (a
//                        score must beat it to get in); default 100, the
//                        table of a first run
//   name Shy One         name given in the high-score dialog; default "Shy One"
//   named 1234           the name came with tick 1234; 0: it never came
//   set 4f2a…            SHA-256 of the level file it was made on (optional)
//   40 R                 <count 1..100000000> <keys>: "-" or any of R L U D S K P
//   = 0123456789abcdef   checkpoint: the grid hash after all the ticks so far
//   exit                 the game was left here (Exit Game)
//
// Ticks count from 1: tick n is the n-th tick played. R L U D S are the keys
// held at the tick (right, left, up, down, Space); K is the Suicide command and
// P a pause (the paused picture's contact test), both given just before the
// tick (see TickInput). Without a "named" line the name is given with the tick
// after the one that first shows the high-score dialog (files from before the
// game recorded it).
//
// A checkpoint (16 hex digits, as the trace prints the grid hash) may follow
// any tick line, at most one per tick. Each costs a hash of the whole grid
// when played, so a file holds at most one for every 100 ticks before it and
// 100 more besides (RoomForCheckpoint); one past that is refused as malformed.
// A recorder writes one every 100 ticks, one where a replay was taken over and
// one after the last tick. "exit" says the game was left after the last tick;
// only blank lines and comments may follow it.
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

// The grid hash (GridHash, trace.h) after `tick` ticks.
struct Checkpoint {
    std::uint64_t tick = 0;
    std::uint64_t gridHash = 0;

    bool operator==(const Checkpoint&) const = default;
};

// Whether a checkpoint after `tick` ticks may join `checkpointsSoFar` earlier
// ones: at most one for every kTicksPerCheckpoint ticks, and kSpareCheckpoints more.
inline constexpr std::uint64_t kTicksPerCheckpoint = 100;
inline constexpr std::uint64_t kSpareCheckpoints = 100;
constexpr bool RoomForCheckpoint(std::uint64_t checkpointsSoFar, std::uint64_t tick)
{
    return checkpointsSoFar < kSpareCheckpoints + tick / kTicksPerCheckpoint;
}

// The high-score table's tenth score in a file without "tenth".
inline constexpr std::int32_t kDefaultTenthScore = 100;

struct ReplayScript {
    int level = 0;
    std::uint32_t rng = 0;
    std::string name{};                   // empty: "Shy One"
    std::optional<std::string> levelFileSha256{};  // lower-case hex
    std::vector<TickRun> runs{};
    std::optional<std::int32_t> tenthScore{};  // "tenth"; empty: kDefaultTenthScore
    std::optional<std::uint64_t> nameTick{};   // "named"; empty: after the dialog first shows; 0: never
    std::vector<Checkpoint> checkpoints{};     // ascending ticks, none past the last tick
    bool exited = false;                     // "exit": left after the last tick

    bool operator==(const ReplayScript&) const = default;
};

// How many ticks the runs hold.
std::uint64_t TickCount(const ReplayScript& script);

// Keeps the first `ticks` ticks of the runs and the checkpoints up to there;
// the script no longer says "exit". The name is the caller's to judge.
void CutScript(ReplayScript& script, std::uint64_t ticks);

// The high-score table a replay is played with: the first run's, raised so
// that its tenth score is the script's.
HighScoreTable HighScoresFor(const ReplayScript& script);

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
