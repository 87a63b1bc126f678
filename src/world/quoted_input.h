// Input quoted in a message (a replay's bad word, a source's bad character):
// what a terminal would act on is shown escaped, and a long word is cut, so
// that a message is always one short, harmless line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ozzle {

inline constexpr std::size_t kMaxQuotedCharacters = 60;

// Control bytes (also the C1 controls), a backslash and bytes that are not
// UTF-8 as \xHH; text beyond maxCharacters characters replaced by "…".
std::string QuoteInput(std::string_view input, std::size_t maxCharacters = kMaxQuotedCharacters);

}  // namespace ozzle
