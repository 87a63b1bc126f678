// Whether a level's recorded solution still finishes it: the replay is played
// on the level as the game would play it, from the level's start, and must
// bring the hero into the open exit without losing a life.
//
// Everything here works on values: the editor may run it on a copy of the set
// in a thread of its own after each change.
#pragma once

#include "solutions/solutions_file.h"
#include "world/level_set.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ozzle {

enum class SolutionVerdict {
    Verified,  // the level is as recorded and the solution finishes it
    Fails,     // the level is as recorded, but the solution does not finish it
    Stale,     // the level has changed since the solution was recorded
    Missing,   // the level has no solution
};

// Why a solution does not finish its level, for the front end to word.
enum class SolutionFailure {
    None,         // it finishes
    Unreadable,   // the replay cannot be read: `figure` is the line, `detail` the reader's words
    WrongLevel,   // the replay starts at level `figure`
    Suicide,      // the Suicide command ended the hero's life
    TimeOut,      // the time ran out
    Died,         // the hero died
    EndsEarly,    // the replay ends with `figure` apples left
};

// What playing a replay on a level showed.
struct SolutionPlay {
    bool finishes = false;
    std::uint64_t tick = 0;  // the tick the hero entered the exit, or where it went wrong
    std::string why;         // when it does not finish: "the hero died", "the time ran out", …
    SolutionFailure failure = SolutionFailure::None;
    int figure = 0;
    std::string detail;
};

struct SolutionCheck {
    SolutionVerdict verdict = SolutionVerdict::Missing;
    SolutionPlay play;  // for all but Missing; a stale solution is played too
};

class Game;

// Sees the game after each tick of a solution being played.
using SolutionWatcher = std::function<void(const Game& game, std::uint64_t tick)>;

// Plays a replay text on level n (1..10) of the set. With rng given, the
// generator starts from that state instead of the replay's own.
SolutionPlay PlaySolution(const LevelSet& set, int n, const std::string& replay,
                          std::optional<std::uint32_t> rng = std::nullopt, const SolutionWatcher& watch = {});

// The verdict on level n's solution (which may be missing).
SolutionCheck CheckSolution(const LevelSet& set, int n, const std::optional<LevelSolution>& solution,
                            std::optional<std::uint32_t> rng = std::nullopt);

// "verified: the hero reaches the exit at tick 870", "fails at tick 312: the
// hero died", "stale: …", "missing".
std::string SolutionCheckText(const SolutionCheck& check);

// The solution to keep for level n after a game recorded as `replay` has
// finished it: the replay with the level's fingerprint.
LevelSolution SolutionFor(const LevelRecord& level, std::string replay);

}  // namespace ozzle
