// What travels with a level beside its level file: the hint (kept in the
// solutions file so that older readers skip it, wrapped for the pause's box),
// the solution when the level moves to another place or file, and the
// statistics of a level as the editor and `ozzle-levels stats` show them.
#include "solutions/level_hint.h"
#include "solutions/level_moves.h"
#include "solutions/level_statistics.h"
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"

#include "world/level_source.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <map>

namespace ozzle {
namespace {

// Level n's replay on a blank level: one step onto the door beside the start.
std::string StepIntoTheDoor(int n) { return "ozzle-replay 1\n# by hand\nlevel " + std::to_string(n) + "  # here\n1 R\n4 -\n"; }

LevelsAndSolutions SolvedBlankFile()
{
    LevelsAndSolutions file{BlankLevelSet(), {}};
    for (int n = 1; n <= kLevelCount; ++n) {
        file.solutions.Level(n) = SolutionFor(file.levels.Level(n), StepIntoTheDoor(n));
        file.solutions.Hint(n) = std::string("hint of ") + LevelLetter(n);
    }
    return file;
}

// A reader of the solutions file as it was before hints, by its rules: between
// blocks, blank lines and lines starting with '#' are skipped; a block is
// "level X", "record HASH", the replay's lines and "end". Each level's record
// and replay, or the first line it cannot make sense of.
struct OlderRead {
    std::map<char, std::pair<std::string, std::string>> blocks;
    int badLine = 0;
};

OlderRead ReadAsBeforeHints(const std::string& text)
{
    OlderRead read;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    if (lines.empty() || lines[0] != "ozzle-solutions 1") return {{}, 1};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == '#') continue;
        if (line.size() != 7 || line.rfind("level ", 0) != 0 || i + 1 >= lines.size() ||
            lines[i + 1].rfind("record ", 0) != 0)
            return {read.blocks, static_cast<int>(i) + 1};
        auto& block = read.blocks[line[6]];
        block.first = lines[++i].substr(7);
        while (++i < lines.size() && lines[i] != "end") block.second += lines[i] + "\n";
    }
    return read;
}

// --- Hints ------------------------------------------------------------------------

TEST(LevelHint, KeptInTheSolutionsFileWhateverItSays)
{
    LevelsAndSolutions file = SolvedBlankFile();
    file.solutions.Level(4).reset();  // a hint without a solution
    const std::vector<std::string> hints = {
        "Dig under the nut \"from the side\", then step away.",
        "Back\\slash, tab\there,\nand a second line",
        "Äpfel zuerst \u2014 then the door \u263A",
        "  blanks at both ends  ",
        std::string("a control \x01 byte"),
    };
    for (std::size_t i = 0; i < hints.size(); ++i) file.solutions.Hint(static_cast<int>(i) + 2) = hints[i];
    file.solutions.Hint(9).clear();  // none

    const std::string text = WriteSolutions(file.solutions);
    EXPECT_EQ(text.find("#hint I"), std::string::npos);
    const ParsedSolutions parsed = ParseSolutions(text);
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front().line << ": " << parsed.problems.front().what;
    EXPECT_EQ(parsed.solutions, file.solutions);
    EXPECT_EQ(WriteSolutions(parsed.solutions), text);
}

TEST(LevelHint, AReaderFromBeforeHintsSkipsThem)
{
    LevelsAndSolutions file = SolvedBlankFile();
    file.solutions.Level(4).reset();
    file.solutions.Hint(4) = "level D has a hint\nbut no solution";
    const std::string text = WriteSolutions(file.solutions);

    const OlderRead older = ReadAsBeforeHints(text);
    EXPECT_EQ(older.badLine, 0);
    EXPECT_EQ(older.blocks.size(), 9u);
    EXPECT_EQ(older.blocks.count('D'), 0u);
    for (const auto& [letter, block] : older.blocks) {
        const auto& solution = file.solutions.Level(letter - 'A' + 1);
        ASSERT_TRUE(solution) << letter;
        EXPECT_EQ(block.first, solution->recordSha256) << letter;
        EXPECT_EQ(block.second, solution->replay) << letter;
    }
    // A file written before hints reads as it always did.
    LevelSolutions withoutHints = file.solutions;
    withoutHints.hints = {};
    EXPECT_EQ(ParseSolutions(WriteSolutions(withoutHints)).solutions, withoutHints);
}

struct BadHint {
    const char* name;
    const char* line;
    const char* says;
};

class BadHintLine : public ::testing::TestWithParam<BadHint> {};

TEST_P(BadHintLine, IsReportedAndTheRestIsRead)
{
    const LevelsAndSolutions file = SolvedBlankFile();
    std::string text = WriteSolutions(file.solutions);
    const std::size_t at = text.find("#hint C ");
    text.replace(at, text.find('\n', at) - at, GetParam().line);
    const ParsedSolutions parsed = ParseSolutions(text);
    ASSERT_EQ(parsed.problems.size(), 1u);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    EXPECT_EQ(parsed.problems[0].line, line);
    EXPECT_NE(parsed.problems[0].what.find(GetParam().says), std::string::npos) << parsed.problems[0].what;
    for (int n = 1; n <= kLevelCount; ++n) {
        EXPECT_EQ(parsed.solutions.Level(n), file.solutions.Level(n)) << n;
        if (n != 3) {
            EXPECT_EQ(parsed.solutions.Hint(n), file.solutions.Hint(n)) << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadHintLine,
    ::testing::Values(BadHint{"NoLetter", "#hint \"x\"", "expected \"#hint A\""},
                      BadHint{"LetterPastJ", "#hint K \"x\"", "expected \"#hint A\""},
                      BadHint{"NotQuoted", "#hint C dig", "level C's hint: expected the hint in double quotes"},
                      BadHint{"StrayQuote", "#hint C \"say \"hi\"\"", "must be written \\\""},
                      BadHint{"UnknownEscape", "#hint C \"\\q\"", "unknown escape"},
                      BadHint{"NotUtf8", "#hint C \"\\xC3\"", "not valid UTF-8"},
                      BadHint{"Twice", "#hint A \"again\"", "level A has a hint already"}),
    [](const ::testing::TestParamInfo<BadHint>& test) { return std::string(test.param.name); });

TEST(LevelHint, WrapsBetweenWordsIntoTheBox)
{
    struct Case {
        std::string hint;
        std::vector<std::string> lines;
    };
    const std::string thirtyTwo(32, 'x');
    const std::vector<Case> cases = {
        {"", {}},
        {"Take the key first.", {"Take the key first."}},
        {"The nut rolls off the round stone when you dig the cell beside it.",
         {"The nut rolls off the round", "stone when you dig the cell", "beside it."}},
        {thirtyTwo + "yz", {thirtyTwo, "yz"}},                  // a word longer than a line is broken
        {"One.\n\nTwo.\n", {"One.", "", "Two."}},               // the designer's own breaks stay
        {"\u00c4\u00e4\u00c4\u00e4 " + std::string(28, 'a'), {"\u00c4\u00e4\u00c4\u00e4", std::string(28, 'a')}},  // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(HintLines(c.hint), c.lines) << c.hint;

    const std::string six = "1\n2\n3\n4\n5\n6";
    EXPECT_TRUE(HintFits(six));
    EXPECT_EQ(HintTooLong(3, six), std::nullopt);
    EXPECT_FALSE(HintFits(six + " " + thirtyTwo));
    EXPECT_EQ(HintTooLong(3, six + "\n7\n8"), "level C's hint takes 8 lines: the pause shows 6 of 32 characters");
}

// --- Levels moved -------------------------------------------------------------------

TEST(LevelMoves, ASolutionStartsAtItsNewPlaceAndStillFinishes)
{
    const LevelsAndSolutions file = SolvedBlankFile();
    const LevelSolution moved = SolutionAtLevel(*file.solutions.Level(2), 7);
    EXPECT_EQ(moved.replay, "ozzle-replay 1\n# by hand\nlevel 7\n1 R\n4 -\n");
    EXPECT_EQ(moved.recordSha256, file.solutions.Level(2)->recordSha256);  // the level is the same
    EXPECT_EQ(SolutionAtLevel(moved, 7), moved);

    // Reordered, every level keeps its own solution and hint, verified where it is now.
    LevelsAndSolutions reordered = file;
    reordered.levels.Level(2).Password = "SECOND";  // a level to follow
    reordered.solutions.Level(2) = SolutionFor(reordered.levels.Level(2), StepIntoTheDoor(2));
    const LevelsAndSolutions before = reordered;
    ReorderLevel(reordered, 2, 5);  // B goes to E; C, D, E move up
    const int from[] = {1, 3, 4, 5, 2, 6, 7, 8, 9, 10};
    for (int n = 1; n <= kLevelCount; ++n) {
        const int was = from[n - 1];
        EXPECT_EQ(reordered.levels.Level(n).Password, before.levels.Level(was).Password) << n;
        EXPECT_EQ(reordered.solutions.Hint(n), before.solutions.Hint(was)) << n;
        EXPECT_EQ(CheckSolution(reordered.levels, n, reordered.solutions.Level(n)).verdict, SolutionVerdict::Verified) << n;
    }
    ReorderLevel(reordered, 5, 2);
    EXPECT_EQ(reordered.levels, before.levels);
    EXPECT_EQ(reordered.solutions.hints, before.solutions.hints);

    // Into another file: the level, its solution and hint replace what was there.
    LevelsAndSolutions other{BlankLevelSet(), {}};
    CopyLevel(before, 2, other, 9);
    EXPECT_EQ(other.levels.Level(9), before.levels.Level(2));
    EXPECT_EQ(other.solutions.Hint(9), "hint of B");
    EXPECT_EQ(CheckSolution(other.levels, 9, other.solutions.Level(9)).verdict, SolutionVerdict::Verified);
    BlankLevel(other, 9);
    EXPECT_EQ(other, (LevelsAndSolutions{BlankLevelSet(), {}}));
}

TEST(LevelMoves, APasswordClashIsFoundWithTheLevelThatHasIt)
{
    LevelSet set = BlankLevelSet();
    set.Level(3).Password = "SPRING";
    set.Level(5).Password = "";
    EXPECT_EQ(PasswordClash(set, 7, "SPRING"), 3);
    EXPECT_EQ(PasswordClash(set, 3, "SPRING"), std::nullopt);  // the level it replaces
    EXPECT_EQ(PasswordClash(set, 7, "spring"), std::nullopt);  // the game compares exactly
    EXPECT_EQ(PasswordClash(set, 7, ""), std::nullopt);        // no password clashes with nothing
    EXPECT_EQ(PasswordClash(set, 7, "OZZLEA"), 1);
}

// --- Statistics ---------------------------------------------------------------------

TEST(LevelStatistics, OfASmallGarden)
{
    // Rock all round; the apple tree has no axe, so it is out of reach.
    const std::optional<LevelMap> map = MapFromRows({"@.A..", "::Y:o", "M>K.G", "AA.D8"}, tcRock);
    ASSERT_TRUE(map);
    LevelRecord level{*map, "ORCHARD", 40, 150};
    const LevelStatistics statistics = StatisticsOf(level);
    EXPECT_EQ(statistics.tiles[tcRock], kMapCells - 20);
    EXPECT_EQ(statistics.tiles[tcEmpty], 5);

    SolutionCheck none;
    EXPECT_EQ(StatisticsLines(1, level, statistics, none),
              (std::vector<std::string>{
                  "Level A: password \"ORCHARD\", time 40, bonus 150",
                  "Apples: 3 placed and 1 apple tree; 4 to take, 1 out of the hero's reach",
                  "Creatures: 1 monster, 1 snail",
                  "Keys 1, gates 1",
                  "Time: 40 and 1 hourglass; the shortest walk needs at least 2; no solution",
                  "Tiles: Rock 780; Empty ground 5; Soil 3; Apple 3; Ozzle (start) 1; Monster 1; Snail (right) 1; "
                  "Gate 1; Key 1; Apple tree 1; Nut 1; Exit door 1; Hourglass 1",
              }));

    SolutionCheck finished;
    finished.verdict = SolutionVerdict::Verified;
    finished.play = {true, 873, {}, SolutionFailure::None, 0, {}};
    EXPECT_EQ(StatisticsLines(1, level, statistics, finished)[4],
              "Time: 40 and 1 hourglass; the shortest walk needs at least 2; the solution uses 58 (tick 873), "
              "18 more than the time (the hourglasses make up for it)");
    level.Time = 160;
    EXPECT_EQ(StatisticsLines(1, level, statistics, finished)[4],
              "Time: 160 and 1 hourglass; the shortest walk needs at least 2; the solution uses 58 (tick 873): "
              "102 to spare");
}

}  // namespace
}  // namespace ozzle
