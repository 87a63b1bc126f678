// The solutions file beside a level file, and the verdict on each level's
// solution: read and written back unchanged, damage reported by line without
// losing the rest, stale solutions recognised, and every way a solution fails.
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"

#include "world/sha256.h"
#include "world/level_source.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <fstream>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

// Level n's replay on a blank level: one step onto the exit door beside the
// start, which opens at the end of the first tick (there are no apples); the
// hero, standing still on it, is in the open exit at tick 5.
std::string StepIntoTheDoor(int n) { return "ozzle-replay 1\nlevel " + std::to_string(n) + "\n1 R\n4 -\n"; }

LevelSolutions SolvedBlankSet(const LevelSet& set)
{
    LevelSolutions solutions;
    for (int n = 1; n <= kLevelCount; ++n) solutions.Level(n) = SolutionFor(set.Level(n), StepIntoTheDoor(n));
    return solutions;
}

TEST(SolutionsFile, WrittenAndReadBackUnchanged)
{
    const LevelSet set = BlankLevelSet();
    LevelSolutions solutions = SolvedBlankSet(set);
    solutions.Level(4).reset();  // a level without a solution
    solutions.Level(7)->replay = "ozzle-replay 1\n# made by hand\nlevel 7\nrng 99\n\n4 -\n8 R\n";
    const std::string text = WriteSolutions(solutions);
    const ParsedSolutions parsed = ParseSolutions(text);
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front().line << ": " << parsed.problems.front().what;
    EXPECT_EQ(parsed.solutions, solutions);
    EXPECT_EQ(WriteSolutions(parsed.solutions), text);
    EXPECT_EQ(text.find("level D\n"), std::string::npos);
}

TEST(SolutionsFile, SavedSafelyBesideTheLevelFile)
{
    const fs::path dir = fs::temp_directory_path() / ("ozzle-solutions-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = SolutionsPathFor((dir / "garden.PBL").string());
    EXPECT_EQ(path, (dir / "garden.solutions").string());
    EXPECT_EQ(SolutionsPathFor("/x/set"), "/x/set.solutions");

    EXPECT_FALSE(ReadSolutionsFile(path).exists);
    const LevelSolutions first = SolvedBlankSet(BlankLevelSet());
    ASSERT_EQ(SaveSolutionsFile(path, first), "");
    LevelSolutions second = first;
    second.Level(1).reset();
    ASSERT_EQ(SaveSolutionsFile(path, second), "");  // over the old one
    const SolutionsFileRead read = ReadSolutionsFile(path);
    EXPECT_TRUE(read.exists);
    EXPECT_TRUE(read.parsed.problems.empty());
    EXPECT_EQ(read.parsed.solutions, second);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary file left

    // A folder that cannot be written: the error, and no file.
    EXPECT_NE(SaveSolutionsFile((dir / "missing" / "x.solutions").string(), first), "");
    fs::remove_all(dir);
}

// A file too large to be a solutions file is reported as such, never taken
// for an empty one (which a record command would then write back over it).
TEST(SolutionsFile, TooLargeIsAProblemNotAnEmptyFile)
{
    const fs::path path = fs::temp_directory_path() / ("ozzle-solutions-huge-" + std::to_string(::getpid()));
    { std::ofstream create(path); }
    fs::resize_file(path, (64u << 20) + 1);  // holes: no disk used
    const SolutionsFileRead read = ReadSolutionsFile(path.string());
    EXPECT_TRUE(read.exists);
    ASSERT_EQ(read.parsed.problems.size(), 1u);
    EXPECT_EQ(read.parsed.problems[0].what, "is too large for a solutions file");
    fs::remove(path);
}

// One fault put into a sound file; what the reader must say, and that every
// level but the damaged one comes through untouched.
struct Damage {
    const char* name;
    const char* find;     // text of the sound file to replace (its first occurrence)
    const char* replace;
    int line;             // where the problem is reported
    const char* says;
    int damagedLevel;     // this level may differ from the original; 0: none; kAll: nothing is read
};
constexpr int kAll = -1;

class DamagedSolutionsFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSolutionsFile, ReportsTheLineAndLosesNothingElse)
{
    const Damage& damage = GetParam();
    const LevelSolutions sound = SolvedBlankSet(BlankLevelSet());
    std::string text = WriteSolutions(sound);
    const std::size_t at = text.find(damage.find);
    ASSERT_NE(at, std::string::npos) << damage.find;
    text.replace(at, std::string_view(damage.find).size(), damage.replace);

    const ParsedSolutions parsed = ParseSolutions(text);
    ASSERT_FALSE(parsed.problems.empty());
    EXPECT_EQ(parsed.problems.front().line, damage.line) << parsed.problems.front().what;
    EXPECT_NE(parsed.problems.front().what.find(damage.says), std::string::npos) << parsed.problems.front().what;
    for (int n = 1; n <= kLevelCount; ++n) {
        if (damage.damagedLevel == kAll) {
            EXPECT_FALSE(parsed.solutions.Level(n)) << "level " << n;
        } else if (n != damage.damagedLevel) {
            EXPECT_EQ(parsed.solutions.Level(n), sound.Level(n)) << "level " << n;
        }
    }
}

// The sound file: line 1 the header, then for each level "level X",
// "record …", "ozzle-replay 1", "level n", "1 R", "4 -", "end": seven lines a
// level. Level A is lines 2 to 8, level B 9 to 15, level C 16 to 22, level D from 23.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedSolutionsFile,
    ::testing::Values(
        Damage{"NotASolutionsFile", "ozzle-solutions 1", "ozzle-replay 1", 1, "not a solutions file", kAll},
        Damage{"NewerVersion", "ozzle-solutions 1", "ozzle-solutions 2", 1, "version 2", kAll},
        Damage{"RecordNotHex", "level B\nrecord ", "level B\nrecord xyz", 10, "level B's record must be 64 hex digits", 2},
        Damage{"NoRecord", "level B\nrecord ", "level B\nrekord ", 10, "level B needs a line \"record\"", 2},
        Damage{"BadTickLine", "level 3\n1 R", "level 3\n1 Q", 20, "level C's replay:", 3},
        Damage{"ReplayOfAnotherLevel", "level 2\n", "level 5\n", 11, "starts at level 5, not 2", 2},
        Damage{"NoEnd", "4 -\nend\nlevel C", "4 -\nlevel C", 15, "level B's replay has no line \"end\" before the next level",
               2},
        Damage{"LevelTwice", "level C\n", "level B\n", 16, "level B has a solution already", 3},
        Damage{"StrayLine", "end\nlevel D", "end\nhello\nlevel D", 23, "expected \"level A\" to \"level J\", found \"hello\"",
               0}),
    [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

// Loading and saving a file again and again changes it once at most: what
// the reader accepts, damaged or not, is written so that it reads back the
// same. (The solutions fuzzer checks this on every input it makes.)
TEST(SolutionsFile, SavingWhatWasReadIsAFixedPoint)
{
    const std::string sound = WriteSolutions(SolvedBlankSet(BlankLevelSet()));
    const std::string levelB = sound.substr(sound.find("level B\n"), sound.find("level C\n") - sound.find("level B\n"));
    const std::string replayB = levelB.substr(levelB.find("ozzle-replay"));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a block without its record line", "ozzle-solutions 1\nlevel B\n" + replayB},
        {"a record line without its hash", "ozzle-solutions 1\nlevel B\nrecord \n" + replayB},
        {"a replay whose first line looks like a record", "ozzle-solutions 1\nlevel B\nrecord x\nrecord y\nend\n"},
        {"carriage returns piled up", "ozzle-solutions 1\r\nlevel B\r\nrecord x\r\r\n1 R\r\r\r\n\r\r\nend\r\n"},
        {"a block cut short by the next", "ozzle-solutions 1\nlevel B\nrecord x\n1 R\nlevel C\nrecord y\nend\n"},
        {"a level twice", sound + levelB},
        {"only a header", "ozzle-solutions 1"},
        {"no header", "level B\nrecord x\nend\n"},
    };
    for (const auto& c : cases) {
        const ParsedSolutions first = ParseSolutions(c.text);
        const std::string saved = WriteSolutions(first.solutions);
        const ParsedSolutions reread = ParseSolutions(saved);
        EXPECT_EQ(reread.solutions, first.solutions) << c.name << "\n" << saved;
        EXPECT_EQ(WriteSolutions(reread.solutions), saved) << c.name;
    }
}

TEST(SolutionsFile, CommentsBlankLinesAndCarriageReturnsAreFine)
{
    const LevelSolutions sound = SolvedBlankSet(BlankLevelSet());
    std::string text = WriteSolutions(sound);
    text.replace(text.find("end\nlevel D"), 11, "end\n\n# D next\nlevel D");
    const ParsedSolutions parsed = ParseSolutions("ozzle-solutions 1\r\n" + text.substr(text.find('\n') + 1));
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.solutions, sound);
}

TEST(SolutionsFile, DamagedReplayIsKeptAsItIs)
{
    const LevelSolutions sound = SolvedBlankSet(BlankLevelSet());
    std::string text = WriteSolutions(sound);
    text.replace(text.find("level 3\n1 R"), 11, "level 3\n1 Q");
    const ParsedSolutions parsed = ParseSolutions(text);
    ASSERT_TRUE(parsed.solutions.Level(3));
    EXPECT_EQ(parsed.solutions.Level(3)->replay, "ozzle-replay 1\nlevel 3\n1 Q\n4 -\n");
    const SolutionCheck check = CheckSolution(BlankLevelSet(), 3, parsed.solutions.Level(3));
    EXPECT_EQ(check.verdict, SolutionVerdict::Fails);
    EXPECT_NE(SolutionCheckText(check).find("its replay cannot be read (line 3:"), std::string::npos)
        << SolutionCheckText(check);
}

TEST(SolutionCheck, StaleWhenTheLevelChanges)
{
    LevelSet set = BlankLevelSet();
    const LevelSolutions solutions = SolvedBlankSet(set);
    EXPECT_EQ(CheckSolution(set, 2, solutions.Level(2)).verdict, SolutionVerdict::Verified);

    // Each part of the record counts: a cell, the password, the time, the bonus.
    const std::vector<std::function<void(LevelRecord&)>> changes = {
        [](LevelRecord& level) { level.Map.set(31, 24, tcSoil); },
        [](LevelRecord& level) { level.Password = "ELSE"; },
        [](LevelRecord& level) { level.Time = 301; },
        [](LevelRecord& level) { level.Bonus = 0; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LevelSet changed = set;
        changes[i](changed.Level(2));
        const SolutionCheck check = CheckSolution(changed, 2, solutions.Level(2));
        EXPECT_EQ(check.verdict, SolutionVerdict::Stale) << i;
        EXPECT_TRUE(check.play.finishes) << i;
        EXPECT_NE(SolutionCheckText(check).find("stale: the level has changed since its solution was recorded; the "
                                                "solution still finishes it"),
                  std::string::npos);
        EXPECT_EQ(CheckSolution(changed, 3, solutions.Level(3)).verdict, SolutionVerdict::Verified) << i;
    }

    // Moved away from the door, the old solution no longer finishes the level.
    LevelSet moved = set;
    moved.Level(2).Map.set(1, 0, tcEmpty);
    moved.Level(2).Map.set(0, 5, tcDoorClosed);
    const SolutionCheck check = CheckSolution(moved, 2, solutions.Level(2));
    EXPECT_EQ(check.verdict, SolutionVerdict::Stale);
    EXPECT_FALSE(check.play.finishes);
    EXPECT_NE(SolutionCheckText(check).find("no longer finishes it (at tick 5 the replay ends"), std::string::npos)
        << SolutionCheckText(check);
}

TEST(SolutionCheck, LevelRecordFingerprint)
{
    // 800 codes row by row, then "OZZLEA    ", "300  ", "200  ".
    std::string bytes;
    const LevelRecord level = BlankLevelSet().Level(1);
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column) bytes += static_cast<char>(level.Map.at(column, row));
    bytes += "OZZLEA    300  200  ";
    EXPECT_EQ(LevelRecordSha256(level), Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                            bytes.size())));
    EXPECT_NE(LevelRecordSha256(level), LevelRecordSha256(BlankLevelSet().Level(2)));  // the passwords differ
}

// A garden for the failing solutions: level A drawn from rows, the rest rock.
LevelSet GardenSet(const std::vector<std::string>& rows, std::int32_t time = 300)
{
    LevelSet set = BlankLevelSet();
    set.Level(1).Map = MapFromRows(rows, tcRock).value();
    set.Level(1).Time = time;
    return set;
}

struct PlayCase {
    const char* name;
    std::vector<std::string> rows;
    std::int32_t time;
    const char* replay;  // the runs after "ozzle-replay 1\nlevel 1\n"
    SolutionVerdict verdict;
    const char* text;    // SolutionCheckText
};

class SolutionPlays : public ::testing::TestWithParam<PlayCase> {};

TEST_P(SolutionPlays, GivesTheVerdictAndTheTick)
{
    const PlayCase& c = GetParam();
    const LevelSet set = GardenSet(c.rows, c.time);
    const LevelSolution solution = SolutionFor(set.Level(1), std::string("ozzle-replay 1\nlevel 1\n") + c.replay);
    const SolutionCheck check = CheckSolution(set, 1, solution);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(SolutionCheckText(check), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, SolutionPlays,
    ::testing::Values(
        // The apple at step 2 (tick 5), the door opens, the hero is in it at tick 9.
        PlayCase{"Finishes", {"@.AD"}, 300, "12 R\n", SolutionVerdict::Verified,
                 "verified: the hero reaches the exit at tick 9"},
        PlayCase{"ExtraTicksAfterTheExitDoNotMatter", {"@.AD"}, 300, "12 R\n500 L\n", SolutionVerdict::Verified,
                 "verified: the hero reaches the exit at tick 9"},
        PlayCase{"ReplayTooShort", {"@.AD"}, 300, "8 R\n", SolutionVerdict::Fails,
                 "fails at tick 8: the replay ends before the level is finished (0 apples left)"},
        PlayCase{"ApplesLeft", {"@.AD", "A###"}, 300, "12 R\n", SolutionVerdict::Fails,
                 "fails at tick 12: the replay ends before the level is finished (1 apples left)"},
        // The second step begins at tick 5, into the toadstool: the contact test of that tick.
        PlayCase{"Dies", {"@.tAD"}, 300, "20 R\n", SolutionVerdict::Fails, "fails at tick 5: the hero died"},
        // Time 0: the countdown's first step, at tick 15, finds none left.
        PlayCase{"TimeRunsOut", {"@.........AD"}, 0, "60 R\n", SolutionVerdict::Fails,
                 "fails at tick 15: the time ran out"},
        PlayCase{"Suicide", {"@.AD"}, 300, "2 -\n1 K\n", SolutionVerdict::Fails,
                 "fails at tick 3: the Suicide command ended the hero's life"},
        PlayCase{"UnreadableReplay", {"@.AD"}, 300, "level 2\n12 R\n", SolutionVerdict::Fails,
                 "fails: its replay cannot be read (line 3: \"level\" given twice)"}),
    [](const ::testing::TestParamInfo<PlayCase>& test) { return std::string(test.param.name); });

TEST(SolutionCheck, MissingAndOtherGeneratorStates)
{
    const LevelSet set = BlankLevelSet();
    EXPECT_EQ(CheckSolution(set, 1, std::nullopt).verdict, SolutionVerdict::Missing);
    EXPECT_EQ(SolutionCheckText(CheckSolution(set, 1, std::nullopt)), "missing");
    const LevelSolution solution = SolutionFor(set.Level(5), StepIntoTheDoor(5));
    EXPECT_EQ(CheckSolution(set, 5, solution, 4294967295u).verdict, SolutionVerdict::Verified);
    // A replay of another level is no solution of this one.
    const SolutionCheck other = CheckSolution(set, 6, SolutionFor(set.Level(6), StepIntoTheDoor(5)));
    EXPECT_EQ(other.verdict, SolutionVerdict::Fails);
    EXPECT_EQ(SolutionCheckText(other), "fails: its replay starts at level 5");
}

}  // namespace
}  // namespace ozzle
