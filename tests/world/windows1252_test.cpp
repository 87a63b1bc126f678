#include "world/windows1252.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ozzle
