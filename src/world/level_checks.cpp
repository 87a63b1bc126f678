/*
 * Checks one level for faults that make it unplayable or unfair and returns them as LevelFinding
 * records. CheckLevel runs the checks in the order of FindingKind: starts, doors and apples on the
 * bare map, then the game's start cell and, when there is one, the flood-filled reach that drives
 * the out-of-reach and time checks. Key and gate checks read the map alone, and FirstTick replays
 * the first tick around the start. Whole, At and About fill a finding in layers: message, then
 * cell, then thing and detail. The time check compares the tick at which the shortest walk begins
 * its last step with the last tick the allowance lasts.
 */
#include "world/level_checks.h"

#include "world/tiles.h"
#include "world/translatable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ozzle {
namespace {

// The game's clock: a step of the hero takes 4 ticks, a unit of time 15, and
// an hourglass gives back up to 30 units.
constexpr int kTicksPerStep = 4;
constexpr int kTicksPerTimeUnit = 15;
constexpr int kHourglassUnits = 30;

// An open and a closed door both count as the exit, so a level with one of each has two doors.
bool IsDoor(int code) { return code == tcDoorClosed || code == tcDoorOpen; }
bool IsFallingThing(int code) { return code == tcNut || code == tcEgg || code == tcBomb || code == tcBombFalling; }

// Takes a plain function pointer, so only lambdas without captures can be passed. Cells come in
// reading order, which makes the first entry the one the door check treats as the first door.
std::vector<MapCell> CellsHolding(const LevelMap& map, bool (*wanted)(int code))
{
    // Row by row, as a designer reads the map.
    std::vector<MapCell> cells;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column)
            if (wanted(map.at(column, row))) cells.push_back({column, row});
    return cells;
}

// Gives a finding with no cell, for faults of the whole level; At and About build on it.
LevelFinding Whole(FindingKind kind, std::string message)
{
    LevelFinding finding;
    finding.kind = kind;
    finding.message = std::move(message);
    return finding;
}

LevelFinding At(FindingKind kind, MapCell cell, std::string message)
{
    LevelFinding finding = Whole(kind, std::move(message));
    finding.cell = cell;
    return finding;
}

LevelFinding About(FindingKind kind, MapCell cell, int thing, FindingDetail detail, std::string message)
{
    LevelFinding finding = At(kind, cell, std::move(message));
    finding.thing = thing;
    finding.detail = detail;
    return finding;
}

void CheckStartsAndDoors(const LevelMap& map, std::vector<LevelFinding>& findings)
{
    const auto starts = CellsHolding(map, [](int code) { return code == tcHeroStart; });
    const auto start = GameStartCell(map);
    if (!start) findings.push_back(Whole(FindingKind::NoHeroStart, "has no hero start"));
    // The loop dereferences start, so it relies on GameStartCell giving a cell whenever the map
    // holds any start cell. The cell the game uses is skipped, and every other start is reported.
    for (const MapCell& cell : starts) {
        if (cell == *start) continue;
        findings.push_back(At(FindingKind::ExtraHeroStart, cell,
                              "has another hero start at " + CellText(cell) + ": the game starts the hero at " +
                                  CellText(*start) + " and this cell stays a block"));
        // other lets a front end name the used start when it words the finding in another
        // language.
        findings.back().other = *start;
    }

    const auto doors = CellsHolding(map, IsDoor);
    if (doors.empty()) findings.push_back(Whole(FindingKind::NoExitDoor, "has no exit door"));
    // Starting at 1 keeps the first door in reading order as the reference and reports every door
    // after it.
    for (std::size_t i = 1; i < doors.size(); ++i)
    {
        findings.push_back(At(FindingKind::ExtraExitDoor, doors[i],
                              "has another exit door at " + CellText(doors[i]) + " besides the one at " +
                                  CellText(doors[0])));
        findings.back().other = doors[0];
    }

    // One apple or one apple tree anywhere on the map is enough to avoid this finding, whether or
    // not the hero can reach it.
    if (CellsHolding(map, [](int code) { return code == tcApple || code == tcAppleTree; }).empty())
        findings.push_back(Whole(FindingKind::NoApples, "has no apples: the exit opens at once"));
}

void CheckReach(const LevelMap& map, const HeroReach& reach, std::vector<LevelFinding>& findings)
{
    bool axeReached = false;
    // Any reached axe counts, so this pass must see every cell before the tree findings below are
    // chosen.
    for (std::size_t i = 0; i < kMapCells; ++i) axeReached |= reach.reached[i] && map.cells[i] == tcAxe;

    const auto targets = CellsHolding(
        map, [](int code) { return code == tcApple || code == tcAppleTree || code == tcKey || IsDoor(code); });
    for (const MapCell& cell : targets) {
        if (reach.reached[LevelMap::Index(cell.column, cell.row)]) continue;
        const int code = map.at(cell.column, cell.row);
        const std::string what = ThingText(code) + " at " + CellText(cell);
        // An unreached tree while no axe is reached gets the NoAxe sentence. An unreached tree
        // while some axe is reached gets the general sentence, like every other target.
        if (code == tcAppleTree && !axeReached)
            findings.push_back(About(FindingKind::OutOfReach, cell, code, FindingDetail::NoAxe,
                                     "has " + what + " but no axe the hero can reach"));
        else
            findings.push_back(About(FindingKind::OutOfReach, cell, code, FindingDetail::None,
                                     "has " + what + " that the hero cannot reach from the start, even by digging"));
    }
}

// Reports only when one kind is wholly missing. How many keys and gates there are, and whether the
// hero can reach them, is not looked at here.
void CheckKeysAndGates(const LevelMap& map, std::vector<LevelFinding>& findings)
{
    const auto gates = CellsHolding(map, [](int code) { return code == tcGate; });
    const auto keys = CellsHolding(map, [](int code) { return code == tcKey; });
    if (keys.empty())
        for (const MapCell& gate : gates)
            findings.push_back(At(FindingKind::GateWithoutKey, gate, "has a gate at " + CellText(gate) + " but no key"));
    if (gates.empty())
        for (const MapCell& key : keys)
            findings.push_back(At(FindingKind::KeyWithoutGate, key, "has a key at " + CellText(key) + " but no gate"));
}

void CheckTime(const LevelRecord& level, MapCell start, const HeroReach& reach, std::vector<LevelFinding>& findings)
{
    const auto steps = ShortestFinishingWalk(level.Map, start, reach);
    // No walk means no door was reached, which CheckReach already reports. Every hourglass on the
    // map is counted, reached or not, so the bound stays generous.
    if (!steps) return;
    const int hourglasses =
        static_cast<int>(CellsHolding(level.Map, [](int code) { return code == tcHourglass; }).size());
    // The test is inclusive. Example: a walk of 5 steps begins its last step at tick 17. Time 0
    // lasts to tick 15, so it gets a finding with neededTime 1; time 1 lasts to tick 30 and
    // passes.
    if (TicksToBeginStep(*steps) <= LastTickInTime(level.Time, hourglasses)) return;
    const int units = TimeForWalk(*steps);
    std::string message = "has time " + std::to_string(level.Time) +
                          ": the hero dies before he can finish (the shortest walk to every apple and out is at least " +
                          std::to_string(*steps) + " steps, time " + std::to_string(units) +
                          (hourglasses > 0 ? ", counting every hourglass" : "") + ")";
    LevelFinding finding = Whole(FindingKind::TimeTooShort, std::move(message));
    finding.time = level.Time;
    finding.steps = *steps;
    finding.neededTime = units;
    finding.hourglasses = hourglasses > 0;
    findings.push_back(std::move(finding));
}

// What the first tick does to a hero who stands still at the start, read from
// the rules of the passes: a creature beside him that moves into his cell, a
// bush beside him that may grow into it, a nut, egg or bomb that falls or
// rolls into the cell above his head (which kills him).
class FirstTick {
public:
    // Keeps a reference to the map, so the map must outlive the object; CheckLevel uses it only as
    // a temporary.
    FirstTick(const LevelMap& map, MapCell start) : map_(map), start_(start) {}

    void Check(std::vector<LevelFinding>& findings) const
    {
        const int sx = start_.column;
        const int sy = start_.row;
        // Column and row offsets to the four cells beside the start. A bush is tested first, so a
        // bush never goes on to the movement test.
        constexpr std::array<MapCell, 4> kBeside = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        for (const MapCell& side : kBeside) {
            const MapCell cell{sx + side.column, sy + side.row};
            const int code = Code(cell.column, cell.row);
            if (code == tcBush)
                Report(findings, cell, FindingDetail::GrowsIntoStart, "that may grow into the hero's start at any tick");
            else if (MovesIntoStart(cell, code))
                Report(findings, cell, FindingDetail::MovesIntoStart, "that gets into the hero's start at the first tick");
        }
        // The cell two rows straight above the start, then the ones diagonally left and right of
        // it, since a thing there can roll sideways into the cell above the head.
        for (int dx : {0, -1, 1}) {
            const MapCell cell{sx + dx, sy - 2};
            if (FallsAboveStart(cell))
                Report(findings, cell, FindingDetail::FallsOnHead, "that falls onto the hero's head at the first tick");
        }
    }

private:
    // The garden as the level starts: the start is empty ground, outside is border.
    int Code(int column, int row) const
    {
        // Off-map neighbours read as border, so cells near the edges need no bounds checks and
        // map.at only ever gets cells on the map.
        if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return tcBorder;
        if (column == start_.column && row == start_.row) return tcEmpty;
        return map_.at(column, row);
    }
    bool Empty(int column, int row) const { return Code(column, row) == tcEmpty; }

    void Report(std::vector<LevelFinding>& findings, MapCell cell, FindingDetail detail, const std::string& what) const
    {
        const int code = Code(cell.column, cell.row);
        findings.push_back(About(FindingKind::DangerAtStart, cell, code, detail,
                                 "has " + ThingText(code) + " at " + CellText(cell) + " " + what));
    }

    // dx and dy run from the creature to the start. Example: a butterfly at row 5 with the start
    // at row 4 has dy -1, so only tcButterflyUp is reported.
    bool MovesIntoStart(MapCell cell, int code) const
    {
        const int x = cell.column;
        const int y = cell.row;
        const int dx = start_.column - x;
        const int dy = start_.row - y;
        switch (code) {
        case tcMonster:
            // It chases the hero, and he is next to it; only a nut resting on it stops it.
            return Code(x, y - 1) != tcNut;
        case tcButterflyUp: return dy == -1;
        case tcButterflyDown: return dy == 1;
        case tcButterflyLeft: return dx == -1;
        case tcButterflyRight: return dx == 1;
        case tcSnailLeft:
        case tcSnailRight: {
            const int ahead = code == tcSnailLeft ? -1 : 1;
            // On the same row the snail must face the start, and the cell below the start must not
            // be empty, or it would not crawl in. Example: a right-moving snail at column 3 with
            // the start at column 4 of the same row has dx 1.
            if (dy == 0) return dx == ahead && !Empty(x + dx, y + 1);  // crawls on while there is ground
            // dy 1 means the snail sits straight above the start. A snail below or diagonal never
            // gets in.
            if (dy != 1) return false;
            // Above the start it falls, unless it crawls on or pushes a nut first.
            const bool crawls = Empty(x + ahead, y) && !Empty(x + ahead, y + 1);
            const bool pushes = Code(x + ahead, y) == tcNut && Empty(x + 2 * ahead, y) && !Empty(x + ahead, y + 1);
            return !crawls && !pushes;
        }
        default: return false;
        }
    }

    // A resting nut, egg or bomb two rows above the start that drops, or rolls
    // off a round thing, into the cell above the hero's head.
    bool FallsAboveStart(MapCell cell) const
    {
        const int x = cell.column;
        const int y = cell.row;
        if (!IsFallingThing(Code(x, y))) return false;
        const int targetX = start_.column;
        const int targetY = start_.row - 1;
        if (targetY < 0 || !Empty(targetX, targetY)) return false;
        if (x == targetX) return true;
        // Only sideways cases get here. The cell beside the thing on the target's side must be
        // empty, and its cell below is the target itself, which is already known to be empty.
        const TileProperties& below = Tile(Code(x, y + 1)).is;
        if (!Empty(targetX, y)) return false;
        const bool rollsRight = Empty(x + 1, y) && Empty(x + 1, y + 1) && below.rollsRight;
        // A roll to the right is tried first, and a roll to the left only when the right roll is
        // not possible. Example: a nut at column 5, row 2 resting on a thing that rolls right,
        // with the start at column 6, row 4, is reported when column 6, rows 2 and 3, are empty.
        if (targetX == x + 1) return rollsRight;
        return !rollsRight && below.rollsLeft;
    }

    const LevelMap& map_;
    MapCell start_;
};

}  // namespace

std::string CellText(MapCell cell)
{
    return "column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row);
}

// Steps begin at ticks 1, 5, 9 and so on, so 3 steps begin their last step at tick 9. Zero or
// fewer steps give 0.
int TicksToBeginStep(int steps) { return steps <= 0 ? 0 : kTicksPerStep * (steps - 1) + 1; }

int TimeForWalk(int steps)
{
    // Rounds the ticks up to whole units and then takes 1 away, because T units last until tick 15
    // (T + 1). Example: 5 steps give 17 ticks, which round up to 2 units, so the result is 1.
    return (TicksToBeginStep(steps) + kTicksPerTimeUnit - 1) / kTicksPerTimeUnit - 1;
}

// The countdown takes a unit every 15 ticks while any is left, and kills the
// hero at the first count with none left: with T units that is tick 15 (T + 1).
// An hourglass adds at most 30 units and never lifts the time above T, so with
// T of 0 or less it gives nothing.
int LastTickInTime(std::int32_t time, int hourglasses)
{
    // long long keeps 15 × (time + 30 × hourglasses) from overflowing for large times. Negative
    // times give a negative perHourglass, but the units are then forced to 0. Example: time 10
    // with 2 hourglasses gives 10 + 20 = 30 units, so the last tick is 465.
    const long long perHourglass = std::min<long long>(kHourglassUnits, time);
    const long long units = time > 0 ? time + perHourglass * hourglasses : 0;
    const long long tick = kTicksPerTimeUnit * (units + 1);
    // The result is capped at 1,000,000,000 so it fits an int. Any walk the checks compute is far
    // shorter than that.
    return tick > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(tick);
}

std::vector<LevelFinding> CheckLevel(const LevelRecord& level)
{
    std::vector<LevelFinding> findings;
    CheckStartsAndDoors(level.Map, findings);
    const auto start = GameStartCell(level.Map);
    // reach is filled only when there is a start, so every later use of *start is guarded by reach
    // or start.
    const auto reach = start ? std::optional(FindHeroReach(level.Map, *start)) : std::nullopt;
    if (reach) CheckReach(level.Map, *reach, findings);
    CheckKeysAndGates(level.Map, findings);
    if (reach) CheckTime(level, *start, *reach, findings);
    // Runs even when the start is walled off, because danger at the first tick does not depend on
    // reach.
    if (start) FirstTick(level.Map, *start).Check(findings);
    return findings;
}

std::string ThingText(int code)
{
    // QT_TRANSLATE_NOOP only marks a text for translation and yields the English text unchanged.
    // The default branch covers both door codes and any code not listed above.
    switch (code) {
    case tcMonster: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a monster");
    case tcSnailRight:
    case tcSnailLeft: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a snail");
    case tcButterflyUp:
    case tcButterflyRight:
    case tcButterflyDown:
    case tcButterflyLeft: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a butterfly");
    case tcBush: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a bush");
    case tcNut: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a nut");
    case tcEgg: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "an egg");
    case tcBomb:
    case tcBombFalling: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a bomb");
    case tcApple: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "an apple");
    case tcAppleTree: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "an apple tree");
    case tcKey: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a key");
    case tcGate: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "a gate");
    default: return QT_TRANSLATE_NOOP("ozzle::LevelChecks", "an exit door");
    }
}

std::string FindingText(int n, const LevelFinding& finding)
{
    // The level's letter comes from LevelLetter, and the message already begins with the verb, as
    // in "has no exit door".
    return std::string("level ") + LevelLetter(n) + " " + finding.message;
}

}  // namespace ozzle
