/*
 * Converts a rectangular block of cells to and from two clipboard forms. ClipText writes the
 * readable form, and ClipTextParser reads it back in stages that share one line index: an optional
 * header up to "map", rows of one glyph per cell, then "cell" lines. A stage stops at its first
 * fault and records a 1-based line and column. ClipData and ParseClipData handle the editor's own
 * form, a number or "-" per cell, and reject the whole text on any fault. Both parsed forms store
 * a Clip's codes column by column.
 */
#include "editor/clip_text.h"

#include "world/quoted_input.h"
#include "world/tiles.h"
#include "world/windows1252.h"

#include <charconv>
#include <vector>

namespace ozzle {
namespace {

// The first line of the editor's own form; ParseClipData compares it exactly, untrimmed.
constexpr std::string_view kDataHeader = "ozzle-cells 1";

// Drops one '\r' before each '\n', so Windows line ends read alike; "a\r\nb\n" gives "a", "b" and
// a final empty line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

std::string_view TrimmedEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    text = TrimmedEnd(text);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// Runs of spaces and tabs separate words; a blank text gives no words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text)) {
        const std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end);
    }
    return words;
}

// Only a whole word counts: "12" gives 12, while "12x", "+3" and a value beyond int give nothing;
// "-4" parses, so callers check ranges.
std::optional<int> Number(std::string_view word)
{
    int value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || result.ec != std::errc() || result.ptr != word.data() + word.size()) return std::nullopt;
    return value;
}

class ClipTextParser {
public:
    // lines_ views into `text`, which must outlive the parser.
    explicit ClipTextParser(std::string_view text) : lines_(Lines(text)) {}

    ParsedClipText Parse()
    {
        std::size_t at = 0;
        // The header is read only when some line, trimmed, is exactly "map"; otherwise the text is
        // bare rows.
        if (HasMapLine() && !Header(at)) return Failed();
        while (at < lines_.size() && Trimmed(lines_[at]).empty()) ++at;
        if (!Rows(at) || !Cells(at)) return Failed();
        if (rows_.empty()) return Fail(static_cast<int>(lines_.size()), 0, "there are no rows of cells");
        // The size line must match the rows found, e.g. "size 4 3" over rows 5 wide fails at the
        // size line.
        if (size_ && (size_->first != columns_ || size_->second != static_cast<int>(rows_.size())))
            return Fail(sizeLine_, 0,
                        "the size says " + std::to_string(size_->first) + " × " + std::to_string(size_->second) +
                            " cells, the rows hold " + std::to_string(columns_) + " × " + std::to_string(rows_.size()));
        // rows_ is indexed row then column, but the Clip runs column by column: with 3 rows,
        // column 1, row 2 lands at index 1*3+2 = 5.
        Clip clip{columns_, static_cast<int>(rows_.size()), {}};
        for (int column = 0; column < clip.columns; ++column)
            for (int row = 0; row < clip.rows; ++row) {
                const int code = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // The start and the closed door become empty entries, so they are never pasted.
                clip.codes.push_back(code == tcHeroStart || code == tcDoorClosed ? std::nullopt
                                                                                 : std::optional(static_cast<std::uint8_t>(code)));
            }
        return {std::move(clip), {}};
    }

private:
    bool HasMapLine() const
    {
        for (const std::string_view line : lines_)
            if (Trimmed(line) == "map") return true;
        return false;
    }

    // Comments and "size" up to "map".
    bool Header(std::size_t& at)
    {
        for (; at < lines_.size(); ++at) {
            const std::string_view line = Trimmed(lines_[at]);
            if (line.empty() || line.front() == '#') continue;
            if (line == "map") {
                ++at;
                return true;
            }
            const std::vector<std::string_view> words = Words(line);
            const auto columns = words.size() == 3 ? Number(words[1]) : std::nullopt;
            const auto rows = words.size() == 3 ? Number(words[2]) : std::nullopt;
            // Apart from blanks and '#' comments, a header line must be "size" and two integers; a
            // later size line replaces an earlier one.
            if (words[0] != "size" || !columns || !rows)
                return Error(Line(at), 1, "expected \"size COLUMNS ROWS\" or \"map\" before the rows");
            size_ = {*columns, *rows};
            sizeLine_ = Line(at);
        }
        return true;
    }

    // Rows of tile characters, up to a blank line, a "cell" line or the end.
    bool Rows(std::size_t& at)
    {
        for (; at < lines_.size(); ++at) {
            // Only the end is trimmed, so a leading blank is read as a cell and refused.
            const std::string_view line = TrimmedEnd(lines_[at]);
            // A "cell " line ends the rows without a blank line before it, as ClipText writes it.
            if (line.empty() || line.starts_with("cell ")) break;
            // Checked before a row is read, so the first row past kMapRows is the one reported.
            if (rows_.size() == static_cast<std::size_t>(kMapRows))
                return Error(Line(at), 1, "a block has at most " + std::to_string(kMapRows) + " rows, as the garden");
            std::vector<int> row;
            for (std::size_t pos = 0; pos < line.size();) {
                const int column = static_cast<int>(row.size()) + 1;
                const std::size_t start = pos;
                // A valid UTF-8 sequence counts as one column and is quoted whole in an error; an
                // invalid byte is taken alone. Only single bytes can name a tile.
                const bool utf8 = NextUtf8(line, pos).has_value();
                if (!utf8) pos = start + 1;
                const std::string_view character = line.substr(start, pos - start);
                const std::optional<int> code = character.size() == 1 ? TileOfGlyph(character[0]) : std::nullopt;
                if (!code && (character == " " || character == "\t"))
                    return Error(Line(at), column, "a blank stands for no tile (empty ground is '.')");
                if (!code)
                    return Error(Line(at), column, "'" + QuoteInput(character) + "' stands for no tile");
                // Width is checked after the glyph, so a bad character past the edge reports as a
                // bad character.
                if (column > kMapColumns)
                    return Error(Line(at), column, "a block is at most " + std::to_string(kMapColumns) +
                                                       " cells wide, as the garden");
                row.push_back(*code);
            }
            // The error column is the first missing or first extra cell: after a first row of 5, a
            // row of 3 reports column 4 and a row of 7 column 6.
            if (!rows_.empty() && static_cast<int>(row.size()) != columns_)
                return Error(Line(at), std::min(static_cast<int>(row.size()), columns_) + 1,
                             "this row has " + std::to_string(row.size()) + " cells, the first row " +
                                 std::to_string(columns_));
            columns_ = static_cast<int>(row.size());
            rows_.push_back(std::move(row));
        }
        return true;
    }

    // After the rows: "cell COLUMN ROW CODE" for codes without a character, and blank lines.
    bool Cells(std::size_t& at)
    {
        for (; at < lines_.size(); ++at) {
            const std::vector<std::string_view> words = Words(lines_[at]);
            if (words.empty()) continue;
            int column = -1, row = -1, code = -1;
            if (words.size() == 4 && words[0] == "cell") {
                column = Number(words[1]).value_or(-1);
                row = Number(words[2]).value_or(-1);
                code = Number(words[3]).value_or(-1);
            }
            // Column and row are 0-based inside the block, the code 0..255; -1 from a missing or
            // bad word fails here.
            if (column < 0 || column >= columns_ || row < 0 || row >= static_cast<int>(rows_.size()) || code < 0 ||
                code > 255)
                return Error(Line(at), 1, "after the rows only \"cell COLUMN ROW CODE\" may follow, inside the block");
            // Replaces the cell's glyph; a later line for the same cell wins.
            rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = code;
        }
        return true;
    }

    static int Line(std::size_t index) { return static_cast<int>(index) + 1; }
    // Stores the fault and returns false, so a stage can return it directly; Failed later hands it
    // out.
    bool Error(int line, int column, std::string what)
    {
        error_ = {line, column, std::move(what)};
        return false;
    }
    ParsedClipText Fail(int line, int column, std::string what)
    {
        Error(line, column, std::move(what));
        return Failed();
    }
    ParsedClipText Failed() const { return {std::nullopt, error_}; }

    std::vector<std::string_view> lines_;
    std::vector<std::vector<int>> rows_;
    int columns_ = 0;
    // Columns and rows of the last size line; sizeLine_ is its 1-based line.
    std::optional<std::pair<int, int>> size_;
    int sizeLine_ = 0;
    ClipTextError error_;
};

}  // namespace

// An empty entry is written as empty ground. A code IsTileCode rejects is written as the empty
// glyph plus a "cell" line, which parsing applies over it: code 200 at column 3, row 1 would add
// "cell 3 1 200".
std::string ClipText(const Clip& cells, int level)
{
    std::string text = "# Ozzle's Garden: " + std::to_string(cells.columns) + " x " + std::to_string(cells.rows) +
                       " cells of level " + LevelLetter(level) + " (the start @ and the door D are never pasted)\n";
    text += "size " + std::to_string(cells.columns) + " " + std::to_string(cells.rows) + "\nmap\n";
    std::string odd;
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const int code = cells.at(column, row).value_or(tcEmpty);
            text += GlyphOf(IsTileCode(code) ? code : tcEmpty);
            if (!IsTileCode(code))
                odd += "cell " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(code) + "\n";
        }
        text += '\n';
    }
    return text + odd;
}

ParsedClipText ParseClipText(std::string_view text)
{
    return ClipTextParser(text).Parse();
}

// One line per row, codes separated by spaces with "-" for an empty entry: a 2 × 1 clip holding 5
// and nothing gives "ozzle-cells 1\n2 1\n5 -\n".
std::string ClipData(const Clip& clip)
{
    std::string data = std::string(kDataHeader) + "\n" + std::to_string(clip.columns) + " " + std::to_string(clip.rows) + "\n";
    for (int row = 0; row < clip.rows; ++row) {
        for (int column = 0; column < clip.columns; ++column) {
            const std::optional<std::uint8_t> code = clip.at(column, row);
            data += (column ? " " : "") + (code ? std::to_string(*code) : std::string("-"));
        }
        data += '\n';
    }
    return data;
}

std::optional<Clip> ParseClipData(std::string_view data)
{
    const std::vector<std::string_view> lines = Lines(data);
    if (lines.size() < 2 || lines[0] != kDataHeader) return std::nullopt;
    const std::vector<std::string_view> size = Words(lines[1]);
    const auto columns = size.size() == 2 ? Number(size[0]) : std::nullopt;
    const auto rows = size.size() == 2 ? Number(size[1]) : std::nullopt;
    // The size must fit the garden and a line must follow for every row; lines after the last row
    // are ignored.
    if (!columns || !rows || *columns < 1 || *columns > kMapColumns || *rows < 1 || *rows > kMapRows ||
        lines.size() < static_cast<std::size_t>(*rows) + 2)
        return std::nullopt;
    Clip clip{*columns, *rows, std::vector<std::optional<std::uint8_t>>(static_cast<std::size_t>(*columns * *rows))};
    for (int row = 0; row < *rows; ++row) {
        const std::vector<std::string_view> words = Words(lines[static_cast<std::size_t>(row) + 2]);
        if (words.size() != static_cast<std::size_t>(*columns)) return std::nullopt;
        for (int column = 0; column < *columns; ++column) {
            const std::string_view word = words[static_cast<std::size_t>(column)];
            if (word == "-") continue;
            const auto code = Number(word);
            if (!code || *code < 0 || *code > 255) return std::nullopt;
            // Same column-major index as Parse: with 2 rows, column 2, row 1 goes to 2*2+1 = 5.
            // Entries start empty, so "-" stores nothing.
            clip.codes[static_cast<std::size_t>(column * *rows + row)] = static_cast<std::uint8_t>(*code);
        }
    }
    return clip;
}

}  // namespace ozzle
