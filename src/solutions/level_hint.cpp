/*
 * Turns a hint's UTF-8 text into the lines the pause box shows, and converts it to and from the
 * quoted form the solutions file holds. HintLines trims trailing newlines and spaces, splits at
 * newlines and passes each paragraph to WrapParagraph, which counts characters rather than bytes.
 * HintFits and HintTooLong only count those lines. UnquoteHint reads back what QuoteHint writes,
 * and it rejects a result that is not valid UTF-8.
 */
#include "solutions/level_hint.h"

#include "world/windows1252.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace ozzle {
namespace {

// The text's characters, each as its UTF-8 bytes; a bad byte is a character of its own.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // On failure exactly one byte is taken as a character, so wrapping still moves forward
        // over bad bytes.
        if (!NextUtf8(text, pos)) pos = start + 1;
        characters.push_back(text.substr(start, pos - start));
    }
    return characters;
}

void WrapParagraph(std::string_view paragraph, std::vector<std::string>& lines)
{
    const std::vector<std::string_view> characters = Characters(paragraph);
    std::size_t at = 0;
    const auto blank = [&](std::size_t i) { return characters[i] == " " || characters[i] == "\t"; };
    // A do-while, so an empty paragraph still gives one empty line and the hint's blank lines are
    // kept.
    do {
        const std::size_t columns = static_cast<std::size_t>(kHintColumns);
        std::size_t end = std::min(characters.size(), at + columns);
        // Example: 32 columns, 40 characters, the 30th a space. end 32 falls inside a word, so it
        // moves back to 30, and the line is 29 characters once the trailing blank is dropped.
        if (end < characters.size() && !blank(end)) {
            // Break after the last blank on the line, if there is one.
            std::size_t space = end;
            while (space > at && !blank(space - 1)) --space;
            // A word longer than the line has no blank before it to break at, so it is cut at the
            // column limit.
            if (space > at) end = space;
        }
        std::string line;
        for (std::size_t i = at; i < end; ++i) line += characters[i];
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        lines.push_back(std::move(line));
        at = end;
        while (at < characters.size() && blank(at)) ++at;  // a wrapped line starts with a word
    } while (at < characters.size());
}

}  // namespace

std::vector<std::string> HintLines(std::string_view utf8)
{
    std::vector<std::string> lines;
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == ' ')) utf8.remove_suffix(1);
    if (utf8.empty()) return lines;
    for (;;) {
        const std::size_t end = utf8.find('\n');
        WrapParagraph(utf8.substr(0, end), lines);
        if (end == std::string_view::npos) break;
        utf8.remove_prefix(end + 1);
    }
    return lines;
}

bool HintFits(std::string_view utf8)
{
    return HintLines(utf8).size() <= static_cast<std::size_t>(kHintLines);
}

std::optional<std::string> HintTooLong(int n, std::string_view utf8)
{
    const std::size_t lines = HintLines(utf8).size();
    if (lines <= static_cast<std::size_t>(kHintLines)) return std::nullopt;
    // 'A' + n - 1 turns levels 1..10 into the letters A..J.
    return std::string("level ") + static_cast<char>('A' + n - 1) + "'s hint takes " + std::to_string(lines) +
           " lines: the pause shows " + std::to_string(kHintLines) + " of " + std::to_string(kHintColumns) +
           " characters";
}

std::string QuoteHint(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::optional<std::string> UnquoteHint(std::string_view quoted, std::string& why)
{
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        why = "expected the hint in double quotes";
        return std::nullopt;
    }
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    std::string out;
    for (std::size_t pos = 0; pos < body.size(); ++pos) {
        const char c = body[pos];
        if (c == '"') {
            why = "a double quote inside the hint must be written \\\"";
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // '\0' stands in when a backslash ends the body, which then gives the unknown-escape
        // error.
        const char next = pos + 1 < body.size() ? body[pos + 1] : '\0';
        unsigned value = 0;
        if (next == '"' || next == '\\') {
            out += next;
        } else if (next == 'n' || next == 't') {
            out += next == 'n' ? '\n' : '\t';
        } else if (next == 'x' && pos + 3 < body.size() &&
                   std::from_chars(body.data() + pos + 2, body.data() + pos + 4, value, 16).ptr == body.data() + pos + 4) {
            out += static_cast<char>(value);
            // With the ++pos below and the loop's own ++pos, this steps past the x and both
            // digits.
            pos += 2;
        } else {
            why = "unknown escape in the hint (use \\\", \\\\, \\n, \\t or \\xHH)";
            return std::nullopt;
        }
        ++pos;
    }
    // Checked on the decoded text, because \xHH can produce any byte.
    for (std::size_t pos = 0; pos < out.size();)
        if (!NextUtf8(out, pos)) {
            why = "the hint is not valid UTF-8";
            return std::nullopt;
        }
    return out;
}

}  // namespace ozzle
