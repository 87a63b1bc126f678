// Loading and saving the level set: the failure cases with their messages, and
// what stays in memory and on disk when something goes wrong.
#include "world/level_file.h"
#include "world/level_store.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class LevelStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("ozzle-store-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A set that differs from the blank one everywhere a load could touch.
    static LevelSet MarkedSet()
    {
        LevelSet set = BlankLevelSet();
        set.EditPassword = "KEEPME";
        set.Level(3).Password = "MARKED";
        set.Level(3).Map.set(10, 10, tcNut);
        return set;
    }
    std::size_t FilesInDir() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(LevelStoreTest, BlankSetRoundTrip)
{
    LevelStore store;
    store.Modified = true;
    ASSERT_TRUE(store.SaveLevels(PathOf("blank.pbl")).succeeded);
    EXPECT_FALSE(store.Modified);

    LevelStore loaded;
    loaded.Levels = MarkedSet();
    loaded.Modified = true;
    const LoadReport report = loaded.LoadLevels(PathOf("blank.pbl"));
    EXPECT_TRUE(report.Succeeded());
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(loaded.LoadSucceeded);
    EXPECT_FALSE(loaded.Modified);
    EXPECT_EQ(loaded.Levels, BlankLevelSet());
    const LevelRecord& j = loaded.Levels.Level(10);
    EXPECT_EQ(j.Password, "OZZLEJ");
    EXPECT_EQ(j.Time, 300);
    EXPECT_EQ(j.Bonus, 200);
    EXPECT_EQ(j.Map.at(0, 0), tcHeroStart);
    EXPECT_EQ(j.Map.at(1, 0), tcDoorClosed);
    EXPECT_EQ(j.Map.at(2, 0), tcEmpty);
    EXPECT_EQ(loaded.Levels.EditPassword, "");
}

TEST_F(LevelStoreTest, ClearLevelsForgetsTheFile)
{
    LevelStore store;
    store.Levels = MarkedSet();
    store.Modified = true;
    store.CurrentFileName = "/somewhere/x.pbl";
    store.ClearLevels();
    EXPECT_EQ(store.Levels, BlankLevelSet());
    EXPECT_FALSE(store.Modified);
    EXPECT_EQ(store.CurrentFileName, "");
}

TEST_F(LevelStoreTest, PasswordSpacesAreLostOnReading)
{
    LevelStore store;
    store.Levels.Level(1).Password = "AB  ";
    store.Levels.Level(2).Password = "   ";
    store.Levels.Level(3).Password = " X";
    ASSERT_TRUE(store.SaveLevels(PathOf("p.pbl")).succeeded);
    ASSERT_TRUE(store.LoadLevels(PathOf("p.pbl")).Succeeded());
    EXPECT_EQ(store.Levels.Level(1).Password, "AB");
    EXPECT_EQ(store.Levels.Level(2).Password, "");
    EXPECT_EQ(store.Levels.Level(3).Password, " X");
}

struct FailureCase {
    const char* name;
    std::vector<std::uint8_t> (*makeFile)();  // nullptr: no file at all
    LoadFailure failure;
    bool setBecomesBlank;
    Lines tail;  // the lines after "The Level File", "", path, ""
};

std::vector<std::uint8_t> ShortFile()
{
    auto bytes = EncodeLevelFile(BlankLevelSet());
    bytes.pop_back();
    return bytes;
}
std::vector<std::uint8_t> LongFile()
{
    auto bytes = EncodeLevelFile(BlankLevelSet());
    bytes.push_back(0);
    return bytes;
}
std::vector<std::uint8_t> WrongSignature()
{
    auto bytes = EncodeLevelFile(BlankLevelSet());
    bytes[0] = 'J';
    return bytes;
}
std::vector<std::uint8_t> BadChecksum()
{
    auto bytes = EncodeLevelFile(BlankLevelSet());
    bytes[5000] ^= 1;
    return bytes;
}

const FailureCase kFailures[] = {
    {"Missing", nullptr, LoadFailure::Missing, false, {"Cannot be located. Please check file."}},
    {"Short", ShortFile, LoadFailure::NotLevelFile, false, {"Is not an Ozzle's Garden Level File or is corrupted."}},
    {"Long", LongFile, LoadFailure::NotLevelFile, false, {"Is not an Ozzle's Garden Level File or is corrupted."}},
    {"Signature", WrongSignature, LoadFailure::NotLevelFile, false,
     {"Is not an Ozzle's Garden Level File or is corrupted."}},
    {"Checksum", BadChecksum, LoadFailure::BadChecksum, true,
     {"Is not an Ozzle's Garden Level File or is corrupted.",
      "Cleared all levels in memory to prevent system failure."}},
};

class LoadFailureTest : public LevelStoreTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, ReportsAndLeavesTheSet)
{
    const FailureCase& c = GetParam();
    const std::string path = PathOf("level.pbl");
    if (c.makeFile) WriteBytes(path, c.makeFile());

    LevelStore store;
    store.Levels = MarkedSet();
    store.Modified = true;
    store.CurrentFileName = "/old/name.pbl";
    store.LoadSucceeded = true;
    const LoadReport report = store.LoadLevels(path);

    EXPECT_EQ(report.failure, c.failure);
    EXPECT_FALSE(store.LoadSucceeded);
    EXPECT_FALSE(report.endProgram);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].box, UserMessage::Box::Warning);
    Lines expected = {"The Level File", "", path, ""};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(report.messages[0].lines, expected);
    if (c.setBecomesBlank) {
        EXPECT_EQ(store.Levels, BlankLevelSet());
        EXPECT_FALSE(store.Modified);
        EXPECT_EQ(store.CurrentFileName, "");
    } else {
        EXPECT_EQ(store.Levels, MarkedSet());
        EXPECT_TRUE(store.Modified);
        EXPECT_EQ(store.CurrentFileName, "/old/name.pbl");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelStoreTest, UnreadableFileLeavesTheSetAndCarriesTheSystemText)
{
    fs::create_directories(PathOf("a-folder.pbl"));  // opens, but reading fails
    LevelStore store;
    store.Levels = MarkedSet();
    const LoadReport report = store.LoadLevels(PathOf("a-folder.pbl"));
    EXPECT_EQ(report.failure, LoadFailure::IoError);
    EXPECT_FALSE(report.systemError.empty());
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].box, UserMessage::Box::Error);
    EXPECT_EQ(report.messages[0].lines.back(), report.systemError);
    EXPECT_EQ(store.Levels, MarkedSet());
}

TEST_F(LevelStoreTest, SaveReplacesTheFileWholeAndLeavesNoLitter)
{
    const std::string path = PathOf("set.pbl");
    WriteBytes(path, {1, 2, 3});
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    LevelStore store;
    store.Levels = MarkedSet();
    ASSERT_TRUE(store.SaveLevels(path).succeeded);
    EXPECT_EQ(ReadBytes(path), EncodeLevelFile(MarkedSet()));
    EXPECT_EQ(FilesInDir(), 1u);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LevelStoreTest, SaveIntoMissingFolderFails)
{
    LevelStore store;
    store.Modified = true;
    const SaveReport report = store.SaveLevels(PathOf("no/such/folder/set.pbl"));
    EXPECT_FALSE(report.succeeded);
    EXPECT_FALSE(report.systemError.empty());
    EXPECT_TRUE(store.Modified);
}

// A save that fails part-way (here: the file size limit, as a full disk would)
// keeps the old file as it was and removes its temporary file.
TEST_F(LevelStoreTest, FailedWriteKeepsThePreviousFile)
{
    const std::string path = PathOf("keep.pbl");
    const auto previous = EncodeLevelFile(BlankLevelSet());
    WriteBytes(path, previous);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LevelStore store;
        store.Levels = MarkedSet();
        store.Modified = true;
        const SaveReport report = store.SaveLevels(path);
        const bool asExpected = !report.succeeded && !report.systemError.empty() && store.Modified;
        ::_exit(asExpected ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should report the failure and keep Modified";
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(FilesInDir(), 1u);
}

}  // namespace
}  // namespace ozzle
