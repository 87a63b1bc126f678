#include "world/windows1252.h"

#include <gtest/gtest.h>

#include <optional>

namespace ozzle {
namespace {

TEST(Windows1252, EveryDefinedByteSurvivesUtf8)
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const bool defined = UnicodeOfWindows1252(static_cast<unsigned char>(byte)).has_value();
        EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(one)), defined ? one : "?") << byte;
    }
}

TEST(Windows1252, KnownCharacters)
{
    EXPECT_EQ(Utf8FromWindows1252("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(Utf8FromWindows1252("\xE9"), "\xC3\xA9");      // e acute
    EXPECT_EQ(Windows1252FromUtf8("\xE2\x80\x9C"), "\x93");  // left double quote
    EXPECT_EQ(Windows1252FromUtf8("\xE4\xB8\xAD"), "?");     // not in the code page
    EXPECT_EQ(Windows1252FromUtf8("\xC3"), "?");             // cut short
}

// Every character has one encoding, the shortest: longer forms (C0 80 for
// NUL), surrogates and code points beyond U+10FFFF are refused.
TEST(Utf8, OnlyTheShortestFormOfACharacterIsRead)
{
    const struct {
        std::string_view bytes;
        std::optional<char32_t> codePoint;
    } cases[] = {
        {"\xC2\x80", 0x80},           {"\xDF\xBF", 0x7FF},          {"\xE0\xA0\x80", 0x800},
        {"\xEF\xBF\xBF", 0xFFFF},      {"\xF0\x90\x80\x80", 0x10000}, {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\xC0\x80", std::nullopt},    {"\xC1\xBF", std::nullopt},    {"\xE0\x9F\xBF", std::nullopt},
        {"\xF0\x8F\xBF\xBF", std::nullopt}, {"\xED\xA0\x80", std::nullopt}, {"\xED\xBF\xBF", std::nullopt},
        {"\xF4\x90\x80\x80", std::nullopt}, {"\xF8\x88\x80\x80\x80", std::nullopt},
    };
    for (const auto& c : cases) {
        std::size_t pos = 0;
        EXPECT_EQ(NextUtf8(c.bytes, pos), c.codePoint) << Utf8FromWindows1252(c.bytes);
        EXPECT_EQ(pos, c.codePoint ? c.bytes.size() : 0u);
    }
    EXPECT_EQ(Windows1252FromUtf8("A\xC0\x80"), "A??");
}

}  // namespace
}  // namespace ozzle
