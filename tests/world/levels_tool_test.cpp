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

ToolRun Tool(const std::string& arguments)
{
    const std::string command = std::string(OZZLE_LEVELS_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class LevelsToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("ozzle-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(LevelsToolTest, BadArgumentsShowUsage)
{
    for (const char* args : {"", "decode", "encode one", "check a b", "frobnicate x y"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << args;
    }
}

TEST_F(LevelsToolTest, DecodeEncodeIsByteForByte)
{
    // The default set, and a file full of things a designer would never write.
    LevelFileFields odd = FieldsOf(BlankLevelSet());
    odd.maps[4].set(3, 3, 200);
    odd.entries[2].time = "007  ";
    odd.entries[5].password = "A\"\\\x01\xff     ";
    const auto oddBytes = EncodeLevelFile(odd);
    WriteAll(At("odd.pbl"), std::string(oddBytes.begin(), oddBytes.end()));

    for (const std::string& original : {std::string(OZZLE_DEFAULT_PBL), At("odd.pbl")}) {
        ASSERT_EQ(Tool("decode " + original + " " + At("set.txt")).exitCode, 0) << original;
        ASSERT_EQ(Tool("encode " + At("set.txt") + " " + At("again.pbl")).exitCode, 0) << original;
        EXPECT_EQ(ReadAll(At("again.pbl")), ReadAll(original)) << original;
    }
}

TEST_F(LevelsToolTest, CheckReportsEachLevel)
{
    const ToolRun run = Tool(std::string("check ") + OZZLE_DEFAULT_PBL);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (char letter = 'A'; letter <= 'J'; ++letter)
        EXPECT_NE(run.output.find(std::string(1, letter) + ": hero starts 1, exit doors "), std::string::npos) << letter;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
}

TEST_F(LevelsToolTest, CheckWarnsAboutUnplayableLevels)
{
    LevelSet set = BlankLevelSet();
    set.Level(2).Map.set(0, 0, tcEmpty);  // no hero
    set.Level(3).Map.set(1, 0, tcEmpty);  // no exit
    set.Level(4).Time = 0;
    const auto bytes = EncodeLevelFile(set);
    WriteAll(At("warn.pbl"), std::string(bytes.begin(), bytes.end()));
    const ToolRun run = Tool("check " + At("warn.pbl"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("warning: level B has no hero start"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("warning: level C has no exit door"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("warning: level D has time 0"), std::string::npos) << run.output;
}

TEST_F(LevelsToolTest, CheckShowsTheGamesMessages)
{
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
    EXPECT_FALSE(fs::exists(At("out.pbl")));
}

}  // namespace
}  // namespace ozzle
