// The tools as a user runs them on the wrong things: a FIFO or device where a
// file belongs must not hang them, a huge file must not be read into memory,
// a full disk under their output must not end with status 0, and what they
// quote from bad input must reach the terminal harmless.
#include "world/safe_file_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

constexpr int kHung = 124;  // timeout's status when the tool had to be stopped

struct ToolRun {
    int exitCode = -1;
    std::string errors;       // what the tool wrote on stderr
    std::string printed;      // and on stdout, unless that went elsewhere
    long maxResidentKb = 0;  // its peak memory
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("ozzle-tools-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0644), 0);
        fs::create_directory(At("folder"));
        // Holes read as zeros: a file just over the limit that costs no disk.
        { std::ofstream create(At("huge")); }
        fs::resize_file(At("huge"), kMaxTextInputBytes + 1);
        // A game that waits for ever for a name that never comes (a score of 0
        // beats a tenth of -5), asked for 10^11 ticks in 12 kB.
        std::string endless = "ozzle-replay 1\nlevel 1\ntenth -5\nnamed 0\n";
        for (int line = 0; line < 1000; ++line) endless += "100000000 -\n";
        WriteAll(At("endless.replay"), endless);
        for (const char* level : {"A", "J"}) {
            const std::string extract = std::string(OZZLE_LEVELS_TOOL) + " replay " + OZZLE_DEFAULT_SOLUTIONS + " " +
                                        level + " " + At(std::string(level) + ".replay");
            ASSERT_EQ(Tool(extract).exitCode, 0) << extract;
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string At(const std::string& name) const { return (dir_ / name).string(); }

    // Runs a command line through the shell, stopped after 20 seconds.
    ToolRun Tool(const std::string& command, std::string output = {}) const
    {
        if (output.empty()) output = At("stdout");
        const std::string line = "timeout 20 " + command + " </dev/null >" + output + " 2>" + At("stderr");
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(At("stderr")),
                output == At("stdout") ? ReadAll(output) : std::string(), usage.ru_maxrss};
    }

    fs::path dir_;
};

struct BadRun {
    const char* name;
    std::string command;  // {dir} stands for the test's folder
    std::string output;   // where standard output goes; empty: a file read back
    int exitCode;
    std::string message;  // part of what the tool must say
};

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const std::string kLevels = OZZLE_LEVELS_TOOL;
const std::string kReplay = OZZLE_REPLAY_TOOL;
const std::string kDefault = OZZLE_DEFAULT_PBL;
const std::string kSolutionA = "{dir}/A.replay";  // made from the default solutions for each test

const BadRun kBadRuns[] = {
    // Inputs that are not regular files, or too big.
    {"ReplayFromAFifo", kReplay + " " + kDefault + " {dir}/fifo", "", 2, "fifo: Is not a regular file"},
    {"ReplayFromAnEndlessDevice", kReplay + " " + kDefault + " /dev/zero", "", 2,
     "/dev/zero: Is not a regular file"},
    {"ReplayOnAFifoLevelFile", kReplay + " {dir}/fifo " + kSolutionA, "", 2, "Is not a regular file"},
    {"ReplayFromAFolder", kReplay + " " + kDefault + " {dir}/folder", "", 2, "folder: Is a folder"},
    {"HugeReplay", kReplay + " " + kDefault + " {dir}/huge", "", 2, "huge: Is larger than 64 MB"},
    {"CheckAFifo", kLevels + " check {dir}/fifo", "", 1, "Is not a regular file"},
    {"EncodeAnEndlessDevice", kLevels + " encode /dev/zero {dir}/out.pbl", "", 2,
     "/dev/zero: Is not a regular file"},
    {"EncodeAFolder", kLevels + " encode {dir}/folder {dir}/out.pbl", "", 2, "folder: Is a folder"},
    {"EncodeAHugeSource", kLevels + " encode {dir}/huge {dir}/out.pbl", "", 2,
     "huge: Is larger than 64 MB"},
    // A replay longer than the game would ever watch.
    {"ReplayThatAsksForDaysOfTicks", kReplay + " " + kDefault + " {dir}/endless.replay", "", 2,
     "endless.replay: holds 100000000000 ticks; a replay is played for at most 1000000"},
    // A level is named exactly as documented: A..J, a..j or 1..10.
    {"LevelWithALeadingBlank", kLevels + " replay " + OZZLE_DEFAULT_SOLUTIONS + " ' 1' {dir}/out.replay", "", 2,
     "no level  1 (A..J or 1..10)"},
    {"LevelWithASign", kLevels + " replay " + OZZLE_DEFAULT_SOLUTIONS + " +1 {dir}/out.replay", "", 2,
     "no level +1 (A..J or 1..10)"},
    {"LevelWithALeadingZero", kLevels + " replay " + OZZLE_DEFAULT_SOLUTIONS + " 01 {dir}/out.replay", "", 2,
     "no level 01 (A..J or 1..10)"},
    // Output that cannot be written.
    {"TraceOntoAFullDisk", kReplay + " " + kDefault + " " + kSolutionA + " --trace", "/dev/full", 1,
     "ozzle-replay: cannot write the output: No space left on device"},
    {"ResultOntoAFullDisk", kReplay + " " + kDefault + " " + kSolutionA, "/dev/full", 1,
     "No space left on device"},
    {"CheckOntoAFullDisk", kLevels + " check " + kDefault, "/dev/full", 2,
     "ozzle-levels: cannot write the output: No space left on device"},
    {"SolveOntoAFullDisk",
     std::string(OZZLE_SOLVE_TOOL) + " " + kDefault + " 1 " + OZZLE_ROUTES + "/A.route {dir}/solved.replay",
     "/dev/full", 2, "ozzle-solve: cannot write the output: No space left on device"},
    {"EffectsReportOntoAFullDisk", std::string(OZZLE_AUDIO_TOOL) + " report " + OZZLE_EFFECTS, "/dev/full", 1,
     "ozzle-audio: cannot write the output: No space left on device"},
};

class BadRunTest : public ToolsTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadRunTest, FailsWithAClearMessageAndWithoutHanging)
{
    const BadRun& c = GetParam();
    const ToolRun run = Tool(Replace(c.command, "{dir}", dir_.string()), c.output);
    EXPECT_NE(run.exitCode, kHung) << "the tool hung";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE((run.errors + run.printed).find(c.message), std::string::npos) << run.errors << run.printed;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadRunTest, ::testing::ValuesIn(kBadRuns),
                         [](const auto& test) { return std::string(test.param.name); });

// Every command that writes a file refuses to write it over the file it
// reads, also when the output is a link to it.
TEST_F(ToolsTest, NoCommandReplacesItsOwnInput)
{
    ASSERT_EQ(Tool(kLevels + " decode " + kDefault + " " + At("s.txt")).exitCode, 0);
    fs::copy_file(kDefault, At("r.pbl"));
    fs::copy_file(OZZLE_DEFAULT_SOLUTIONS, At("r.solutions"));
    const struct {
        std::string command;  // the output follows
        std::string input;
    } cases[] = {
        {"encode " + At("s.txt"), "s.txt"},
        {"decode " + At("r.pbl"), "r.pbl"},
        {"replay " + At("r.solutions") + " A", "r.solutions"},
#ifdef OZZLE_LEVELS_RENDER
        {"render " + At("r.pbl") + " A", "r.pbl"},
#endif
    };
    for (const auto& c : cases) {
        const std::string before = ReadAll(At(c.input));
        const std::string link = "link-" + std::to_string(&c - cases) + "-to-" + c.input;
        fs::create_symlink(c.input, At(link));
        for (const std::string& output : {c.input, link}) {
            const ToolRun run = Tool(kLevels + " " + c.command + " " + At(output));
            EXPECT_EQ(run.exitCode, 2) << c.command << " " << output;
            EXPECT_NE(run.errors.find("cannot write " + At(output) + ": Is the input file"), std::string::npos)
                << c.command << " " << output << ": " << run.errors;
            EXPECT_EQ(ReadAll(At(c.input)), before) << c.command << " " << output;
        }
    }
}

// A replay is read as it goes: a 60 MB comment costs no more memory than a
// short file, and a long word is neither kept nor echoed whole.
TEST_F(ToolsTest, ReplayMemoryFollowsTheTickLinesNotTheBytes)
{
    const std::string solutionA = At("A.replay");
    const std::string replay = ReadAll(solutionA);
    WriteAll(At("commented.replay"), replay + "# " + std::string(60u << 20, 'x') + "\n");
    const ToolRun small = Tool(kReplay + " " + kDefault + " " + solutionA);
    const ToolRun commented = Tool(kReplay + " " + kDefault + " " + At("commented.replay"));
    ASSERT_EQ(small.exitCode, 0) << small.errors;
    ASSERT_EQ(commented.exitCode, 0) << commented.errors;
    EXPECT_LT(commented.maxResidentKb, small.maxResidentKb + 16 * 1024)
        << "reading 60 MB of comment took " << commented.maxResidentKb << " kB, a short replay "
        << small.maxResidentKb << " kB";

    WriteAll(At("long-word.replay"), "ozzle-replay 1\nlevel 1\n4 " + std::string(50u << 20, 'R') + "\n");
    const ToolRun longWord = Tool(kReplay + " " + kDefault + " " + At("long-word.replay"));
    EXPECT_EQ(longWord.exitCode, 2);
    EXPECT_NE(longWord.errors.find("long-word.replay:3: a line is longer than 4096 characters"), std::string::npos)
        << longWord.errors.substr(0, 200);
    EXPECT_LT(longWord.errors.size(), 1000u);
}

TEST_F(ToolsTest, QuotedInputReachesTheTerminalEscaped)
{
    WriteAll(At("escape.replay"), "ozzle-replay 1\nlevel 1\n4 \x1b[2J" + std::string(200, 'L') + "\n");
    const ToolRun run = Tool(kReplay + " " + kDefault + " " + At("escape.replay"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << "a raw escape byte reached the terminal";
    EXPECT_NE(run.errors.find("\"\\x1b[2J" + std::string(56, 'L') + "…\""), std::string::npos) << run.errors;
}

// After the last level the game is over and the result line says level=11;
// the manual must say what that means.
TEST_F(ToolsTest, TheManualExplainsTheLevelOfAFinishedGame)
{
    const ToolRun run = Tool(kReplay + " " + kDefault + " " + At("J.replay"), At("out"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(ReadAll(At("out")).find(" level=11 "), std::string::npos) << ReadAll(At("out"));
    const std::string manual = ReadAll(OZZLE_REPLAY_MAN_PAGE);
    EXPECT_NE(manual.find(".B 11\nwhen the game was finished"), std::string::npos)
        << "the manual does not explain level=11";
}

// Help asked for is an answer, not an error: on standard output (so that it
// can be paged or searched) with status 0; a wrong call still fails on stderr.
TEST_F(ToolsTest, HelpGoesToStandardOutputAndSucceeds)
{
    for (const std::string& tool : {kLevels, kReplay}) {
        const ToolRun help = Tool(tool + " --help");
        EXPECT_EQ(help.exitCode, 0) << tool << ": " << help.errors;
        EXPECT_EQ(help.printed.rfind("usage: ", 0), 0u) << tool << " printed: " << help.printed;
        EXPECT_EQ(help.errors, "") << tool;

        const ToolRun wrong = Tool(tool + " --no-such-option");
        EXPECT_EQ(wrong.exitCode, 2) << tool;
        EXPECT_EQ(wrong.printed, "") << tool;
        EXPECT_NE(wrong.errors.find("usage: "), std::string::npos) << tool << ": " << wrong.errors;
    }
}

}  // namespace
}  // namespace ozzle
