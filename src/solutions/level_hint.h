// A level's hint: a short text the designer writes for a player who is stuck,
// kept in the solutions file beside the level file. The game shows it on the
// paused garden, wrapped into a box of kHintLines lines of kHintColumns
// characters; a longer hint is cut there (Check and `ozzle-levels check` warn).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozzle {

inline constexpr int kHintColumns = 32;
inline constexpr int kHintLines = 6;

// The hint as the pause shows it: its own line breaks kept, each paragraph
// wrapped between words to at most kHintColumns characters (a longer word is
// broken), trailing blanks dropped. Every line, also those past kHintLines.
std::vector<std::string> HintLines(std::string_view utf8);

// The hint fits the pause's box.
bool HintFits(std::string_view utf8);

// "level C's hint takes 8 lines: the pause shows 6 of 32 characters"; nothing
// when it fits. n is 1..10.
std::optional<std::string> HintTooLong(int n, std::string_view utf8);

// The hint in double quotes as the solutions file holds it: \" \\ \n \t, and
// \xHH for any other control character.
std::string QuoteHint(std::string_view utf8);
// The text of a quoted hint; nothing (and why) when it is not one or not UTF-8.
std::optional<std::string> UnquoteHint(std::string_view quoted, std::string& why);

}  // namespace ozzle
