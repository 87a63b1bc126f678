// ozzle-levels as a designer uses it: round trips, checks and refusals.
#include "world/level_file.h"
#include "world/level_source.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Runs the program named by OZZLE_LEVELS_TOOL with the arguments appended as written. The shell
// splits them, so every path passed here must be free of spaces and shell characters.
ToolRun Tool(const std::string& arguments)
{
    // 2>&1 sends stderr into the same pipe, so usage text, warnings and errors can be searched in
    // output with the ordinary lines.
    const std::string command = std::string(OZZLE_LEVELS_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // pclose waits for the shell and returns its wait status. The macros turn that status into the
    // exit code the tests compare, such as 2 for a usage error, or into -1 when the tool did not
    // exit normally.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Reads the file in binary mode so no bytes are translated. A file that cannot be opened gives an
// empty string, so a comparison fails rather than throws.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates or truncates the file. The temporary stream is closed at the end of the statement, so
// the bytes are on disk before a tool run reads them.
void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a scratch folder that is removed with everything in it afterwards; At builds
// paths inside that folder.
class LevelsToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps separate test processes apart. Tests within one process reuse the
        // name, which TearDown empties between tests.
        dir_ = fs::temp_directory_path() / ("ozzle-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Each list has a wrong argument count or an unknown command, including no arguments at all. Every
// one must exit with 2 and print the usage text.
TEST_F(LevelsToolTest, BadArgumentsShowUsage)
{
    for (const char* args : {"", "decode", "encode one", "check a b", "frobnicate x y", "verify", "record a b",
                             "replay a b", "stats", "stats a b c"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << args;
    }
}

TEST_F(LevelsToolTest, DecodeEncodeIsByteForByte)
{
    // The default set, and a file full of things a designer would never write.
    LevelFileFields odd = FieldsOf(BlankLevelSet());
    // An arbitrary raw tile value, plus time and password fields with padding, a quote, a
    // backslash, a control byte and a high byte. Decoding to text and encoding again must restore
    // each of these bytes exactly.
    odd.maps[4].set(3, 3, 200);
    odd.entries[2].time = "007  ";
    odd.entries[5].password = "A\"\\\x01\xff     ";
    const auto oddBytes = EncodeLevelFile(odd);
    WriteAll(At("odd.pbl"), std::string(oddBytes.begin(), oddBytes.end()));

    // The same set.txt and again.pbl are overwritten in both passes. ASSERT ends the test at a
    // failed step, so no file left over from the first pass is ever compared.
    for (const std::string& original : {std::string(OZZLE_DEFAULT_PBL), At("odd.pbl")}) {
        ASSERT_EQ(Tool("decode " + original + " " + At("set.txt")).exitCode, 0) << original;
        ASSERT_EQ(Tool("encode " + At("set.txt") + " " + At("again.pbl")).exitCode, 0) << original;
        EXPECT_EQ(ReadAll(At("again.pbl")), ReadAll(original)) << original;
    }
}

TEST_F(LevelsToolTest, CheckReportsEachLevel)
{
    // In the default file, each of the ten levels A to J must report exactly one hero start, and
    // no warning may appear.
    const ToolRun run = Tool(std::string("check ") + OZZLE_DEFAULT_PBL);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (char letter = 'A'; letter <= 'J'; ++letter)
        EXPECT_NE(run.output.find(std::string(1, letter) + ": hero starts 1, exit doors "), std::string::npos) << letter;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
}

TEST_F(LevelsToolTest, CheckWarnsAboutUnplayableLevels)
{
    // Level A is left as it is and is expected to warn that it has no apples, so the blank set has
    // none.
    LevelSet set = BlankLevelSet();
    // In the blank map the hero starts at column 0, row 0, and the exit door is beside it at
    // column 1; clearing either cell leaves the level without it.
    set.Level(2).Map.set(0, 0, tcEmpty);  // no hero
    set.Level(3).Map.set(1, 0, tcEmpty);  // no exit
    // Level D gets an apple at the far corner (31, 24) and time 0; only the time warning is wanted
    // for it.
    set.Level(4).Map.set(31, 24, tcApple);  // far away, and no time to fetch it
    set.Level(4).Time = 0;
    // A key with no gate anywhere on level E; the warning must name its column 5 and row 6.
    set.Level(5).Map.set(5, 6, tcKey);
    const auto bytes = EncodeLevelFile(set);
    WriteAll(At("warn.pbl"), std::string(bytes.begin(), bytes.end()));
    const ToolRun run = Tool("check " + At("warn.pbl"));
    EXPECT_EQ(run.exitCode, 0);
    for (const char* warning : {"warning: level A has no apples: the exit opens at once\n",
                                "warning: level B has no hero start\n", "warning: level C has no exit door\n",
                                "warning: level D has time 0: the hero dies before he can finish",
                                "warning: level E has a key at column 5, row 6 but no gate\n"})
        EXPECT_NE(run.output.find(warning), std::string::npos) << warning << "\n" << run.output;
    // Level D now has an apple, so its no-apples warning must be absent even though its time
    // warning fires.
    EXPECT_EQ(run.output.find("warning: level D has no apples"), std::string::npos) << run.output;
}

// stats prints the same lines as the editor's Level Statistics; check warns
// about a hint the pause cannot show whole. Both read the solutions file beside.
TEST_F(LevelsToolTest, StatsAndTheHintsBesideTheLevelFile)
{
    LevelSet set = BlankLevelSet();
    set.Level(2).Map.set(7, 7, tcApple);
    set.Level(2).Map.set(8, 7, tcMonster);
    const auto bytes = EncodeLevelFile(set);
    WriteAll(At("set.pbl"), std::string(bytes.begin(), bytes.end()));
    // The solutions file shares the level file's stem with a .solutions extension. B's hint has
    // seven lines, joined by escaped newlines, while C's hint is a single line.
    WriteAll(At("set.solutions"), "ozzle-solutions 1\n#hint B \"1\\n2\\n3\\n4\\n5\\n6\\n7\"\n#hint C \"short\"\n");

    // A lower-case letter is accepted: b selects level B.
    ToolRun run = Tool("stats " + At("set.pbl") + " b");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The tile counts add up to 800 cells, a 32 by 25 map: 796 empty cells plus the start, the
    // monster, the apple and the door.
    EXPECT_EQ(run.output, "Level B: password \"OZZLEB\", time 300, bonus 200\n"
                          "Apples: 1 placed; 1 to take, all within reach\n"
                          "Creatures: 1 monster\n"
                          "Keys 0, gates 0\n"
                          "Time: 300; the shortest walk needs at least 6; no solution\n"  // 27 steps
                          "Tiles: Empty ground 796; Ozzle (start) 1; Monster 1; Apple 1; Exit door 1\n");
    // Without a letter, stats prints every level with a blank line between them, so J's block
    // follows an empty line.
    run = Tool("stats " + At("set.pbl"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("\n\nLevel J: "), std::string::npos) << run.output;
    // K comes after J, the last level, so it is a usage error with exit 2; a file that does not
    // exist is a read failure with exit 1.
    EXPECT_EQ(Tool("stats " + At("set.pbl") + " K").exitCode, 2);
    EXPECT_EQ(Tool("stats " + At("missing.pbl")).exitCode, 1);

    // check reads the same solutions file. B's seven lines exceed the six the pause can show, so B
    // warns; C's single line does not.
    run = Tool("check " + At("set.pbl"));
    EXPECT_NE(run.output.find("warning: level B's hint takes 7 lines: the pause shows 6 of 32 characters\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("level C's hint"), std::string::npos) << run.output;
}

TEST_F(LevelsToolTest, CheckShowsTheGamesMessages)
{
    // Three bytes cannot be a level file, and check must show the game's own two messages with
    // exit 1.
    WriteAll(At("short.pbl"), "ILT");
    ToolRun run = Tool("check " + At("short.pbl"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("The Level File\n\n" + At("short.pbl") +
                              "\n\nIs not an Ozzle's Garden Level File or is corrupted."),
              std::string::npos)
        << run.output;
    run = Tool("check " + At("missing.pbl"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Cannot be located. Please check file."), std::string::npos);
}

TEST_F(LevelsToolTest, MalformedSourceWritesNothing)
{
    std::string text = WriteLevelSource(FieldsOf(BlankLevelSet()));
    text.replace(text.find("time 300"), 8, "time lots");
    WriteAll(At("bad.txt"), text);
    const ToolRun run = Tool("encode " + At("bad.txt") + " " + At("out.pbl"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(At("bad.txt") + ":6: expected a whole number"), std::string::npos) << run.output;
    // On a parse failure encode must not create the output file at all.
    EXPECT_FALSE(fs::exists(At("out.pbl")));
}

// Solutions for the blank set: one step onto the door beside the start, which
// has opened by the time he stands on it. ozzle-levels record makes the
// solutions file once (each save waits for the disk); each test gets a copy.
class SolutionsToolTest : public LevelsToolTest {
protected:
    // Runs once for the whole suite. It writes the blank set, then records, for each level, a
    // replay of one tick stepping R followed by four idle ticks. That makes 1 + 4 = 5 ticks, the
    // tick at which verify later expects every level to finish.
    static void SetUpTestSuite()
    {
        recorded_ = fs::temp_directory_path() / ("ozzle-recorded-" + std::to_string(::getpid()));
        fs::create_directories(recorded_);
        WriteSet(BlankLevelSet(), recorded_ / "set.pbl");
        for (int n = 1; n <= kLevelCount; ++n) {
            const fs::path replay = recorded_ / (Letter(n) + ".replay");
            WriteAll(replay, "ozzle-replay 1\nlevel " + std::to_string(n) + "\n1 R\n4 -\n");
            const ToolRun run =
                Tool("record " + (recorded_ / "set.pbl").string() + " " + Letter(n) + " " + replay.string());
            // ASSERT returns from this set-up at the first failed record, leaving the later levels
            // unrecorded.
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(recorded_); }
    void SetUp() override
    {
        LevelsToolTest::SetUp();
        // Copies set.pbl, every replay and set.solutions into this test's own folder, so a test
        // may change them without affecting the next test.
        for (const auto& entry : fs::directory_iterator(recorded_)) fs::copy(entry.path(), dir_);
    }

    static std::string Letter(int n) { return std::string(1, LevelLetter(n)); }
    static void WriteSet(const LevelSet& set, const fs::path& path)
    {
        const auto bytes = EncodeLevelFile(set);
        WriteAll(path, std::string(bytes.begin(), bytes.end()));
    }
    static fs::path recorded_;
};
// Storage for the static member that both suite set-up and teardown use.
fs::path SolutionsToolTest::recorded_;

TEST_F(SolutionsToolTest, VerifyPassesWhenAllTenAreVerified)
{
    ASSERT_TRUE(fs::exists(At("set.solutions")));  // recorded beside set.pbl
    // Three forms of verify: solutions found beside the level file, solutions named explicitly,
    // and the largest 32-bit seed. Each form must report every level as verified at tick 5.
    for (const std::string& args : {"verify " + At("set.pbl"), "verify " + At("set.pbl") + " " + At("set.solutions"),
                                    "verify --rng 4294967295 " + At("set.pbl")}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.output;
        for (int n = 1; n <= kLevelCount; ++n)
            EXPECT_NE(run.output.find(Letter(n) + ": verified: the hero reaches the exit at tick 5\n"),
                      std::string::npos)
                << run.output;
    }
    // A missing value, a negative value, 4294967296 (one past the 32-bit maximum) and a non-number
    // must each be a usage error with exit 2.
    for (const char* rng : {"--rng", "--rng -1", "--rng 4294967296", "--rng x"})
        EXPECT_EQ(Tool(std::string("verify ") + rng + " " + At("set.pbl")).exitCode, 2) << rng;
}

TEST_F(SolutionsToolTest, VerifyFailsOnStaleFailingAndMissingSolutions)
{
    LevelSet changed = BlankLevelSet();
    // Changing only the time makes C's solution stale, although it still finishes the level.
    changed.Level(3).Time = 299;                    // stale, still finishes
    // With the door beside the start removed and a closed door placed elsewhere, E's solution is
    // stale and no longer finishes.
    changed.Level(5).Map.set(1, 0, tcEmpty);        // stale, and the door is gone
    changed.Level(5).Map.set(5, 5, tcDoorClosed);
    WriteSet(changed, At("set.pbl"));
    std::string solutions = ReadAll(At("set.solutions"));
    // 11 is the length of the searched text; changing R to L means level B's hero does not move,
    // so the replay ends before the level is finished.
    solutions.replace(solutions.find("level 2\n1 R"), 11, "level 2\n1 L");  // the hero does not move: fails
    // Erases D's whole entry, from its header up to E's header, so D is reported missing.
    solutions.erase(solutions.find("level D\n"), solutions.find("level E\n") - solutions.find("level D\n"));
    WriteAll(At("set.solutions"), solutions);

    const ToolRun run = Tool("verify " + At("set.pbl"));
    // Any failing, stale or missing level makes the exit code 1, while every other level is still
    // reported.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* line :
         {"A: verified", "B: fails at tick 5: the replay ends before the level is finished (0 apples left)\n",
          "C: stale: the level has changed since its solution was recorded; the solution still finishes it",
          "D: missing\n", "E: stale: the level has changed since its solution was recorded; the solution no longer",
          "J: verified"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST_F(SolutionsToolTest, DamagedSolutionsAreShownByLine)
{
    std::string solutions = ReadAll(At("set.solutions"));
    solutions.replace(solutions.find("level 2\n1 R"), 11, "level 2\n1 Q");  // line 13
    WriteAll(At("set.solutions"), solutions);
    ToolRun run = Tool("verify " + At("set.pbl"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(At("set.solutions") + ":13: level B's replay: keys must be"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("B: fails: its replay cannot be read (line 3: keys must be"), std::string::npos)
        << run.output;
    // A damaged entry for B does not stop the other levels from being verified.
    EXPECT_NE(run.output.find("C: verified"), std::string::npos) << run.output;

    // Nothing is written over a damaged file.
    run = Tool("record " + At("set.pbl") + " A " + At("A.replay"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("left as it is"), std::string::npos) << run.output;
    EXPECT_EQ(ReadAll(At("set.solutions")), solutions);
}

TEST_F(SolutionsToolTest, RecordKeepsOnlyWhatFinishesTheLevel)
{
    WriteAll(At("walks-off.replay"), "ozzle-replay 1\nlevel 1\n8 R\n");  // steps on past the door
    // The fourth argument names the output file. Because this replay does not finish level A,
    // record exits with 1 and the file is never created.
    ToolRun run = Tool("record " + At("set.pbl") + " A " + At("walks-off.replay") + " " + At("own.solutions"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("does not finish level A"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(At("own.solutions")));

    // B.replay was made by the suite set-up for level 2. Recording it under b creates
    // own.solutions holding only level B.
    run = Tool("record " + At("set.pbl") + " b " + At("B.replay") + " " + At("own.solutions"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The number 2 and the letter b name the same level. The replay extracted from the file must
    // match the recorded one byte for byte.
    run = Tool("replay " + At("own.solutions") + " 2 " + At("out.replay"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadAll(At("out.replay")), ReadAll(At("B.replay")));
    // own.solutions has no entry for A, so the request is refused with exit 1.
    run = Tool("replay " + At("own.solutions") + " A " + At("none.replay"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("level A has no solution"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace ozzle
