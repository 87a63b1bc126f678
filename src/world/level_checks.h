// The designer's checks of one level: faults that make it unplayable or unfair,
// found from its map, time and bonus alone. The editor lists them ("Check
// Level") and `ozzle-levels check` prints them as warnings; both word them with
// FindingText. A level the game can be finished on in time never gets a time
// finding (see docs/levels.md for how the time is estimated).
#pragma once

#include "world/hero_reach.h"
#include "world/level_set.h"

#include <optional>
#include <string>
#include <vector>

namespace ozzle {

enum class FindingKind {
    NoHeroStart,
    ExtraHeroStart,     // at a start cell the game does not use
    NoExitDoor,
    ExtraExitDoor,      // at each door after the first, row by row
    NoApples,
    OutOfReach,         // an apple, apple tree, key or exit door the hero cannot get to
    GateWithoutKey,     // at each gate of a level without keys
    KeyWithoutGate,     // at each key of a level without gates
    TimeTooShort,
    DangerAtStart,      // at a creature or falling thing that gets the hero at the first tick
};

// Which sentence a finding of kinds OutOfReach and DangerAtStart is.
enum class FindingDetail {
    None,
    NoAxe,           // an apple tree out of reach while no axe is in reach either
    GrowsIntoStart,  // a bush beside the start
    MovesIntoStart,  // a creature beside the start
    FallsOnHead,     // something that falls or rolls above the start
};

struct LevelFinding {
    FindingKind kind = FindingKind::NoHeroStart;
    std::optional<MapCell> cell;  // where it applies; none for the whole level
    std::string message;          // follows "level X ": "has no hero start"
    // The message's parts, for a front end that words it in another language.
    FindingDetail detail = FindingDetail::None;
    std::optional<MapCell> other;  // the start the game uses (ExtraHeroStart), the first door (ExtraExitDoor)
    int thing = 0;                 // the code at `cell` (OutOfReach, DangerAtStart)
    std::int32_t time = 0;         // TimeTooShort: the level's time, the walk's steps and the time it needs
    int steps = 0;
    int neededTime = 0;
    bool hourglasses = false;  // the walk counts the level's hourglasses
};

// Every finding for a level, in the order of the kinds above.
std::vector<LevelFinding> CheckLevel(const LevelRecord& level);

// "level B has no hero start"; n is 1..10.
std::string FindingText(int n, const LevelFinding& finding);

// "column 3, row 4", as the messages name cells.
std::string CellText(MapCell cell);

// "a monster", "an apple": how the messages name the thing a code is.
std::string ThingText(int code);

// Ticks from the start of a level until the hero, walking `steps` steps without
// a pause, begins the last one (a step takes 4 ticks; the first begins at tick 1).
int TicksToBeginStep(int steps);
// The least time allowance (without hourglasses) in which a walk of `steps`
// steps can be finished: the fewest units whose last tick is late enough.
int TimeForWalk(int steps);
// The last tick at which a level with this time allowance (and hourglasses, each
// worth up to 30 units but never more than the allowance) can still be finished
// before the hero dies of it.
int LastTickInTime(std::int32_t time, int hourglasses);

}  // namespace ozzle
