// The designer's level checks, each on a small garden. Where a check predicts
// what the game will do (the time, the first tick), the game itself is run on
// the same garden and must agree.
#include "world/level_checks.h"

#include "garden_fixture.h"
#include "world/level_file.h"
#include "world/level_store.h"
#include "world/walk_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>

namespace ozzle {

void PrintTo(const LevelFinding& finding, std::ostream* out)
{
    *out << static_cast<int>(finding.kind) << " " << finding.message;
}

namespace {

using testing::Garden;
using testing::GardenOptions;

// Level A drawn from rows of glyphs; the rest of the map is rock.
LevelRecord Level(const std::vector<std::string>& rows, std::int32_t time = 300)
{
    LevelRecord level;
    level.Map = MapFromRows(rows, tcRock).value();
    level.Time = time;
    level.Bonus = 100;
    return level;
}

struct Expected {
    FindingKind kind;
    std::optional<MapCell> cell;
    const char* says;  // part of the message
};

struct CheckCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Expected> findings;  // all of them, in order
};

std::string CaseName(const ::testing::TestParamInfo<CheckCase>& test) { return test.param.name; }

class LevelChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LevelChecks, FindsExactlyTheseFaults)
{
    const CheckCase& c = GetParam();
    const auto findings = CheckLevel(Level(c.rows));
    ASSERT_EQ(findings.size(), c.findings.size()) << ::testing::PrintToString(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].kind, c.findings[i].kind) << findings[i].message;
        EXPECT_EQ(findings[i].cell, c.findings[i].cell) << findings[i].message;
        EXPECT_NE(findings[i].message.find(c.findings[i].says), std::string::npos) << findings[i].message;
    }
}

using K = FindingKind;
constexpr std::optional<MapCell> kNoCell;

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelChecks,
    ::testing::Values(
        CheckCase{"Fine", {"@:A:D"}, {}},
        CheckCase{"NoHeroStart", {".A.D"}, {{K::NoHeroStart, kNoCell, "has no hero start"}}},
        // The game starts at the last start column by column: the lower one.
        CheckCase{"TwoHeroStarts",
                  {"@AD", "@.."},
                  {{K::ExtraHeroStart, MapCell{0, 0}, "starts the hero at column 0, row 1"}}},
        CheckCase{"NoExitDoor", {"@A.."}, {{K::NoExitDoor, kNoCell, "has no exit door"}}},
        CheckCase{"TwoExitDoors",
                  {"@AD.D"},
                  {{K::ExtraExitDoor, MapCell{4, 0}, "another exit door at column 4, row 0"}}},
        CheckCase{"NoApples", {"@.D"}, {{K::NoApples, kNoCell, "has no apples"}}},
        CheckCase{"AppleWalledIn",
                  {"@.D#A"},
                  {{K::OutOfReach, MapCell{4, 0}, "an apple at column 4, row 0 that the hero cannot reach"}}},
        CheckCase{"WaterStopsEvenBombs",
                  {"@.B.AWA.D"},
                  {{K::OutOfReach, MapCell{6, 0}, "apple at column 6"},
                   {K::OutOfReach, MapCell{8, 0}, "an exit door at column 8, row 0"}}},
        // A bomb can go off beside a wall it can get to, and burn a way through.
        CheckCase{"BombOpensWall", {"@.B.A#A.D"}, {}},
        CheckCase{"ToadstoolIsAWall",
                  {"@A.tA.D"},
                  {{K::OutOfReach, MapCell{4, 0}, "apple"}, {K::OutOfReach, MapCell{6, 0}, "exit door"}}},
        CheckCase{"CratesNutsAndFakeRockLetHimThrough", {"@CA?o.D"}, {}},
        CheckCase{"KeyOpensGate", {"@KAG.AD"}, {}},
        // The only key lies behind the only gate.
        CheckCase{"KeyBehindItsGate",
                  {"@AG.KD"},
                  {{K::OutOfReach, MapCell{4, 0}, "a key at column 4"}, {K::OutOfReach, MapCell{5, 0}, "exit door"}}},
        CheckCase{"TreeWithoutAxe",
                  {"@A.D", "#Y##"},
                  {{K::OutOfReach, MapCell{1, 1}, "an apple tree at column 1, row 1 but no axe"}}},
        CheckCase{"TreeWithAxe", {"@7A.D", "#Y###"}, {}},
        CheckCase{"SnapperNeedsSword",
                  {"@A.D", "#J##", "#A##"},
                  {{K::OutOfReach, MapCell{1, 2}, "apple at column 1, row 2"}}},
        CheckCase{"SwordCutsSnappers", {"@/A.D", "#J###", "#A###"}, {}},
        CheckCase{"FlowerOpensOnlyWithButterflies",
                  {"@A.D", "#F##", "#A##"},
                  {{K::OutOfReach, MapCell{1, 2}, "apple at column 1, row 2"}}},
        CheckCase{"GateWithoutKey",
                  {"@A.D", "#G##"},
                  {{K::GateWithoutKey, MapCell{1, 1}, "has a gate at column 1, row 1 but no key"}}},
        CheckCase{"KeyWithoutGate",
                  {"@AK.D"},
                  {{K::KeyWithoutGate, MapCell{2, 0}, "has a key at column 2, row 0 but no gate"}}}),
    CaseName);

// Where the hero would die at the first tick without moving a step.
struct StartCase {
    const char* name;
    std::vector<std::string> rows;
    std::optional<MapCell> danger;  // the finding's cell, if any
    const char* says;
};

class DangerAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(DangerAtStart, AgreesWithTheGame)
{
    const StartCase& c = GetParam();
    std::vector<LevelFinding> dangers;
    for (const LevelFinding& finding : CheckLevel(Level(c.rows)))
        if (finding.kind == K::DangerAtStart) dangers.push_back(finding);
    if (c.danger) {
        ASSERT_EQ(dangers.size(), 1u) << ::testing::PrintToString(dangers);
        EXPECT_EQ(dangers[0].cell, c.danger);
        EXPECT_NE(dangers[0].message.find(c.says), std::string::npos) << dangers[0].message;
    } else {
        EXPECT_TRUE(dangers.empty()) << ::testing::PrintToString(dangers);
    }

    // The game: a hero who stands still is dead within the first few ticks or not at all.
    Garden garden(c.rows);
    garden.Tick(testing::kNoKeys, 4);
    EXPECT_EQ(garden.vars().Dying, c.danger.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DangerAtStart,
    ::testing::Values(
        StartCase{"Nothing", {"@.A.D"}, {}, ""},
        StartCase{"MonsterBeside", {"@M.", "A.D"}, MapCell{1, 0}, "a monster at column 1, row 0 that gets into"},
        StartCase{"MonsterBelow", {"@A.D", "M..."}, MapCell{0, 1}, "monster"},
        StartCase{"MonsterUnderANut", {"#o#", "@M.", "A.D"}, {}, ""},
        StartCase{"ButterflyHeadingIn", {"@{.", "A.D"}, MapCell{1, 0}, "a butterfly"},
        StartCase{"ButterflyHeadingAway", {"@}.", "A.D"}, {}, ""},
        StartCase{"SnailCrawlingIn", {"@<.", "#AD"}, MapCell{1, 0}, "a snail"},
        StartCase{"SnailTurnsAtTheDrop", {"@<.", ".AD"}, {}, ""},
        StartCase{"SnailFallsIn", {"<#", "@A", "#D"}, MapCell{0, 0}, "snail"},
        StartCase{"NutDrops", {"o##", ".##", "@AD"}, MapCell{0, 0}, "a nut at column 0, row 0 that falls onto"},
        StartCase{"EggRollsOffAnApple", {".0#", ".A#", "@.D"}, MapCell{1, 0}, "an egg"},
        StartCase{"NutRestingAboveHimStays", {"#", "o", "@AD"}, {}, ""}),
    [](const ::testing::TestParamInfo<StartCase>& test) { return std::string(test.param.name); });

TEST(DangerAtStartBush, MayGrowIntoTheStart)
{
    const auto findings = CheckLevel(Level({"@&", "A.D"}));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, K::DangerAtStart);
    EXPECT_EQ(findings[0].cell, (MapCell{1, 0}));
    EXPECT_NE(findings[0].message.find("a bush at column 1, row 0 that may grow"), std::string::npos);
}

// A straight corridor: 21 steps to the apple, 2 more into the door, so the
// last step begins at tick 4 × 22 + 1 = 89. Time 5 lasts until tick 90, time 4
// only until tick 75. The game, holding Right, must agree.
TEST(TimeCheck, StraightCorridorAgreesWithTheGame)
{
    const std::vector<std::string> corridor = {"@....................A.D"};
    for (const std::int32_t time : {4, 5}) {
        const auto findings = CheckLevel(Level(corridor, time));
        const bool warned = !findings.empty();
        if (warned) {
            EXPECT_EQ(findings[0].kind, K::TimeTooShort);
            EXPECT_NE(findings[0].message.find("has time 4: the hero dies before he can finish"), std::string::npos)
                << findings[0].message;
            EXPECT_NE(findings[0].message.find("at least 23 steps, time 5"), std::string::npos) << findings[0].message;
        }
        EXPECT_EQ(warned, time == 4);

        Garden garden(corridor, GardenOptions{.time = time});
        for (int tick = 0; tick < 120 && !garden.vars().LevelDone && !garden.vars().Dying; ++tick)
            garden.Tick(testing::kRight);
        EXPECT_EQ(garden.vars().LevelDone, time == 5) << "time " << time;
    }
}

// Apples at both ends of a row, the door below near the left one: the best
// walk takes the right apple first (10 steps), crosses to the left one (20)
// and comes back to the door (10). Going left first would take 42.
TEST(TimeCheck, FindsTheBestOrderOfApples)
{
    const std::vector<std::string> rows = {"A.........@.........A", "#########D###########"};
    const LevelMap map = Level(rows).Map;
    const MapCell start = GameStartCell(map).value();
    EXPECT_EQ(ShortestFinishingWalk(map, start, FindHeroReach(map, start)), 40);
    EXPECT_TRUE(CheckLevel(Level(rows, 10)).empty());  // the 40th step begins at tick 157, time 10 lasts to 165
    const auto findings = CheckLevel(Level(rows, 9));  // only to tick 150
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, K::TimeTooShort);
}

// 22 steps: the last begins at tick 85. An hourglass adds up to 30 units but
// never lifts the time above the level's allowance: with time 4 it may give 4
// back (to tick 135), with time 2 only 2 (to tick 75), with time 0 nothing.
TEST(TimeCheck, HourglassesGiveBackNoMoreThanTheAllowance)
{
    const std::vector<std::string> rows = {"@..8................A.D"};
    EXPECT_TRUE(CheckLevel(Level(rows, 4)).empty());
    for (const std::int32_t time : {2, 0}) {
        const auto findings = CheckLevel(Level(rows, time));
        ASSERT_EQ(findings.size(), 1u) << time;
        EXPECT_NE(findings[0].message.find("has time " + std::to_string(time) + ":"), std::string::npos);
        EXPECT_NE(findings[0].message.find("counting every hourglass"), std::string::npos) << findings[0].message;

        Garden garden(rows, GardenOptions{.time = time});
        for (int tick = 0; tick < 120 && !garden.vars().LevelDone && !garden.vars().Dying; ++tick)
            garden.Tick(testing::kRight);
        EXPECT_TRUE(garden.vars().Dying) << "time " << time;
    }
}

// The bound must never exceed the best walk, or a level that can be done in
// time would be reported. Random places on a grid, against every order.
TEST(PathLowerBound, NeverAboveTheBestWalk)
{
    std::mt19937 random(16);
    int exact = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const std::size_t n = 2 + random() % 7;
        std::vector<MapCell> places(n);
        for (MapCell& place : places) place = {static_cast<int>(random() % 12), static_cast<int>(random() % 12)};
        std::vector<std::vector<int>> distance(n, std::vector<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                distance[i][j] =
                    std::abs(places[i].column - places[j].column) + std::abs(places[i].row - places[j].row);

        // Every order of the places between the first (0) and the last (n - 1).
        std::vector<std::size_t> middle(n - 2);
        std::iota(middle.begin(), middle.end(), 1);
        int best = std::numeric_limits<int>::max();
        do {
            int length = 0;
            std::size_t here = 0;
            for (std::size_t next : middle) {
                length += distance[here][next];
                here = next;
            }
            best = std::min(best, length + distance[here][n - 1]);
        } while (std::next_permutation(middle.begin(), middle.end()));

        const auto bound = PathLowerBound(distance, 0, n - 1);
        ASSERT_TRUE(bound.has_value());
        EXPECT_LE(*bound, best) << "trial " << trial;
        exact += *bound == best;
    }
    // And it is a useful bound, not a timid one.
    EXPECT_GT(exact, 200);
}

TEST(PathLowerBound, NothingWhenAPlaceCannotBeJoined)
{
    const std::vector<std::vector<int>> distance = {{0, 3, kNoWay}, {3, 0, kNoWay}, {kNoWay, kNoWay, 0}};
    EXPECT_FALSE(PathLowerBound(distance, 0, 2).has_value());
}

TEST(LevelChecksText, NamesTheLevelAndCell)
{
    const auto findings = CheckLevel(Level({"@AK.D"}));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(FindingText(3, findings[0]), "level C has a key at column 2, row 0 but no gate");
}

TEST(LevelChecksDefaultSet, FindNothing)
{
    LevelStore store;
    ASSERT_TRUE(store.LoadLevels(OZZLE_DEFAULT_PBL).Succeeded());
    for (int n = 1; n <= kLevelCount; ++n) {
        for (const LevelFinding& finding : CheckLevel(store.Levels.Level(n))) ADD_FAILURE() << FindingText(n, finding);
    }
}

}  // namespace
}  // namespace ozzle
