/*
 * Reads, writes and locates the solutions file kept beside a level file, and computes the level
 * fingerprint its blocks carry. SolutionsReader splits the text into lines and walks them with one
 * cursor: the header first, then blank and comment lines, hint lines and level blocks, recording
 * each problem with its line and carrying on. WriteSolutions puts out levels A to J in order, each
 * hint before its block, in the shape the reader accepts. ReadSolutionsFile can therefore tell
 * whether a save would reproduce the file byte for byte. Files are read with a size limit and
 * written through the safe writer.
 */
#include "solutions/solutions_file.h"

#include "solutions/level_hint.h"
#include "replay/replay_file.h"
#include "world/sha256.h"
#include "world/level_file.h"
#include "world/level_store.h"
#include "world/safe_file_writer.h"

#include <cctype>
#include <filesystem>

namespace ozzle {
namespace {

constexpr std::string_view kHeader = "ozzle-solutions 1";
constexpr std::string_view kHeaderWord = "ozzle-solutions";
constexpr std::string_view kEnd = "end";
// A comment to readers that know no hints; the rest of the line is "X \"text\"".
constexpr std::string_view kHintWord = "#hint ";
constexpr std::size_t kSha256HexDigits = 64;
// Files above 64 MiB are refused before any parsing.
constexpr std::size_t kLargestFile = 64 * 1024 * 1024;

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits on '\n' only, and a final line break yields no empty last line: "a\n" gives one line,
// while "a\n\n" gives two, the second empty.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The line after "level X": "record HASH", or "record" alone when the hash
// was lost (the writer keeps the line so the block reads back the same).
bool IsRecordLine(std::string_view line)
{
    constexpr std::string_view kWord = "record";
    line = Trimmed(line);
    // The character after "record" is looked at only when the line is longer than the word, so
    // "recorded" is refused and "record X" accepted.
    return line == kWord || (line.starts_with(kWord) && line[kWord.size()] == ' ');
}

// A line of a block's replay as kept: without its line break, and without the
// carriage returns a Windows editor put before it (any number, so that reading
// back what was written gives the same text).
std::string_view ReplayLineOf(std::string_view line)
{
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The level n (1..10) a line "level X" opens, or 0.
int LevelOfBlockLine(std::string_view line)
{
    line = Trimmed(line);
    constexpr std::string_view kWord = "level ";
    // Accepts exactly "level " and one letter: "level C" gives 3, while "level CC" or a letter
    // past the last level give 0.
    if (line.size() != kWord.size() + 1 || line.substr(0, kWord.size()) != kWord) return 0;
    const char letter = line.back();
    return letter >= 'A' && letter < 'A' + kLevelCount ? letter - 'A' + 1 : 0;
}

bool IsSha256Hex(std::string_view word)
{
    if (word.size() != kSha256HexDigits) return false;
    // Upper-case hex digits are refused; only 0-9 and a-f pass.
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

std::string Quoted(std::string_view line) { return "\"" + std::string(Trimmed(line)) + "\""; }

// Reads the file's blocks one after another; a problem ends nothing but the
// piece it is found in.
class SolutionsReader {
public:
    explicit SolutionsReader(std::string_view text) : lines_(Lines(text)) {}

    ParsedSolutions Read()
    {
        // A missing or wrong header stops the whole read with a single problem and no solutions.
        if (!ReadHeader()) return std::move(result_);
        while (at_ < lines_.size()) {
            const std::string_view line = Trimmed(lines_[at_]);
            if (line.empty() || line.front() == '#') {
                // Only lines that start with "#hint " after trimming are hints; any other '#' line
                // is a comment, including a bare "#hint".
                if (line.substr(0, kHintWord.size()) == kHintWord) ReadHint(line);
                ++at_;
            } else if (const int n = LevelOfBlockLine(line)) {
                // ReadBlock moves the cursor past the block itself, so the loop does not advance
                // here.
                ReadBlock(n);
            } else {
                Problem(LineNumber(), "expected \"level A\" to \"level J\", found " + Quoted(line));
                ++at_;
            }
        }
        return std::move(result_);
    }

private:
    int LineNumber() const { return static_cast<int>(at_) + 1; }
    void Problem(int line, std::string what) { result_.problems.push_back({line, std::move(what)}); }

    bool ReadHeader()
    {
        const std::string_view first = lines_.empty() ? std::string_view() : Trimmed(lines_[0]);
        if (first == kHeader) {
            at_ = 1;
            return true;
        }
        // A first line such as "ozzle-solutions 2" is reported as an unreadable version rather
        // than as a foreign file.
        if (first.substr(0, kHeaderWord.size() + 1) == std::string(kHeaderWord) + " ")
            Problem(1, "solutions file version " + std::string(first.substr(kHeaderWord.size() + 1)) +
                           ": this program reads version 1");
        else
            Problem(1, "not a solutions file: the first line must be \"ozzle-solutions 1\"");
        return false;
    }

    // "level X", "record HASH", the replay's lines, "end".
    void ReadBlock(int n)
    {
        const std::string letter(1, LevelLetter(n));
        const int blockLine = LineNumber();
        ++at_;

        LevelSolution solution;
        const std::string_view recordLine = at_ < lines_.size() ? Trimmed(lines_[at_]) : std::string_view();
        if (IsRecordLine(recordLine)) {
            // Skips the six letters of "record" and the spaces after them; a bare "record" leaves
            // the hash empty, which then fails the hex check.
            solution.recordSha256 = std::string(Trimmed(recordLine.substr(6)));
            if (!IsSha256Hex(solution.recordSha256))
                Problem(LineNumber(), "level " + letter + "'s record must be 64 hex digits (0-9, a-f), found " +
                                          Quoted(solution.recordSha256));
            ++at_;
        } else {
            // With no record line the cursor does not move, so the line is read as the replay's
            // first.
            Problem(at_ < lines_.size() ? LineNumber() : blockLine,
                    "level " + letter + " needs a line \"record\" with the SHA-256 of its level after \"level " +
                        letter + "\"");
        }

        // A block cut off by the end of the file has its replay on its last line.
        const int replayLine = at_ < lines_.size() ? LineNumber() : static_cast<int>(lines_.size());
        bool ended = false;
        while (at_ < lines_.size()) {
            const std::string_view line = Trimmed(lines_[at_]);
            if (line == kEnd) {
                ended = true;
                ++at_;
                break;
            }
            // The next "level" line is left for Read, so a block without "end" does not swallow
            // the block after it.
            if (LevelOfBlockLine(line)) break;  // the next block: this one lacks its end
            // The end and level lines are found on trimmed text, but each replay line keeps its
            // leading spaces; only trailing carriage returns are dropped.
            solution.replay.append(ReplayLineOf(lines_[at_]));
            solution.replay += '\n';
            ++at_;
        }
        if (!ended)
            Problem(at_ < lines_.size() ? LineNumber() : static_cast<int>(lines_.size()),
                    "level " + letter + "'s replay has no line \"end\" before " +
                        (at_ < lines_.size() ? "the next level" : "the end of the file"));
        // A duplicate's lines have already been consumed, so only the first block's solution
        // survives, and the duplicate's replay is not checked.
        if (result_.solutions.Level(n)) {
            Problem(blockLine, "level " + letter + " has a solution already: the first one is kept");
            return;
        }
        // A replay that fails this check is still kept, so it will fail again when played.
        CheckReplay(n, letter, replayLine, solution.replay);
        // A block with neither a replay nor a hash leaves the level with no solution.
        if (!solution.replay.empty() || !solution.recordSha256.empty()) result_.solutions.Level(n) = std::move(solution);
    }

    // "#hint X \"text\"" between blocks.
    void ReadHint(std::string_view line)
    {
        const std::string_view rest = Trimmed(line.substr(kHintWord.size()));
        const char letter = rest.empty() ? '\0' : rest.front();
        // The letter must be followed by a space before the quoted hint; further spaces are
        // trimmed away.
        if (letter < 'A' || letter >= 'A' + kLevelCount || rest.size() < 2 || rest[1] != ' ') {
            Problem(LineNumber(), "expected \"#hint A\" to \"#hint J\" and the hint in double quotes, found " +
                                      Quoted(line));
            return;
        }
        const int n = letter - 'A' + 1;
        std::string why;
        std::optional<std::string> hint = UnquoteHint(Trimmed(rest.substr(2)), why);
        if (!hint) {
            Problem(LineNumber(), std::string("level ") + letter + "'s hint: " + why);
        } else if (!result_.solutions.Hint(n).empty()) {
            Problem(LineNumber(), std::string("level ") + letter + " has a hint already: the first one is kept");
        } else {
            result_.solutions.Hint(n) = std::move(*hint);
        }
    }

    void CheckReplay(int n, const std::string& letter, int firstLine, const std::string& replay)
    {
        if (Trimmed(replay).empty()) {
            Problem(firstLine, "level " + letter + " has no replay");
            return;
        }
        const ParsedReplay parsed = ParseReplay(replay);
        if (!parsed.script) {
            const int line = parsed.error.line > 0 ? firstLine + parsed.error.line - 1 : firstLine;
            Problem(line, "level " + letter + "'s replay: " + parsed.error.what);
        } else if (parsed.script->level != n) {
            Problem(firstLine, "level " + letter + "'s replay starts at level " + std::to_string(parsed.script->level) +
                                   ", not " + std::to_string(n));
        }
    }

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    ParsedSolutions result_;
};

}  // namespace

std::string LevelRecordSha256(const LevelRecord& level)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kMapCells + kPasswordWidth + 2 * kNumberWidth);
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column) bytes.push_back(level.Map.at(column, row));
    for (const std::string& field :
         {PadField(level.Password, kPasswordWidth), PadField(NumberText(level.Time), kNumberWidth),
          PadField(NumberText(level.Bonus), kNumberWidth)})
        bytes.insert(bytes.end(), field.begin(), field.end());
    return Sha256Hex(bytes);
}

ParsedSolutions ParseSolutions(std::string_view text) { return SolutionsReader(text).Read(); }

std::string WriteSolutions(const LevelSolutions& solutions)
{
    std::string text(kHeader);
    text += '\n';
    for (int n = 1; n <= kLevelCount; ++n) {
        if (!solutions.Hint(n).empty())
            text += std::string(kHintWord) + LevelLetter(n) + " " + QuoteHint(solutions.Hint(n)) + "\n";
        const auto& solution = solutions.Level(n);
        if (!solution) continue;
        text += "level ";
        text += LevelLetter(n);
        text += "\nrecord";
        // An empty hash writes "record" alone, which the reader reads back as an empty hash.
        if (!solution->recordSha256.empty()) text += " " + solution->recordSha256;
        text += "\n" + solution->replay;
        // Makes sure "end" starts its own line even when the replay does not end in a line break.
        if (!solution->replay.empty() && solution->replay.back() != '\n') text += '\n';
        text += "end\n";
    }
    return text;
}

std::string SolutionsPathFor(const std::string& levelFilePath)
{
    // replace_extension also adds the extension when the path has none.
    return std::filesystem::path(levelFilePath).replace_extension(".solutions").string();
}

SolutionsFileRead ReadSolutionsFile(const std::string& path)
{
    SolutionsFileRead read;
    const FileBytes file = ReadFileBytes(path, kLargestFile);
    read.exists = file.exists;
    if (!file.exists) return read;
    if (file.tooLarge) {
        read.parsed.problems.push_back({0, "is too large for a solutions file"});
        return read;
    }
    if (!file.bytes) {
        read.parsed.problems.push_back({0, "cannot be read: " + file.systemError});
        return read;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size());
    read.parsed = ParseSolutions(text);
    // True only when the parsed content, written again, gives exactly the file's bytes; any damage
    // or foreign formatting makes it false.
    read.writtenAsRead = WriteSolutions(read.parsed.solutions) == text;
    return read;
}

std::string SaveSolutionsFile(const std::string& path, const LevelSolutions& solutions)
{
    return WriteFileSafely(path, WriteSolutions(solutions)).error;
}

}  // namespace ozzle
