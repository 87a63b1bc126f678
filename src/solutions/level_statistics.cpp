/*
 * Counts a level's tiles into LevelStatistics and turns them, with a solution check, into the
 * lines of text a designer reads. StatisticsOf tallies every map cell by its code and sums the
 * codes that make up each kind of item or creature. It then uses the hero's reach from the game's
 * start cell to find which apples and apple trees can be got at, and how long the shortest
 * finishing walk takes. StatisticsLines builds six lines in a fixed order from those figures, the
 * level record and the solution's verdict, each through a small helper in the anonymous namespace.
 */
#include "solutions/level_statistics.h"

#include "world/hero_reach.h"
#include "world/level_checks.h"
#include "world/tiles.h"
#include "world/windows1252.h"

#include <algorithm>

namespace ozzle {
namespace {

// Game ticks per unit of the level's time counter: tick 870 means 58 units used (870 / 15, rounded
// down).
constexpr int kTicksPerTimeUnit = 15;

// "3 monsters", "1 snail"; nothing for none.
void Count(std::vector<std::string>& parts, int count, const char* one, const char* many)
{
    // A zero or negative count adds no part, so Joined can report `none` when no kind of creature
    // is present.
    if (count > 0) parts.push_back(std::to_string(count) + " " + (count == 1 ? one : many));
}

// The separator goes only between parts, so {"2 monsters", "1 snail"} gives "2 monsters, 1 snail",
// and an empty list gives `none` instead.
std::string Joined(const std::vector<std::string>& parts, const std::string& none, const std::string& between = ", ")
{
    if (parts.empty()) return none;
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

std::string ApplesLine(const LevelStatistics& s)
{
    // Each apple tree counts as one more to take beside each placed apple: 5 apples and 1 tree
    // give 6 to take.
    const int toTake = s.apples + s.appleTrees;
    std::string line = "Apples: " + std::to_string(s.apples) + " placed";
    if (s.appleTrees > 0) line += " and " + std::to_string(s.appleTrees) + " apple tree" + (s.appleTrees == 1 ? "" : "s");
    line += "; " + std::to_string(toTake) + " to take";
    // With nothing to take, the reach of the hero is not mentioned at all.
    if (toTake == 0) return line + ": the exit opens at once";
    if (s.outOfReach == 0) return line + ", all within reach";
    return line + ", " + std::to_string(s.outOfReach) + " out of the hero's reach";
}

std::string TimeLine(const LevelRecord& level, const LevelStatistics& s, const SolutionCheck& solution)
{
    std::string line = "Time: " + std::to_string(level.Time);
    if (s.hourglasses > 0)
        line += " and " + std::to_string(s.hourglasses) + " hourglass" + (s.hourglasses == 1 ? "" : "es");
    if (s.shortestWalkTime) line += "; the shortest walk needs at least " + std::to_string(*s.shortestWalkTime);
    switch (solution.verdict) {
    case SolutionVerdict::Missing: return line + "; no solution";
    case SolutionVerdict::Fails: return line + "; the solution " + SolutionCheckText(solution);
    case SolutionVerdict::Verified:
    case SolutionVerdict::Stale: break;
    }
    // Only a stale solution can get here, since CheckSolution gives Verified only to a play that
    // finishes.
    if (!solution.play.finishes) return line + "; the solution is stale and no longer finishes the level";
    const int used = TimeUsedUntil(solution.play.tick);
    line += std::string("; the ") + (solution.verdict == SolutionVerdict::Stale ? "stale " : "") + "solution uses " +
            std::to_string(used) + " (tick " + std::to_string(solution.play.tick) + ")";
    // With Time 100 and 58 used, 42 are to spare; with Time 50 and 58 used, spare is -8, reported
    // as 8 more than the time.
    const int spare = level.Time - used;
    if (spare >= 0) return line + ": " + std::to_string(spare) + " to spare";
    return line + ", " + std::to_string(-spare) + " more than the time (the hourglasses make up for it)";
}

std::string TilesLine(const LevelStatistics& s)
{
    std::vector<std::string> parts;
    for (const int code : CodesMostFirst(s))
        parts.push_back((IsTileCode(code) ? std::string(TileLabel(code)) : "code " + std::to_string(code)) + " " +
                        std::to_string(s.tiles[static_cast<std::size_t>(code)]));
    return "Tiles: " + Joined(parts, "none", "; ");  // a tile's name may hold a comma
}

}  // namespace

LevelStatistics StatisticsOf(const LevelRecord& level)
{
    LevelStatistics s;
    // Every cell adds one to the count of its code, and a uint8 code always indexes within the 256
    // slots.
    for (const std::uint8_t code : level.Map.cells) ++s.tiles[code];
    const auto count = [&](std::initializer_list<int> codes) {
        int total = 0;
        for (const int code : codes) total += s.tiles[static_cast<std::size_t>(code)];
        return total;
    };
    s.apples = count({tcApple});
    s.appleTrees = count({tcAppleTree});
    s.monsters = count({tcMonster});
    s.snails = count({tcSnailLeft, tcSnailRight});
    s.butterflies = count({tcButterflyUp, tcButterflyRight, tcButterflyDown, tcButterflyLeft});
    s.eggs = count({tcEgg, tcEggCracked});
    s.keys = count({tcKey});
    s.gates = count({tcGate});
    s.hourglasses = count({tcHourglass});

    // Without a start cell nothing can be reached: every apple and apple tree counts as out of
    // reach, and shortestWalkTime stays empty.
    const std::optional<MapCell> start = GameStartCell(level.Map);
    if (!start) {
        s.outOfReach = s.apples + s.appleTrees;
        return s;
    }
    const HeroReach reach = FindHeroReach(level.Map, *start);
    for (std::size_t i = 0; i < kMapCells; ++i)
        if ((level.Map.cells[i] == tcApple || level.Map.cells[i] == tcAppleTree) && !reach.reached[i]) ++s.outOfReach;
    // When no finishing walk is found, shortestWalkTime stays empty and TimeLine leaves out the
    // shortest walk.
    if (const std::optional<int> steps = ShortestFinishingWalk(level.Map, *start, reach))
        s.shortestWalkTime = TimeForWalk(*steps);
    return s;
}

std::vector<int> CodesMostFirst(const LevelStatistics& s)
{
    std::vector<int> codes;
    // Codes are collected in ascending order, and the stable sort keeps that order among equal
    // counts, so ties read lowest code first.
    for (int code = 0; code < 256; ++code)
        if (s.tiles[static_cast<std::size_t>(code)] > 0) codes.push_back(code);
    std::stable_sort(codes.begin(), codes.end(), [&](int a, int b) {
        return s.tiles[static_cast<std::size_t>(a)] > s.tiles[static_cast<std::size_t>(b)];
    });
    return codes;
}

int TimeUsedUntil(std::uint64_t tick)
{
    return static_cast<int>(tick / kTicksPerTimeUnit);
}

std::vector<std::string> StatisticsLines(int n, const LevelRecord& level, const LevelStatistics& s,
                                         const SolutionCheck& solution)
{
    std::vector<std::string> creatures;
    Count(creatures, s.monsters, "monster", "monsters");
    Count(creatures, s.snails, "snail", "snails");
    Count(creatures, s.butterflies, "butterfly", "butterflies");
    std::string creaturesLine = "Creatures: " + Joined(creatures, "none");
    if (s.eggs > 0) creaturesLine += "; " + std::to_string(s.eggs) + " egg" + (s.eggs == 1 ? "" : "s") + " to hatch";

    // The password is held in Windows-1252 and is converted so that the line is UTF-8; an empty
    // password reads as "no password".
    const std::string password = level.Password.empty() ? "no password" : "password \"" + Utf8FromWindows1252(level.Password) + "\"";
    return {
        std::string("Level ") + LevelLetter(n) + ": " + password + ", time " + std::to_string(level.Time) + ", bonus " +
            std::to_string(level.Bonus),
        ApplesLine(s),
        creaturesLine,
        "Keys " + std::to_string(s.keys) + ", gates " + std::to_string(s.gates),
        TimeLine(level, s, solution),
        TilesLine(s),
    };
}

}  // namespace ozzle
