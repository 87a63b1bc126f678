// Inputs that are not what they seem: a FIFO or device named like a level file
// must not hang the game or a tool, and an endless or huge file must not be
// read into memory. Each is refused with a message saying what it is.
#include "world/level_source.h"
#include "world/level_store.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

struct ReaderCase {
    const char* name;
    void (*arrange)(const fs::path& file);
    LoadFailure levelFailure;      // the start-up load of a level file by this name
    std::string_view levelText;    // the last line of its first message
    std::string_view sourceError;  // reading it as a level source
};

const ReaderCase kCases[] = {
    {"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, LoadFailure::IoError,
     kNotRegularFileText, kNotRegularFileText},
    {"EndlessDevice", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, LoadFailure::IoError,
     kNotRegularFileText, kNotRegularFileText},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }, LoadFailure::IoError, kIsAFolderText,
     kIsAFolderText},
    {"Missing", [](const fs::path&) {}, LoadFailure::Missing, "Application will now terminate.",
     "No such file or directory"},
    // Holes read as zeros, so this costs no disk; a reader that took it whole
    // would hold 64 MB, one that is bounded stops after the limit.
    {"Huge",
     [](const fs::path& file) {
         { std::ofstream create(file); }
         fs::resize_file(file, kMaxTextInputBytes + 1);
     },
     LoadFailure::NotLevelFile, "Is not an Ozzle's Garden Level File or is corrupted.", "Is larger than 64 MB"},
};

class SafeReaderTest : public ::testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("ozzle-reader-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ::alarm(20);  // a reader that blocks on a FIFO ends the test instead of hanging it
    }
    void TearDown() override
    {
        ::alarm(0);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_P(SafeReaderTest, RefusesWithoutHangingOrReadingItAll)
{
    const ReaderCase& c = GetParam();
    const fs::path file = dir_ / "default.pbl";
    c.arrange(file);

    LevelStore store;
    const DefaultFileFacts facts{};
    const LoadReport report = store.LoadLevels(file.string(), &facts);
    EXPECT_EQ(report.failure, c.levelFailure);
    EXPECT_TRUE(report.endProgram);
    ASSERT_FALSE(report.messages.empty());
    EXPECT_EQ(report.messages[0].lines.back(), c.levelText);

    const ParsedSource source = ReadLevelSourceFile(file.string());
    EXPECT_FALSE(source.fields);
    EXPECT_EQ(source.error.line, 0);
    EXPECT_EQ(source.error.what, c.sourceError);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeReaderTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SafeReader, ReadsARegularFileUpToItsLimitExactly)
{
    const fs::path file = fs::temp_directory_path() / ("ozzle-reader-limit-" + std::to_string(::getpid()));
    { std::ofstream(file, std::ios::binary) << "0123456789"; }
    std::string contents;
    EXPECT_TRUE(ReadRegularFile(file.string(), 10, contents).Succeeded());
    EXPECT_EQ(contents, "0123456789");
    const ReadResult tooLarge = ReadRegularFile(file.string(), 9, contents);
    EXPECT_EQ(tooLarge.failure, ReadFailure::TooLarge);
    EXPECT_EQ(tooLarge.error, "Is larger than 9 bytes");
    fs::remove(file);
}

}  // namespace
}  // namespace ozzle
