// The start-up load of the default level file and its further test against
// the two facts the build read from the delivered file.
#include "world/default_file_facts.h"
#include "world/level_file.h"
#include "world/level_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

// Reads every byte of the file; a path that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DefaultFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path includes the process id so that separate test processes do not share a copy;
        // nothing exists there until WriteCopy runs, which is what the missing-file test relies
        // on.
        copy_ = (fs::temp_directory_path() / ("ozzle-default-" + std::to_string(::getpid()) + ".pbl")).string();
    }
    // remove returns false without error when no copy was written.
    void TearDown() override { fs::remove(copy_); }
    void WriteCopy(const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(copy_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string copy_;
};

// The last two lines of the error shown for a damaged default file, shared by the cases below.
const std::vector<std::string> kCorruptedTail = {"Has been corrupted. Please re-install Ozzle's Garden.",
                                                 "Application will now terminate."};

TEST_F(DefaultFileTest, DeliveredFilePasses)
{
    LevelStore store;
    // Passing kDefaultFileFacts treats this as the default-file load, so a failure or a mismatch
    // ends the program.
    const LoadReport report = store.LoadLevels(OZZLE_DEFAULT_PBL, &kDefaultFileFacts);
    EXPECT_TRUE(report.Succeeded());
    EXPECT_FALSE(report.defaultFileCorrupted);
    EXPECT_FALSE(report.endProgram);
    EXPECT_TRUE(report.messages.empty());
}

TEST_F(DefaultFileTest, MissingDefaultEndsTheProgram)
{
    LevelStore store;
    const LoadReport report = store.LoadLevels(copy_, &kDefaultFileFacts);
    EXPECT_TRUE(report.endProgram);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].box, UserMessage::Box::Error);
    // The error names the file on its own line between blank lines, followed by the instruction
    // and the notice that the program will end.
    EXPECT_EQ(report.messages[0].lines,
              (std::vector<std::string>{"The Default Level File", "", copy_, "",
                                        "Cannot be located. Please re-install Ozzle's Garden.",
                                        "Application will now terminate."}));
}

TEST_F(DefaultFileTest, DamagedDefaultBringsTwoMessages)
{
    // Two kinds of damage: one flipped bit at byte 100, or a missing last byte. Each must give a
    // warning box followed by the same error box.
    for (const bool breakChecksum : {false, true}) {
        auto bytes = ReadBytes(OZZLE_DEFAULT_PBL);
        if (breakChecksum) bytes[100] ^= 1;
        else bytes.pop_back();  // not a level file
        WriteCopy(bytes);
        LevelStore store;
        const LoadReport report = store.LoadLevels(copy_, &kDefaultFileFacts);
        EXPECT_TRUE(report.endProgram);
        ASSERT_EQ(report.messages.size(), 2u);
        EXPECT_EQ(report.messages[0].box, UserMessage::Box::Warning);
        EXPECT_EQ(report.messages[1].box, UserMessage::Box::Error);
        std::vector<std::string> expected = {"The Default Level File", "", copy_, ""};
        expected.insert(expected.end(), kCorruptedTail.begin(), kCorruptedTail.end());
        EXPECT_EQ(report.messages[1].lines, expected);
    }
}

TEST_F(DefaultFileTest, AnotherValidSetIsNotTheDefault)
{
    // Decodes and re-encodes the delivered set with only the edit password changed, so the file
    // stays valid but no longer matches the facts.
    LevelSet set = InterpretFields(DecodeLevelFile(ReadBytes(OZZLE_DEFAULT_PBL)).fields);
    set.EditPassword = kDefaultFileFacts.editPassword + "X";
    WriteCopy(EncodeLevelFile(set));
    LevelStore store;
    const LoadReport report = store.LoadLevels(copy_, &kDefaultFileFacts);
    EXPECT_TRUE(report.Succeeded()) << "the file itself is fine";
    // A valid file that does not match the facts still ends the program, with a single error box
    // and no warning.
    EXPECT_TRUE(report.defaultFileCorrupted);
    EXPECT_TRUE(report.endProgram);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].box, UserMessage::Box::Error);
}

}  // namespace
}  // namespace ozzle
