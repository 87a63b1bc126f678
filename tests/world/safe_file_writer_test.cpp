// Saving a file where a direct write would land, never over what must stay:
// a file made read-only, a link, a device, a FIFO, a folder, the input itself;
// with temporary names that fit beside any name and are cleaned up later.
#include "world/safe_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ozzle {
namespace {

namespace fs = std::filesystem;

// The bytes every write puts in place, compared after each successful save.
constexpr std::string_view kNewBytes = "new contents\n";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts the entries in a folder, so a check can confirm that no temporary file was left beside
// the target.
std::size_t EntriesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Runs the write as an ordinary user. The tests usually run as root, who may
// write any file, so a child process gives up its privileges first.
WriteResult WriteAsOrdinaryUser(const std::string& path, const std::string& input)
{
    // A process that is not root already writes as an ordinary user, so it calls the writer
    // directly.
    if (::geteuid() != 0) return WriteFileSafely(path, kNewBytes, input);
    int channel[2];
    if (::pipe(channel) != 0) return {WriteFailure::System, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // Groups are dropped before the user id, because once setuid succeeds the process can no
        // longer change its groups. Any failure exits with 3.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
        const WriteResult result = WriteFileSafely(path, kNewBytes, input);
        // Sends the result as the failure code, a newline, then the error text. _exit leaves the
        // child without running the test framework's exit handlers.
        const std::string message = std::to_string(static_cast<int>(result.failure)) + "\n" + result.error;
        if (::write(channel[1], message.data(), message.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[256];
    // Reads until the child closes its end. The parent closed its own write end first; otherwise
    // read would never see end of file.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal, exit code 3 or 4, or a message with no newline all become a System failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.find('\n') == std::string::npos)
        return {WriteFailure::System, "the unprivileged child failed"};
    const auto newline = message.find('\n');
    // The number before the first newline is cast back to WriteFailure, and the rest of the
    // message is the error text.
    return {static_cast<WriteFailure>(std::stoi(message.substr(0, newline))), message.substr(newline + 1)};
}

// A temporary file as an interrupted save of `name` would have left it.
std::string StaleTemporaryOf(const std::string& name)
{
    // Fills the six placeholders with fixed characters. For example, set.pbl gives
    // .set.pbl.a1B2c3.tmp, the same form the stale-temporary case writes by hand.
    std::string temporary = TemporaryNameTemplate(name);
    temporary.replace(temporary.find("XXXXXX"), 6, "a1B2c3");
    return temporary;
}

// 245 + 4 = 249 bytes and 251 + 4 = 255 bytes. At 255 bytes, the usual longest file name, the
// temporary name must be shortened to fit.
const std::string kName249 = std::string(245, 'n') + ".pbl";
const std::string kName255 = std::string(251, 'n') + ".pbl";

// One scenario: arrange prepares the folder, the write goes to target, and verify checks what is
// left on disk afterwards.
struct WriterCase {
    const char* name;
    void (*arrange)(const fs::path& dir);
    const char* target;  // the path written to, inside the folder
    const char* input;   // a file that must not be replaced, or ""
    // When true, the write runs in an unprivileged child, so the file permissions actually apply.
    bool ordinaryUser;
    WriteFailure failure;
    std::string_view error;  // expected text when the write is refused
    void (*verify)(const fs::path& dir);
};

const WriterCase kCases[] = {
    {"ReadOnlyFileStaysUntouched",
     [](const fs::path& dir) {
         WriteAll(dir / "set.pbl", "old");
         // The file is readable by everyone and writable by no one. The save must be refused and
         // must leave the content, the owner, mode 0444 and a single entry.
         fs::permissions(dir / "set.pbl", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "set.pbl", "", true, WriteFailure::NotWritable, "Permission denied",
     [](const fs::path& dir) {
         EXPECT_EQ(ReadAll(dir / "set.pbl"), "old");
         struct stat info {};
         ASSERT_EQ(::stat((dir / "set.pbl").c_str(), &info), 0);
         EXPECT_EQ(info.st_uid, ::geteuid()) << "the file changed owner";
         EXPECT_EQ(info.st_mode & 0777, 0444u);
         EXPECT_EQ(EntriesIn(dir), 1u);
     }},
    {"WritableFileOfAnOrdinaryUserIsReplaced",
     [](const fs::path& dir) {
         WriteAll(dir / "set.pbl", "old");
         // With all permission bits set, an ordinary user may replace the file.
         fs::permissions(dir / "set.pbl", fs::perms::all);
     },
     "set.pbl", "", true, WriteFailure::None, "",
     [](const fs::path& dir) { EXPECT_EQ(ReadAll(dir / "set.pbl"), kNewBytes); }},
    {"LinkIsFollowedToItsTarget",
     [](const fs::path& dir) {
         fs::create_directory(dir / "sets");
         WriteAll(dir / "sets" / "real.pbl", "old");
         fs::create_symlink("sets/real.pbl", dir / "link.pbl");
         // A chain of two relative links. Writing through both must replace sets/real.pbl and keep
         // both links, so the folder holds sets and the two links, 3 entries.
         fs::create_symlink("link.pbl", dir / "link-to-link.pbl");
     },
     "link-to-link.pbl", "", false, WriteFailure::None, "",
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "link.pbl"));
         EXPECT_TRUE(fs::is_symlink(dir / "link-to-link.pbl"));
         EXPECT_EQ(ReadAll(dir / "sets" / "real.pbl"), kNewBytes);
         EXPECT_EQ(EntriesIn(dir / "sets"), 1u) << "the temporary file belongs beside the target";
         EXPECT_EQ(EntriesIn(dir), 3u);
     }},
    {"DanglingLinkCreatesItsTarget",
     [](const fs::path& dir) {
         fs::create_directory(dir / "sets");
         // The link points at a file that does not exist yet; the write must create that file and
         // keep the link.
         fs::create_symlink("sets/new.pbl", dir / "link.pbl");
     },
     "link.pbl", "", false, WriteFailure::None, "",
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "link.pbl"));
         EXPECT_EQ(ReadAll(dir / "sets" / "new.pbl"), kNewBytes);
     }},
    {"FifoIsRefused", [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "set.pbl").c_str(), 0644), 0); },
     "set.pbl", "", false, WriteFailure::NotRegularFile, kNotRegularFileText,
     [](const fs::path& dir) { EXPECT_TRUE(fs::is_fifo(dir / "set.pbl")); }},
    {"DeviceThroughALinkIsRefused",
     [](const fs::path& dir) { fs::create_symlink("/dev/null", dir / "set.pbl"); }, "set.pbl", "", false,
     WriteFailure::NotRegularFile, kNotRegularFileText,
     [](const fs::path& dir) {
         // /dev/null must still be a device afterwards, and the link must be the folder's only
         // entry.
         EXPECT_TRUE(fs::is_symlink(dir / "set.pbl"));
         EXPECT_TRUE(fs::is_character_file("/dev/null"));
         EXPECT_EQ(EntriesIn(dir), 1u);
     }},
    {"FolderIsRefused", [](const fs::path& dir) { fs::create_directory(dir / "set.pbl"); }, "set.pbl", "", false,
     WriteFailure::NotRegularFile, kIsAFolderText,
     [](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / "set.pbl")); }},
    {"OutputThatIsTheInputIsRefused", [](const fs::path& dir) { WriteAll(dir / "s.txt", "source"); }, "s.txt",
     "s.txt", false, WriteFailure::SameAsInput, kIsTheInputText,
     [](const fs::path& dir) { EXPECT_EQ(ReadAll(dir / "s.txt"), "source"); }},
    {"OutputLinkedToTheInputIsRefused",
     [](const fs::path& dir) {
         WriteAll(dir / "s.txt", "source");
         fs::create_symlink("s.txt", dir / "soft.txt");
         // soft.txt reaches s.txt by path and hard.txt is the same file; writing to one with the
         // other as the input must be refused.
         fs::create_hard_link(dir / "s.txt", dir / "hard.txt");
     },
     "soft.txt", "hard.txt", false, WriteFailure::SameAsInput, kIsTheInputText,
     [](const fs::path& dir) {
         EXPECT_EQ(ReadAll(dir / "s.txt"), "source");
         EXPECT_TRUE(fs::is_symlink(dir / "soft.txt"));
     }},
    {"StaleTemporariesOfTheFileAreRemoved",
     [](const fs::path& dir) {
         WriteAll(dir / "set.pbl", "old");
         // Only names of the form .set.pbl.<six characters>.tmp count as stale temporaries of
         // set.pbl. A longer suffix, a four-character middle or another file's prefix must
         // survive.
         WriteAll(dir / ".set.pbl.a1B2c3.tmp", "left by a killed save");
         WriteAll(dir / ".set.pbl.ZZZZZZ.tmp", "and another");
         WriteAll(dir / ".set.pbl.a1B2c3.tmp.mine", "not ours");
         WriteAll(dir / ".set.pbl.a1B2.tmp", "not ours either");
         WriteAll(dir / ".other.pbl.a1B2c3.tmp", "another file's");
     },
     "set.pbl", "", false, WriteFailure::None, "",
     [](const fs::path& dir) {
         EXPECT_EQ(ReadAll(dir / "set.pbl"), kNewBytes);
         EXPECT_FALSE(fs::exists(dir / ".set.pbl.a1B2c3.tmp"));
         EXPECT_FALSE(fs::exists(dir / ".set.pbl.ZZZZZZ.tmp"));
         EXPECT_TRUE(fs::exists(dir / ".set.pbl.a1B2c3.tmp.mine"));
         EXPECT_TRUE(fs::exists(dir / ".set.pbl.a1B2.tmp"));
         EXPECT_TRUE(fs::exists(dir / ".other.pbl.a1B2c3.tmp"));
     }},
    {"NameOf249BytesSaves", [](const fs::path& dir) { WriteAll(dir / kName249, "old"); }, kName249.c_str(), "",
     false, WriteFailure::None, "",
     [](const fs::path& dir) {
         EXPECT_EQ(ReadAll(dir / kName249), kNewBytes);
         // One entry: the saved file, with no temporary left beside it.
         EXPECT_EQ(EntriesIn(dir), 1u);
     }},
    {"NameOf255BytesSavesAndLosesItsStaleTemporary",
     [](const fs::path& dir) { WriteAll(dir / StaleTemporaryOf(kName255), "left by a killed save"); },
     kName255.c_str(), "", false, WriteFailure::None, "",
     [](const fs::path& dir) {
         EXPECT_EQ(ReadAll(dir / kName255), kNewBytes);
         EXPECT_EQ(EntriesIn(dir), 1u);
     }},
};

class SafeWriterTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override
    {
        // One folder per case and process, cleared first in case an earlier run left it behind.
        dir_ = fs::temp_directory_path() / ("ozzle-writer-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Open to all, so the unprivileged child can create its temporary file here.
        fs::permissions(dir_, fs::perms::all);  // an ordinary user may create files here
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(SafeWriterTest, WritesOnlyWhereADirectWriteWould)
{
    const WriterCase& c = GetParam();
    c.arrange(dir_);
    const std::string target = (dir_ / c.target).string();
    // An empty input means there is no input file to protect.
    const std::string input = *c.input ? (dir_ / c.input).string() : std::string();
    const WriteResult result =
        c.ordinaryUser ? WriteAsOrdinaryUser(target, input) : WriteFileSafely(target, kNewBytes, input);
    EXPECT_EQ(result.failure, c.failure) << result.error;
    EXPECT_EQ(result.error, c.error);
    c.verify(dir_);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeWriterTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TemporaryName, IsRecognisableAndFitsTheLimit)
{
    // The template adds 12 bytes, a leading dot plus .XXXXXX.tmp, to the name: 7 + 12 = 19 for
    // set.pbl.
    EXPECT_EQ(TemporaryNameTemplate("set.pbl"), ".set.pbl.XXXXXX.tmp");
    EXPECT_EQ(TemporaryNameTemplate(kName255).size(), 255u);
    // A name of two-byte characters is never cut inside one.
    std::string accented;
    // 125 two-byte letters make 250 bytes, and 250 + 12 = 262 is too long. After cutting, an even
    // byte count beyond the 12 shows that no letter was split.
    for (int i = 0; i < 125; ++i) accented += "\xC3\xA9";
    const std::string temporary = TemporaryNameTemplate(accented);
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_EQ((temporary.size() - 12) % 2, 0u) << temporary;
}

}  // namespace
}  // namespace ozzle
