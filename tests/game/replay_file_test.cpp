// The replay file format and the fingerprints ozzle-replay prints.
#include "replay/replay_file.h"
#include "replay/replay_writer.h"
#include "world/sha256.h"
#include "replay/trace.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace ozzle {
namespace {

// The parser skips '#' comments, blank lines and a CR before the newline, trims the spaces around
// the name, and keeps an upper-case set hash in lower case.
TEST(ReplayFile, ReadsHeaderAndTickLinesWithComments)
{
    // The first line is a comment, so the version line need not be the file's first line; the set
    // value is 4 hex digits then 60 zeros, 64 in all.
    const ParsedReplay parsed = ParseReplay(
        "# made by hand\n"
        "ozzle-replay 1\n"
        "rng 4294967295   # the largest state\n"
        "level 3\n"
        "name  Shy One  \n"
        "set 4F2A" + std::string(60, '0') + "\n"
        "\n"
        "40 R\n"
        "12 -\n"
        "3 RUS   # diagonal wishes\n"
        "1 K\r\n");
    // On failure the error names a line and a message, printed here so a broken parse shows where
    // it stopped.
    ASSERT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.what;
    const ReplayScript& s = *parsed.script;
    EXPECT_EQ(s.level, 3);
    // 4294967295 is the largest 32-bit unsigned value; the next test refuses 4294967296.
    EXPECT_EQ(s.rng, 4294967295u);
    EXPECT_EQ(s.name, "Shy One");
    // The set hash is optional and is kept in lower case whatever case the file used.
    EXPECT_EQ(*s.levelFileSha256, "4f2a" + std::string(60, '0'));
    // Only the four tick lines make runs; the blank line and the comments add none.
    ASSERT_EQ(s.runs.size(), 4u);
    EXPECT_EQ(s.runs[0].count, 40u);
    EXPECT_TRUE(s.runs[0].keys.right);
    // "-" is a tick with no key held and no suicide.
    EXPECT_FALSE(s.runs[1].keys.right || s.runs[1].suicide);
    // Letters combine on one line: "RUS" holds right, up and space together and leaves left off.
    EXPECT_TRUE(s.runs[2].keys.right && s.runs[2].keys.up && s.runs[2].keys.space && !s.runs[2].keys.left);
    EXPECT_TRUE(s.runs[3].suicide);
}

TEST(ReplayFile, RejectsMalformedInputNamingTheLine)
{
    const struct {
        const char* name;
        std::string text;
        // Lines count from 1, blank lines included; 0 names a fault found only at the end of the
        // text, such as an empty file or no level line.
        int line;
    } cases[] = {
        {"empty", "", 0},
        {"wrong first line", "level 1\n", 1},
        {"other version", "ozzle-replay 2\nlevel 1\n", 1},
        {"no level", "ozzle-replay 1\n5 R\n", 0},
        {"level out of range", "ozzle-replay 1\nlevel 11\n", 2},
        {"rng too large", "ozzle-replay 1\nlevel 1\nrng 4294967296\n", 3},
        {"rng negative", "ozzle-replay 1\nlevel 1\nrng -1\n", 3},
        {"short set", "ozzle-replay 1\nlevel 1\nset abc\n", 3},
        {"header after ticks", "ozzle-replay 1\nlevel 1\n4 R\nrng 5\n", 4},
        {"twice", "ozzle-replay 1\nlevel 1\nlevel 2\n", 3},
        {"unknown keyword", "ozzle-replay 1\nlevel 1\nspeed 55\n", 3},
        {"zero count", "ozzle-replay 1\nlevel 1\n0 R\n", 3},
        {"count too large", "ozzle-replay 1\nlevel 1\n100000001 R\n", 3},
        {"bad key", "ozzle-replay 1\nlevel 1\n\n4 X\n", 4},
        {"lower-case key", "ozzle-replay 1\nlevel 1\n4 r\n", 3},
        {"repeated key", "ozzle-replay 1\nlevel 1\n4 RR\n", 3},
        {"missing keys", "ozzle-replay 1\nlevel 1\n4\n", 3},
        {"extra word", "ozzle-replay 1\nlevel 1\n4 R L\n", 3},
        {"checkpoint before the first tick line", "ozzle-replay 1\nlevel 1\n= 0123456789abcdef\n4 R\n", 3},
        {"checkpoint of 15 digits", "ozzle-replay 1\nlevel 1\n4 R\n= 0123456789abcde\n", 4},
        {"checkpoint of 17 digits", "ozzle-replay 1\nlevel 1\n4 R\n= 0123456789abcdef0\n", 4},
        {"checkpoint not hex", "ozzle-replay 1\nlevel 1\n4 R\n= 0123456789abcdeg\n", 4},
        {"checkpoint with a sign", "ozzle-replay 1\nlevel 1\n4 R\n= +123456789abcdef\n", 4},
        {"checkpoint without its blank", "ozzle-replay 1\nlevel 1\n4 R\n=0123456789abcdef\n", 4},
        {"checkpoint without a hash", "ozzle-replay 1\nlevel 1\n4 R\n=\n", 4},
        {"two checkpoints after one tick", "ozzle-replay 1\nlevel 1\n4 R\n= 0123456789abcdef\n= 0123456789abcdef\n", 5},
        {"tick line after exit", "ozzle-replay 1\nlevel 1\n4 R\nexit\n1 -\n", 5},
        {"checkpoint after exit", "ozzle-replay 1\nlevel 1\n4 R\nexit\n= 0123456789abcdef\n", 5},
        {"exit with a word", "ozzle-replay 1\nlevel 1\n4 R\nexit now\n", 4},
        {"tenth too small", "ozzle-replay 1\nlevel 1\ntenth -2147483649\n", 3},
        {"tenth too large", "ozzle-replay 1\nlevel 1\ntenth 2147483648\n", 3},
        {"tenth with a lone sign", "ozzle-replay 1\nlevel 1\ntenth -\n", 3},
        {"tenth with a plus", "ozzle-replay 1\nlevel 1\ntenth +5\n", 3},
        {"named without a tick", "ozzle-replay 1\nlevel 1\nnamed\n", 3},
        {"named after the ticks", "ozzle-replay 1\nlevel 1\n4 R\nnamed 2\n", 4},
    };
    for (const auto& c : cases) {
        const ParsedReplay parsed = ParseReplay(c.text);
        EXPECT_FALSE(parsed.script) << c.name;
        // Every case must fail at exactly its expected line and give a non-empty message; the case
        // name tells which one broke.
        EXPECT_EQ(parsed.error.line, c.line) << c.name << ": " << parsed.error.what;
        EXPECT_FALSE(parsed.error.what.empty()) << c.name;
    }
}

TEST(ReplayFile, ReadsCheckpointsTheTablesTenthTheNamesTickAndExit)
{
    // Each checkpoint stands after the tick lines it closes: the first after 40 ticks, the second
    // after 40 + 2 + 3 = 45.
    const ParsedReplay parsed = ParseReplay(
        "ozzle-replay 1\n"
        "level 2\n"
        "tenth 4500\n"
        "named 7\n"
        "40 R\n"
        "= 0123456789ABCDEF   # upper case is fine\n"
        "2 -\n"
        "3 D\n"
        "= fedcba9876543210\n"
        "exit\n"
        "# nothing but comments after exit\n");
    ASSERT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.what;
    const ReplayScript& s = *parsed.script;
    EXPECT_EQ(s.tenthScore, 4500);
    EXPECT_EQ(s.nameTick, 7u);
    EXPECT_TRUE(s.exited);
    // TickCount sums the run counts: 40 + 2 + 3 = 45.
    EXPECT_EQ(TickCount(s), 45u);
    // Each Checkpoint pairs the tick it follows with its 64-bit hash.
    EXPECT_EQ(s.checkpoints,
              (std::vector<Checkpoint>{{40, 0x0123456789abcdefull}, {45, 0xfedcba9876543210ull}}));

    // A file without them means what it always meant.
    const ParsedReplay old = ParseReplay("ozzle-replay 1\nlevel 1\n5 R\n");
    ASSERT_TRUE(old.script);
    // Without tenth, named and exit lines, each of these stays unset.
    EXPECT_FALSE(old.script->tenthScore || old.script->nameTick || old.script->exited);
    EXPECT_TRUE(old.script->checkpoints.empty());
}

// The tenth score must survive writing and reading, and the table HighScoresFor builds must hold
// it as its tenth entry, so that score itself does not qualify and one more does; with the int32
// minimum, adding 1 cannot overflow.
TEST(ReplayFile, TheTableAReplayIsPlayedWithHasItsTenthScore)
{
    // A stored table can hold negative scores; the file must carry them too.
    for (const std::int32_t tenth : {std::numeric_limits<std::int32_t>::min(), -1, 0, 100, 550, 5000}) {
        SCOPED_TRACE(tenth);
        ReplayScript script{.level = 1, .tenthScore = tenth};
        const ParsedReplay read = ParseReplay(WriteReplay(script));
        ASSERT_TRUE(read.script) << read.error.what;
        EXPECT_EQ(read.script->tenthScore, tenth);
        const HighScoreTable table = HighScoresFor(script);
        EXPECT_EQ(table.TenthScore(), tenth);
        EXPECT_FALSE(table.Qualifies(tenth));
        EXPECT_TRUE(table.Qualifies(tenth + 1));
        // Whatever the tenth score, the table stays sorted from highest to lowest.
        for (std::size_t i = 1; i < table.Entries.size(); ++i)
            EXPECT_GE(table.Entries[i - 1].HiScore, table.Entries[i].HiScore) << "entry " << i + 1;
    }
    // A script without a tenth score is played with the default table.
    EXPECT_EQ(HighScoresFor(ReplayScript{.level = 1}), HighScoreTable::Default());
}

// A checkpoint costs a grid hash when played: a hostile file with one after
// every tick must not make a million of them. The most a file may hold is
// accepted; one more is refused at its line.
TEST(ReplayFile, CheckpointsAreBoundedByTheTicksBeforeThem)
{
    const std::string header = "ozzle-replay 1\nlevel 1\n";
    // everyTick(n) writes n one-tick lines, each followed by a checkpoint, so after tick t there
    // are t checkpoints.
    const auto everyTick = [](int ticks) {
        std::string text;
        for (int tick = 1; tick <= ticks; ++tick) text += "1 R\n= 0123456789abcdef\n";
        return text;
    };
    // 101 after ticks 1..101, then the one due at every hundredth tick.
    std::string most = header + everyTick(101) + "99 -\n= 0123456789abcdef\n";
    // The 99-tick line brings the count to 200 ticks; each of the 48 lines here adds 100, reaching
    // 5000 at hundred = 50, with one checkpoint each.
    for (int hundred = 3; hundred <= 50; ++hundred) most += "100 -\n= 0123456789abcdef\n";
    const ParsedReplay accepted = ParseReplay(most);
    ASSERT_TRUE(accepted.script) << accepted.error.line << ": " << accepted.error.what;
    // 101 from the first ticks, one at tick 200 and 48 from 300 to 5000 give 150.
    EXPECT_EQ(accepted.script->checkpoints.size(), 101u + 49u);

    // After 102 ticks the 102nd checkpoint is one too many.
    const ParsedReplay tooMany = ParseReplay(header + everyTick(102));
    ASSERT_FALSE(tooMany.script);
    EXPECT_EQ(tooMany.error.line, 2 + 2 * 102);
    EXPECT_NE(tooMany.error.what.find("too many checkpoints"), std::string::npos) << tooMany.error.what;

    // … also when they crowd in after a long stretch without any.
    const ParsedReplay crowded = ParseReplay(header + "1000 -\n" + everyTick(112));
    ASSERT_FALSE(crowded.script);
    EXPECT_EQ(crowded.error.line, 3 + 2 * 112);
}

TEST(ReplayFile, TheLargestCountIsAccepted)
{
    // Level 10 and a count of 100000000, one under the refused 100000001, are both accepted; with
    // no name or set line the name is empty and the hash unset.
    const ParsedReplay parsed = ParseReplay("ozzle-replay 1\nlevel 10\n100000000 -\n");
    ASSERT_TRUE(parsed.script);
    EXPECT_EQ(parsed.script->runs[0].count, 100000000u);
    EXPECT_EQ(parsed.script->name, "");
    EXPECT_FALSE(parsed.script->levelFileSha256);
}

TEST(Sha256, MatchesTheStandardsTestVectors)
{
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.message.begin(), c.message.end());
        // The 56-byte message needs a second padding block, since 56 bytes plus the 9 bytes of
        // padding and length exceed one 64-byte block, and the 1000-byte one spans many blocks.
        EXPECT_EQ(Sha256Hex(bytes), c.digest) << c.message.size() << " bytes";
    }
}

TEST(GridHash, IsFnv1aOverCodeOffsetsAndPendingColumnByColumn)
{
    // An all-zero garden: 800 cells of 16 zero bytes.
    GardenGrid grid;
    // This is the FNV-1a 64-bit offset basis; XOR with a zero byte changes nothing, so each of the
    // 800 * 16 = 12800 bytes only multiplies by the FNV prime.
    std::uint64_t expected = 0xcbf29ce484222325ull;
    for (int i = 0; i < 800 * 16; ++i) expected *= 0x100000001b3ull;
    EXPECT_EQ(GridHash(grid), expected);

    // Moving a value to another layer, or to the next row, changes the hash.
    GardenGrid a, b, c;
    a.at(0, 0).OffsetX = -48;
    b.at(0, 0).OffsetY = -48;
    c.at(0, 1).OffsetX = -48;
    // The same value in OffsetY instead of OffsetX changes the hash, so each field has its own
    // place in a cell's bytes.
    EXPECT_NE(GridHash(a), GridHash(b));
    // The same value one row down changes the hash too, so a cell's position counts, not only its
    // contents.
    EXPECT_NE(GridHash(a), GridHash(c));
    // Cells outside the level do not count.
    GardenGrid border;
    // Column -1 lies outside the level, so giving it a code must leave the hash equal to the empty
    // grid's.
    border.at(-1, 5).Code = tcBorder;
    EXPECT_EQ(GridHash(border), GridHash(grid));
}

}  // namespace
}  // namespace ozzle
