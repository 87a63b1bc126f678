/*
 * Quotes input for messages by walking it one UTF-8 character at a time, copying printable
 * characters and escaping control characters, backslashes and stray bytes as lower-case \xhh.
 */
#include "world/quoted_input.h"

#include "world/windows1252.h"

#include <cstdio>

namespace ozzle {
namespace {

void AppendEscaped(std::string& out, std::string_view bytes)
{
    for (char c : bytes) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        out += escaped;
    }
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

}  // namespace

std::string QuoteInput(std::string_view input, std::size_t maxCharacters)
{
    std::string out;
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < input.size(); ++shown) {
        // The limit counts characters, not bytes: with 2, "abc" becomes "ab…" while "ab" stays
        // whole.
        if (shown == maxCharacters) return out + "…";
        const std::size_t start = pos;
        const auto codePoint = NextUtf8(input, pos);
        if (!codePoint) {
            // A bad byte is escaped alone and the walk resumes right after it.
            AppendEscaped(out, input.substr(start, 1));
            pos = start + 1;
        } else if (IsControl(*codePoint) || *codePoint == '\\') {
            AppendEscaped(out, input.substr(start, pos - start));
        } else {
            out.append(input.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace ozzle
