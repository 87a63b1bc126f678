// The level file's bytes, checked against values worked out by hand from the
// format rather than produced by the writer.
#include "world/level_file.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

namespace ozzle {
namespace {

constexpr std::size_t kEntries = 8003;
constexpr std::size_t kEditPassword = 8203;
constexpr std::size_t kChecksum = 8213;

// Checksum computed the slow way: bytes at even offsets weigh 1, odd ones 2.
int HandChecksum(const std::vector<std::uint8_t>& bytes)
{
    long sum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i) sum += bytes[i] * (i % 2 == 0 ? 1 : 2);
    return static_cast<int>(sum % 255);
}

TEST(LevelFile, BlankSetLayout)
{
    const auto bytes = EncodeLevelFile(BlankLevelSet());
    ASSERT_EQ(bytes.size(), 8214u);
    EXPECT_EQ(bytes[0], 0x49);
    EXPECT_EQ(bytes[1], 0x4C);
    EXPECT_EQ(bytes[2], 0x54);
    // Level 1, row 0, column 0 is the hero's start: 0 XOR (1+0+0).
    EXPECT_EQ(bytes[3], 0 ^ 1);
    // Level 1, row 0, column 1 is the exit door: 54 XOR 2.
    EXPECT_EQ(bytes[4], 54 ^ 2);
    // Level 3, row 24, column 31 is empty ground: 8 XOR (3+24+31), the file runs row by row.
    EXPECT_EQ(bytes[3 + 2 * 800 + 24 * 32 + 31], 8 ^ 58);
    // Time 300 is "300  " XOR 1..5; bonus 200 likewise.
    const std::uint8_t time[5] = {50, 50, 51, 36, 37};
    const std::uint8_t bonus[5] = {'2' ^ 1, '0' ^ 2, '0' ^ 3, ' ' ^ 4, ' ' ^ 5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bytes[kEntries + 10 + i], time[i]) << i;
        EXPECT_EQ(bytes[kEntries + 15 + i], bonus[i]) << i;
    }
    // The password of level J: "OZZLEJ" and four spaces.
    const std::string password = "OZZLEJ    ";
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(bytes[kEntries + 9 * 20 + i], static_cast<std::uint8_t>(password[i] ^ (i + 1))) << i;
    // An empty edit password is ten spaces.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(bytes[kEditPassword + i], ' ' ^ (i + 1));
    EXPECT_EQ(bytes[kChecksum], HandChecksum(bytes));
}

TEST(LevelFile, SignatureContributes309)
{
    std::vector<std::uint8_t> bytes = {'I', 'L', 'T'};
    EXPECT_EQ(LevelFileChecksum(bytes), 309 % 255);
    bytes.assign(kChecksum, 0);
    bytes[0] = 'I';
    bytes[1] = 'L';
    bytes[2] = 'T';
    bytes[kChecksum - 1] = 255;  // offset 8212 is even: weight 1
    EXPECT_EQ(LevelFileChecksum(bytes), (309 + 255) % 255);
}

TEST(LevelFile, NumbersAndTextsAsWritten)
{
    struct Case {
        std::int32_t value;
        const char* field;
    };
    for (const Case c : {Case{300, "300  "}, Case{123456, "12345"}, Case{-7, "-7   "}, Case{0, "0    "},
                         Case{-9999, "-9999"}, Case{99999, "99999"}}) {
        LevelSet set = BlankLevelSet();
        set.Level(2).Time = c.value;
        const auto bytes = EncodeLevelFile(set);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(bytes[kEntries + 20 + 10 + i] ^ (i + 1), static_cast<std::uint8_t>(c.field[i])) << c.value;
    }
}

TEST(LevelFile, ReadingFields)
{
    struct Case {
        const char* field;
        const char* text;
        std::int32_t number;
    };
    const Case cases[] = {
        {"300  ", "300", 300},   {"  42 ", "  42", 42},   {"-7   ", "-7", -7}, {"+15  ", "+15", 15},
        {"12ab ", "12ab", 12},   {"abc  ", "abc", 0},     {"     ", "", 0},    {"-    ", "-", 0},
        {" 1 2 ", " 1 2", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimField(c.field), c.text) << '"' << c.field << '"';
        EXPECT_EQ(ParseNumberField(TrimField(c.field)), c.number) << '"' << c.field << '"';
    }
    EXPECT_EQ(TrimField("          "), "");
    EXPECT_EQ(TrimField("AB        "), "AB");
    EXPECT_EQ(TrimField(" A        "), " A");
}

TEST(LevelFile, RoundTripKeepsTheSet)
{
    LevelSet set = BlankLevelSet();
    set.EditPassword = "SECRET";
    set.Level(1).Password = "AB";
    set.Level(4).Password = "";
    set.Level(5).Time = -7;
    set.Level(6).Bonus = 0;
    for (int c = 0; c < kMapColumns; ++c) set.Level(7).Map.set(c, 24, static_cast<std::uint8_t>(c + 20));
    const DecodedLevelFile decoded = DecodeLevelFile(EncodeLevelFile(set));
    ASSERT_EQ(decoded.status, DecodedLevelFile::Status::Ok);
    EXPECT_EQ(InterpretFields(decoded.fields), set);
}

// A recording names the set it was made on by this fingerprint, and the
// passwords a player has reached are kept under its first half: it must stay
// the SHA-256 of the file's bytes (this one taken with sha256sum).
TEST(LevelFile, FingerprintIsTheSha256OfTheFile)
{
    LevelSet set = BlankLevelSet();
    set.Level(3).Password = "CEDAR";
    set.Level(1).Map.set(4, 5, tcApple);
    EXPECT_EQ(LevelSetSha256(set), "a02015b0e2ea22101c34cad8c7c4264b37098a1e824ff33ec95e578930348c47");
}

TEST(LevelFile, SizeOrSignatureRejected)
{
    const auto good = EncodeLevelFile(BlankLevelSet());
    auto shorter = good;
    shorter.resize(shorter.size() - 1);
    auto longer = good;
    longer.push_back(0);
    auto wrongSignature = good;
    wrongSignature[2] = 'X';
    for (const auto* bytes : {&shorter, &longer, &wrongSignature})
        EXPECT_EQ(DecodeLevelFile(*bytes).status, DecodedLevelFile::Status::NotLevelFile);
    EXPECT_EQ(DecodeLevelFile(std::vector<std::uint8_t>{}).status, DecodedLevelFile::Status::NotLevelFile);
}

// Any single changed byte after the signature breaks the checksum, except a
// change of exactly 255 (0 <-> 255), which leaves the sum modulo 255 as it was.
TEST(LevelFile, EverySingleByteChangeIsCaught)
{
    const auto good = EncodeLevelFile(BlankLevelSet());
    for (std::size_t offset = 3; offset < kChecksum; ++offset) {
        auto bad = good;
        bad[offset] = static_cast<std::uint8_t>(bad[offset] + 1);
        const auto status = DecodeLevelFile(bad).status;
        const bool wrapped = good[offset] == 255;  // 255 -> 0 is a change of 255
        EXPECT_EQ(status, wrapped ? DecodedLevelFile::Status::Ok : DecodedLevelFile::Status::BadChecksum) << offset;
    }
    auto bad = good;
    bad[kChecksum] = static_cast<std::uint8_t>(bad[kChecksum] + 1);
    EXPECT_EQ(DecodeLevelFile(bad).status, DecodedLevelFile::Status::BadChecksum);

    // A byte moved from 0 to 255 keeps the checksum: pick a map byte that is 0 in the file.
    LevelSet set = BlankLevelSet();
    set.Level(1).Map.set(4, 0, 5);  // 5 XOR (1+0+4) = 0
    auto zeroByte = EncodeLevelFile(set);
    ASSERT_EQ(zeroByte[3 + 4], 0);
    zeroByte[3 + 4] = 255;
    EXPECT_EQ(DecodeLevelFile(zeroByte).status, DecodedLevelFile::Status::Ok);
}

TEST(LevelFile, UnknownCodesReadAsEmptyGround)
{
    LevelFileFields fields = FieldsOf(BlankLevelSet());
    fields.maps[0].set(5, 5, 63);
    fields.maps[0].set(6, 5, 255);
    fields.maps[0].set(7, 5, tcBombFalling);
    const DecodedLevelFile decoded = DecodeLevelFile(EncodeLevelFile(fields));
    ASSERT_EQ(decoded.status, DecodedLevelFile::Status::Ok);
    EXPECT_EQ(decoded.fields.maps[0].at(6, 5), 255) << "the fields keep what the file holds";
    const LevelSet set = InterpretFields(decoded.fields);
    EXPECT_EQ(set.Level(1).Map.at(5, 5), tcEmpty);
    EXPECT_EQ(set.Level(1).Map.at(6, 5), tcEmpty);
    EXPECT_EQ(set.Level(1).Map.at(7, 5), tcBombFalling);
}

}  // namespace
}  // namespace ozzle
