/*
 * Converts between the fields of a level file and a line-based text source, and builds maps from
 * rows of glyphs. WriteLevelSource writes the header and the edit password, then for levels A to J
 * in order a password, time, bonus, 25 rows of 32 glyphs and cell lines for codes that have no
 * glyph. Parser reads back exactly that order. Parser splits the text into numbered lines once,
 * noting the first invalid UTF-8 sequence. Parse then walks the lines through the cursor next_ and
 * stops with a SourceError at the first line out of place. Texts travel as quoted UTF-8 that
 * UnquoteText turns back into Windows-1252 bytes, while time and bonus stay the padded strings the
 * file holds.
 */
#include "world/level_source.h"

#include "world/quoted_input.h"
#include "world/safe_file_reader.h"
#include "world/tiles.h"
#include "world/windows1252.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

namespace ozzle {
namespace {

constexpr std::string_view kHeader = "ozzle-levels 1";

// Writes the text byte by byte. The quote and the backslash get a backslash, printable ASCII
// passes as is, and mapped bytes from 0xA0 up become their UTF-8 character. Every other byte
// becomes \xHH in upper-case hex, which UnquoteText turns back into that raw byte.
std::string QuoteText(std::string_view bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else if (auto cp = UnicodeOfWindows1252(byte); cp && byte >= 0xA0) {
            AppendUtf8(out, *cp);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

// Reads a quoted text into Windows-1252 bytes.
std::optional<std::string> UnquoteText(std::string_view quoted, std::string& why)
{
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        why = "expected a text in double quotes";
        return std::nullopt;
    }
    // Only the first and last characters count as delimiters; everything between them is the body,
    // read one escape or character at a time.
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    std::string out;
    std::size_t pos = 0;
    while (pos < body.size()) {
        if (body[pos] == '\\') {
            if (pos + 1 < body.size() && (body[pos + 1] == '"' || body[pos + 1] == '\\')) {
                out += body[pos + 1];
                pos += 2;
                continue;
            }
            unsigned value = 0;
            // Exactly two hex digits must follow \x, so "\x4", "\xG1" and "\x4G" all fail. "\x41"
            // gives byte 0x41 without going through the table, which lets any byte 00..FF be
            // written.
            if (pos + 3 < body.size() && body[pos + 1] == 'x' &&
                std::from_chars(body.data() + pos + 2, body.data() + pos + 4, value, 16).ptr == body.data() + pos + 4) {
                out += static_cast<char>(value);
                pos += 4;
                continue;
            }
            why = "unknown escape in text (use \\\", \\\\ or \\xHH)";
            return std::nullopt;
        }
        // A bare quote inside the body is refused, so "a"b" is an error rather than two texts.
        if (body[pos] == '"') {
            why = "a double quote inside a text must be written \\\"";
            return std::nullopt;
        }
        // Any other character is decoded from UTF-8 and must have a single-byte Windows-1252 form;
        // unlike \xHH, a literal character outside that code page is an error.
        const auto cp = NextUtf8(body, pos);
        if (!cp) {
            why = "text is not valid UTF-8";
            return std::nullopt;
        }
        const auto byte = Windows1252OfUnicode(*cp);
        if (!byte) {
            why = "text holds a character that level files cannot store";
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

// A number field written as its value when that gives back its exact
// characters, otherwise as the quoted field.
std::string NumberSource(const std::string& field)
{
    // The value is parsed from the trimmed field and printed back padded. When that reprint
    // differs from the stored characters, the field is quoted instead, so encoding the source
    // gives back its exact characters.
    const std::int32_t value = ParseNumberField(TrimField(field));
    if (PadField(NumberText(value), kNumberWidth) == field) return NumberText(value);
    return QuoteText(field);
}

// number is the line's 1-based position in the whole text, so errors point at the real line even
// though blank and comment lines are skipped.
struct Line {
    int number;
    std::string text;
};

// One Parser reads one source: the constructor prepares the lines and Parse consumes them, with
// next_ only moving forward.
class Parser {
public:
    explicit Parser(std::string_view text)
    {
        std::size_t start = 0;
        int number = 1;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string line(text.substr(start, end - start));
            // One trailing '\r' is dropped so CRLF sources give the same lines; this happens
            // before the UTF-8 check and the map's width check.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (badUtf8_.line == 0) FindBadUtf8(number, line);
            lines_.push_back({number++, std::move(line)});
            if (end == text.size()) break;
            start = end + 1;
        }
    }

    ParsedSource Parse()
    {
        // Invalid UTF-8 outranks every structural error, wherever it stands.
        if (badUtf8_.line != 0) return {std::nullopt, badUtf8_};
        LevelFileFields fields;
        if (!Expect(kHeader)) return Fail("the first line must be \"" + std::string(kHeader) + "\"");
        std::string value;
        if (!Keyword("edit-password", value)) return Fail("expected: edit-password \"…\"");
        if (!TextField(value, fields.editPassword)) return Fail(why_);
        for (int n = 1; n <= kLevelCount; ++n) {
            if (!Keyword("level", value)) return Fail(std::string("expected: level ") + LevelLetter(n));
            // Levels carry their letter and must come A to J: "level C" where B is due fails.
            if (value != std::string(1, LevelLetter(n)))
                return Fail(std::string("levels must come in order: expected level ") + LevelLetter(n));
            auto& entry = fields.entries[static_cast<std::size_t>(n - 1)];
            if (!Keyword("password", value)) return Fail("expected: password \"…\"");
            if (!TextField(value, entry.password)) return Fail(why_);
            if (!Keyword("time", value)) return Fail("expected: time <number>");
            if (!NumberField(value, entry.time)) return Fail(why_);
            if (!Keyword("bonus", value)) return Fail("expected: bonus <number>");
            if (!NumberField(value, entry.bonus)) return Fail(why_);
            // The map keyword takes nothing after it, so "map 1" is an error.
            if (!Keyword("map", value) || !value.empty()) return Fail("expected: map");
            if (!Map(fields.maps[static_cast<std::size_t>(n - 1)])) return Fail(why_);
        }
        // After level J only blank and comment lines may remain.
        SkipBlank();
        if (next_ < lines_.size()) return Fail("unexpected text after level J");
        return {std::move(fields), {}};
    }

private:
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::string why_;
    // The line of the keyword whose value is being checked; 0 means the error belongs to the line
    // at next_.
    int failLine_ = 0;
    SourceError badUtf8_;

    // A source is UTF-8 throughout: a bad sequence anywhere, even in a
    // comment, is reported where it stands.
    void FindBadUtf8(int lineNumber, std::string_view line)
    {
        // column counts characters, one per sequence NextUtf8 accepts, so the character after "é"
        // is column 2.
        int column = 1;
        for (std::size_t pos = 0; pos < line.size(); ++column) {
            const std::size_t start = pos;
            if (NextUtf8(line, pos)) continue;
            std::size_t length = 1;  // the lead byte and the continuation bytes after it
            while (length < 4 && start + length < line.size() &&
                   (static_cast<unsigned char>(line[start + length]) & 0xC0) == 0x80)
                ++length;
            // The quoted bytes are the failing byte plus up to three continuation bytes after it;
            // a lone 0xC3 before '(' is shown as \xc3 alone.
            badUtf8_ = {lineNumber, column, "invalid or overlong UTF-8 (bytes " + QuoteInput(line.substr(start, length)) + ")"};
            return;
        }
    }

    static bool IsBlankOrComment(const std::string& text)
    {
        const auto first = text.find_first_not_of(" \t");
        // Only spaces and tabs count as blanks, and '#' starts a comment only as the first
        // non-blank character.
        return first == std::string::npos || text[first] == '#';
    }
    void SkipBlank()
    {
        while (next_ < lines_.size() && IsBlankOrComment(lines_[next_].text)) ++next_;
    }
    int CurrentLine() const
    {
        // Past the end, an error is placed on the last line.
        return next_ < lines_.size() ? lines_[next_].number : (lines_.empty() ? 1 : lines_.back().number);
    }
    ParsedSource Fail(std::string what)
    {
        // Errors made here never carry a column; only the UTF-8 check sets one.
        return {std::nullopt, {failLine_ ? failLine_ : CurrentLine(), 0, std::move(what)}};
    }
    static std::string Trimmed(const std::string& text)
    {
        const auto first = text.find_first_not_of(" \t");
        const auto last = text.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }
    bool Expect(std::string_view exact)
    {
        SkipBlank();
        if (next_ >= lines_.size() || Trimmed(lines_[next_].text) != exact) return false;
        ++next_;
        return true;
    }
    // "keyword rest": rest is returned without surrounding blanks.
    bool Keyword(std::string_view keyword, std::string& rest)
    {
        SkipBlank();
        // Cleared first, so that when the keyword is not found the error lands on the line where
        // it was expected.
        failLine_ = 0;
        if (next_ >= lines_.size()) return false;
        const std::string text = Trimmed(lines_[next_].text);
        if (text.compare(0, keyword.size(), keyword) != 0) return false;
        // The keyword must end the line or be followed by a blank: "timer 5" does not match
        // "time".
        if (text.size() > keyword.size() && text[keyword.size()] != ' ' && text[keyword.size()] != '\t') return false;
        rest = Trimmed(text.substr(keyword.size()));
        // Remembered because next_ has already moved on by the time the value is checked.
        failLine_ = lines_[next_].number;
        ++next_;
        return true;
    }
    bool TextField(const std::string& value, std::string& field)
    {
        const auto text = UnquoteText(value, why_);
        if (!text) return false;
        // The limit applies to the decoded bytes, so "\xE9" counts as one character.
        if (text->size() > kPasswordWidth) {
            why_ = "a password has at most 10 characters";
            return false;
        }
        field = PadField(*text, kPasswordWidth);
        return true;
    }
    bool NumberField(const std::string& value, std::string& field)
    {
        // A quoted number keeps its raw characters, the counterpart of NumberSource, and is not
        // checked to be numeric.
        if (!value.empty() && value.front() == '"') {
            const auto text = UnquoteText(value, why_);
            if (!text) return false;
            if (text->size() > kNumberWidth) {
                why_ = "a quoted number field has at most 5 characters";
                return false;
            }
            field = PadField(*text, kNumberWidth);
            return true;
        }
        std::int32_t number = 0;
        // from_chars takes an optional '-' but no '+' or blanks, and must consume the whole value,
        // so "30x" is refused.
        const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size()) {
            why_ = "expected a whole number";
            return false;
        }
        // Both bounds fit the five-character field: -9999 and 99999 each take five characters.
        if (number < -9999 || number > 99999) {
            why_ = "a time or bonus must lie between -9999 and 99999";
            return false;
        }
        field = PadField(NumberText(number), kNumberWidth);
        return true;
    }
    bool Map(LevelMap& map)
    {
        // Map rows are read raw, with no skipping, so a blank or '#' line inside the map counts as
        // a row.
        for (int row = 0; row < kMapRows; ++row) {
            if (next_ >= lines_.size()) {
                failLine_ = CurrentLine();
                why_ = "the map needs 25 rows";
                return false;
            }
            const Line& line = lines_[next_++];
            failLine_ = line.number;
            // Width is counted in bytes, so a multi-byte UTF-8 character makes a row too long.
            if (line.text.size() != kMapColumns) {
                why_ = "a map row needs exactly 32 characters, found " + std::to_string(line.text.size());
                return false;
            }
            for (int column = 0; column < kMapColumns; ++column) {
                const auto code = TileOfGlyph(line.text[static_cast<std::size_t>(column)]);
                if (!code) {
                    // The column in the message is 0-based, as in cell lines.
                    why_ = "unknown tile character '" + QuoteInput(line.text.substr(static_cast<std::size_t>(column), 1)) +
                           "' in column " + std::to_string(column);
                    return false;
                }
                map.set(column, row, static_cast<std::uint8_t>(*code));
            }
        }
        failLine_ = 0;
        // Cells whose code has no character of its own.
        std::string rest;
        // Cell lines are optional and end at the first line that is not one. Each overrides the
        // glyph and any earlier line for the same cell.
        while (Keyword("cell", rest)) {
            std::istringstream in(rest);
            int column = -1, row = -1, code = -1;
            std::string extra;
            // Exactly three in-range integers are needed; reading extra catches a fourth token, so
            // "cell 3 4 200 x" fails.
            if (!(in >> column >> row >> code) || (in >> extra) || column < 0 || column >= kMapColumns || row < 0 ||
                row >= kMapRows || code < 0 || code > 255) {
                why_ = "expected: cell <column 0..31> <row 0..24> <code 0..255>";
                return false;
            }
            map.set(column, row, static_cast<std::uint8_t>(code));
        }
        failLine_ = 0;
        return true;
    }
};

}  // namespace

ParsedSource ParseLevelSource(std::string_view text)
{
    return Parser(text).Parse();
}

ParsedSource ReadLevelSourceFile(const std::string& path)
{
    std::string why;
    const auto text = ReadTextFile(path, &why);
    // A read failure has no line, so SourceErrorText shows only the path and the reason;
    // ReadTextFile caps the size at kMaxTextInputBytes.
    if (!text) return {std::nullopt, {0, 0, why}};
    return ParseLevelSource(*text);
}

std::string SourceErrorText(const std::string& path, const SourceError& error)
{
    std::string text = path;
    if (error.line > 0) text += ":" + std::to_string(error.line);
    if (error.line > 0 && error.column > 0) text += ":" + std::to_string(error.column);
    return text + ": " + error.what;
}

std::string WriteLevelSource(const LevelFileFields& fields)
{
    std::string out;
    out += kHeader;
    // Padding is trimmed before quoting, and TextField pads the text again when it is parsed.
    out += "\nedit-password " + QuoteText(TrimField(fields.editPassword)) + "\n";
    for (int n = 1; n <= kLevelCount; ++n) {
        const auto& entry = fields.entries[static_cast<std::size_t>(n - 1)];
        const LevelMap& map = fields.maps[static_cast<std::size_t>(n - 1)];
        out += std::string("\nlevel ") + LevelLetter(n) + "\n";
        out += "password " + QuoteText(TrimField(entry.password)) + "\n";
        out += "time " + NumberSource(entry.time) + "\n";
        out += "bonus " + NumberSource(entry.bonus) + "\n";
        out += "map\n";
        std::string overrides;
        // Rows go out top to bottom, reading the column-major map through at().
        for (int row = 0; row < kMapRows; ++row) {
            for (int column = 0; column < kMapColumns; ++column) {
                const int code = map.at(column, row);
                if (IsTileCode(code)) {
                    out += GlyphOf(code);
                } else {
                    // A code with no glyph is written as empty ground and listed in a cell line
                    // after the rows; Map reads that line back to set the code again.
                    out += GlyphOf(tcEmpty);
                    overrides += "cell " + std::to_string(column) + " " + std::to_string(row) + " " +
                                 std::to_string(code) + "\n";
                }
            }
            out += '\n';
        }
        out += overrides;
    }
    return out;
}

std::optional<LevelMap> MapFromRows(const std::vector<std::string>& rows, int fill)
{
    LevelMap map;
    // Filling first leaves every cell the rows do not reach holding fill. fill is stored as a
    // byte, so values outside 0..255 wrap.
    map.cells.fill(static_cast<std::uint8_t>(fill));
    // More than 25 rows, or a row longer than 32 characters, gives no map.
    if (rows.size() > kMapRows) return std::nullopt;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() > kMapColumns) return std::nullopt;
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const auto code = TileOfGlyph(rows[row][column]);
            if (!code) return std::nullopt;
            map.set(static_cast<int>(column), static_cast<int>(row), static_cast<std::uint8_t>(*code));
        }
    }
    return map;
}

}  // namespace ozzle
