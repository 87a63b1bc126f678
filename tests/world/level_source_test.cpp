// The plain-text level source: it must carry every level file exactly, and
// tell a designer where a source is wrong.
#include "world/level_source.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <random>

namespace ozzle {
namespace {

TEST(LevelSource, BlankSetRoundTrip)
{
    const LevelFileFields fields = FieldsOf(BlankLevelSet());
    const std::string text = WriteLevelSource(fields);
    const ParsedSource parsed = ParseLevelSource(text);
    ASSERT_TRUE(parsed.fields) << parsed.error.line << ": " << parsed.error.what;
    EXPECT_EQ(*parsed.fields, fields);
    EXPECT_NE(text.find("password \"OZZLEA\""), std::string::npos);
    EXPECT_NE(text.find("@D.............................."), std::string::npos);
}

// Whatever a file can hold comes back: unknown codes, odd number fields,
// bytes of every value in the texts.
TEST(LevelSource, OddFilesRoundTrip)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 20; ++trial) {
        LevelFileFields fields;
        for (auto& map : fields.maps)
            for (auto& cell : map.cells) cell = static_cast<std::uint8_t>(random() % (trial < 10 ? 63 : 256));
        auto randomField = [&](std::size_t width) {
            std::string field(width, ' ');
            for (auto& c : field) c = static_cast<char>(random() % 256);
            return field;
        };
        for (auto& entry : fields.entries) entry = {randomField(10), randomField(5), randomField(5)};
        fields.entries[0].time = "0300 ";
        fields.entries[1].time = "  42 ";
        fields.entries[2].bonus = "-7   ";
        fields.editPassword = randomField(10);
        const ParsedSource parsed = ParseLevelSource(WriteLevelSource(fields));
        ASSERT_TRUE(parsed.fields) << parsed.error.line << ": " << parsed.error.what;
        EXPECT_EQ(EncodeLevelFile(*parsed.fields), EncodeLevelFile(fields)) << "trial " << trial;
    }
}

TEST(LevelSource, AcceptsCommentsAndLatinText)
{
    std::string text = WriteLevelSource(FieldsOf(BlankLevelSet()));
    text.replace(text.find("edit-password \"\""), 16, "# who may edit\n\nedit-password \"CAFÉ\"");
    const ParsedSource parsed = ParseLevelSource(text);
    ASSERT_TRUE(parsed.fields) << parsed.error.what;
    EXPECT_EQ(TrimField(parsed.fields->editPassword), "CAF\xC9");
}

struct BadSource {
    const char* name;
    const char* find;
    const char* replace;
    int line;
    int column;  // 0: the error names only the line
    const char* what;
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, NamesTheLine)
{
    const BadSource& c = GetParam();
    std::string text = WriteLevelSource(FieldsOf(BlankLevelSet()));
    const auto at = text.find(c.find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.find).size(), c.replace);
    const ParsedSource parsed = ParseLevelSource(text);
    ASSERT_FALSE(parsed.fields);
    EXPECT_EQ(parsed.error.line, c.line);
    EXPECT_EQ(parsed.error.column, c.column);
    EXPECT_NE(parsed.error.what.find(c.what), std::string::npos) << parsed.error.what;
}

// Line numbers: 1 header, 2 edit-password, 3 blank, 4 level A, 5 password,
// 6 time, 7 bonus, 8 map, 9..33 rows, 34 blank, 35 level B.
const BadSource kBadSources[] = {
    {"Header", "ozzle-levels 1", "ozzle-levels 2", 1, 0, "first line"},
    {"LongPassword", "password \"OZZLEA\"", "password \"ABCDEFGHIJK\"", 5, 0, "at most 10"},
    {"Unquoted", "password \"OZZLEA\"", "password OZZLEA", 5, 0, "double quotes"},
    {"BadEscape", "password \"OZZLEA\"", "password \"A\\qB\"", 5, 0, "escape"},
    {"TimeNotNumber", "time 300", "time 3x0", 6, 0, "whole number"},
    {"TimeTooWide", "time 300", "time 123456", 6, 0, "between"},
    {"ShortRow", "@D..............................\n", "@D.............................\n", 9, 0, "32 characters"},
    {"UnknownGlyph", "@D..", "@DZ.", 9, 0, "unknown tile character 'Z' in column 2"},
    {"ControlGlyphShownEscaped", "@D..", "@D\x1b.", 9, 0, "unknown tile character '\\x1b' in column 2"},
    {"LevelOrder", "level B", "level C", 35, 0, "expected level B"},
    {"BadCell", "level B", "cell 40 0 1\nlevel B", 35, 0, "cell <column"},
    // A password that an overlong form would turn into a NUL byte.
    {"OverlongUtf8", "password \"OZZLEA\"", "password \"\xC3\xA9\xC0\x80\"", 5, 12,
     "invalid or overlong UTF-8 (bytes \\xc0\\x80)"},
    {"SurrogateUtf8", "password \"OZZLEA\"", "password \"A\xED\xA0\x80\"", 5, 12, "(bytes \\xed\\xa0\\x80)"},
    {"InvalidUtf8InAComment", "level B", "# caf\xE9 au lait\nlevel B", 35, 6, "(bytes \\xe9)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadSourceTest, ::testing::ValuesIn(kBadSources),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LevelSource, MissingLevelsAreReported)
{
    std::string text = WriteLevelSource(FieldsOf(BlankLevelSet()));
    text.resize(text.find("level J"));
    const ParsedSource parsed = ParseLevelSource(text);
    ASSERT_FALSE(parsed.fields);
    EXPECT_NE(parsed.error.what.find("level J"), std::string::npos);
}

TEST(LevelSource, MapFromFewRows)
{
    const auto map = MapFromRows({"@.o", "##"}, tcRock);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at(0, 0), tcHeroStart);
    EXPECT_EQ(map->at(2, 0), tcNut);
    EXPECT_EQ(map->at(1, 1), tcRock);
    EXPECT_EQ(map->at(31, 24), tcRock);
    EXPECT_FALSE(MapFromRows({"@Z"}, tcEmpty));
}

}  // namespace
}  // namespace ozzle
