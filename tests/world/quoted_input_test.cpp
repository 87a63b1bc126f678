// Input quoted in a message is shown so that a terminal takes it as text.
#include "world/quoted_input.h"

#include <gtest/gtest.h>

namespace ozzle {
namespace {

// Control bytes, backslash and invalid UTF-8 must become lower-case \xNN escapes, while valid
// multibyte letters pass through unchanged. A word longer than 60 characters is cut to 60,
// followed by an ellipsis.
TEST(QuotedInput, EscapesWhatATerminalWouldActOnAndCutsLongWords)
{
    std::string accents;
    // 70 two-byte letters exceed the limit. The expected result keeps 60 of them, which is 120
    // bytes, so the limit counts characters rather than bytes.
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";
    std::string sixtyAccents;
    for (int i = 0; i < 60; ++i) sixtyAccents += "\xC3\xA9";
    const struct {
        const char* name;
        std::string input;
        std::string shown;
    } cases[] = {
        {"plain text", "40 R", "40 R"},
        {"escape sequence", "\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"delete and line ends", "a\x7f\r\nb", "a\\x7f\\x0d\\x0ab"},
        {"C1 control in UTF-8", "\xC2\x9B" "31m", "\\xc2\\x9b31m"},
        {"backslash", "a\\x1b", "a\\x5cx1b"},
        {"not UTF-8", "caf\xE9", "caf\\xe9"},
        {"overlong NUL", "\xC0\x80", "\\xc0\\x80"},
        {"accented letters stay", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"long word", std::string(100, 'w'), std::string(60, 'w') + "…"},
        {"exactly the limit", std::string(60, 'w'), std::string(60, 'w')},
        {"long word of accents", accents, sixtyAccents + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteInput(c.input), c.shown) << c.name;
}

}  // namespace
}  // namespace ozzle
