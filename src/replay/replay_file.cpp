/*
 * Turns a replay's text into a ReplayScript. A Parser takes the text in pieces, keeps the current
 * line up to any '#', and checks each line at its newline: first the version line, then headers
 * (each at most once, all before the first tick line), then tick lines that append runs of keys
 * and commands, and checkpoint lines that record the grid hash after the ticks so far. The first
 * error stops the parse and is kept with its line number.
 */
#include "replay/replay_file.h"

#include "replay/key_letters.h"

#include "world/quoted_input.h"
#include "world/safe_file_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <set>

namespace ozzle {
namespace {

constexpr std::size_t kSha256HexDigits = 64;
// Sixteen hex digits fill exactly the 64 bits the hash is read into.
constexpr std::size_t kGridHashHexDigits = 16;

std::string_view Trimmed(std::string_view text)
{
    // Newlines are not listed: Feed ends a line at each one, so a trailing '\r' from a CR-LF file
    // is the only line-end character left to strip.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Joins pieces of a message (plain concatenation of literals and strings
// trips a false -Wrestrict in GCC 12's optimiser).
std::string Concat(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces) text.append(piece);
    return text;
}

// Splits on spaces and tabs only; runs of them give no empty words, and an all-blank text gives
// none.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

// A plain decimal number: digits only, no sign.
std::optional<std::uint64_t> Decimal(std::string_view word)
{
    // Twelve digits at most keeps the value below 10^12, far inside 64 bits, so the conversion
    // below cannot overflow; 13 digits are refused even with leading zeros.
    if (word.empty() || word.size() > 12) return std::nullopt;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

// A run of `count` ticks from a keys word: "-" holds nothing; otherwise every letter must be in
// kKeyLetters and appear once, so "RU" sets right and up, while "RR" or "RX" gives nullopt.
std::optional<TickRun> KeysOf(std::string_view word, std::uint32_t count)
{
    TickRun run;
    run.count = count;
    if (word == "-") return run;
    std::set<char> seen;
    for (char c : word) {
        const KeyLetter* match = nullptr;
        for (const KeyLetter& k : kKeyLetters)
            if (k.letter == c) match = &k;
        if (match == nullptr || !seen.insert(c).second) return std::nullopt;
        if (match->key)
            run.keys.*(match->key) = true;
        else
            run.*(match->command) = true;
    }
    return run;
}

// Takes the file in pieces as it is read and keeps only the current line (up
// to its comment) and the runs, so memory follows the tick lines, not the bytes.
class Parser {
public:
    // Characters from '#' to the newline are dropped. Past kMaxReplayLineBytes the line stops
    // growing and is only marked overlong, which EndLine reports; after any failure the rest of
    // the input is skipped.
    void Feed(std::string_view piece)
    {
        for (char c : piece) {
            if (failed_) return;
            if (c == '\n') {
                EndLine();
            } else if (inComment_ || c == '#') {
                inComment_ = true;
            } else if (line_.size() < kMaxReplayLineBytes) {
                line_ += c;
            } else {
                overlong_ = true;
            }
        }
    }

    ParsedReplay Finish()
    {
        // The last line may have no newline; ending it here treats it like any other.
        EndLine();
        if (failed_) return Failed();
        if (!sawVersion_) return Fail(0, "empty replay: the first line must be \"ozzle-replay 1\"");
        if (script_.level == 0) return Fail(0, "no \"level\" line: which level does the replay start at?");
        return {std::move(script_), {}};
    }

    ParsedReplay Fail(int line, std::string what)
    {
        error_ = {line, std::move(what)};
        return Failed();
    }

private:
    void EndLine()
    {
        if (failed_) return;
        // Blank and comment-only lines are counted too, so error numbers match the file's own
        // lines.
        ++lineNo_;
        const std::string_view line = Trimmed(line_);
        if (overlong_) {
            failed_ = !Error(lineNo_, "a line is longer than " + std::to_string(kMaxReplayLineBytes) +
                                          " characters before its comment");
        } else if (!line.empty()) {
            // The first non-blank line is the version line and every later one goes to Line.
            failed_ = !(sawVersion_ ? Line(line, lineNo_) : Version(line, lineNo_));
            sawVersion_ = true;
        }
        line_.clear();
        inComment_ = overlong_ = false;
    }

    ParsedReplay Failed() { return {std::nullopt, error_}; }
    bool Error(int line, std::string what)
    {
        error_ = {line, std::move(what)};
        return false;
    }

    // Two words exactly: "ozzle-replay" and "1". Another version number gets its own message; any
    // other line means the text is no replay.
    bool Version(std::string_view line, int lineNo)
    {
        const auto words = Words(line);
        if (words.size() == 2 && words[0] == "ozzle-replay") {
            if (words[1] == "1") return true;
            return Error(lineNo, Concat({"replay format version ", QuoteInput(words[1]), " is not supported (only 1)"}));
        }
        return Error(lineNo, "not a replay file: the first line must be \"ozzle-replay 1\"");
    }

    bool Line(std::string_view line, int lineNo)
    {
        const auto words = Words(line);
        if (script_.exited) return Error(lineNo, "nothing may follow \"exit\" but comments");
        // The trimmed line is not empty and starts with neither space nor tab, so words[0] has a
        // first character. A leading digit makes a tick line, a leading '=' a checkpoint.
        if (std::isdigit(static_cast<unsigned char>(words[0][0]))) return Ticks(words, lineNo);
        if (words[0][0] == '=') return CheckpointLine(words, lineNo);
        if (words[0] == "exit") {
            if (words.size() != 1) return Error(lineNo, "\"exit\" stands alone on its line");
            script_.exited = true;
            return true;
        }
        if (sawTicks_) return Error(lineNo, Concat({"header line \"", QuoteInput(words[0]), "\" after the first tick line"}));
        // Any other first word, known or not, is noted here, so a repeated header fails before its
        // value is looked at.
        if (!seenHeaders_.insert(std::string(words[0])).second)
            return Error(lineNo, Concat({"\"", QuoteInput(words[0]), "\" given twice"}));
        if (words[0] == "level") return Level(words, lineNo);
        if (words[0] == "rng") return Rng(words, lineNo);
        if (words[0] == "set") return Set(words, lineNo);
        if (words[0] == "tenth") return Tenth(words, lineNo);
        if (words[0] == "named") return Named(words, lineNo);
        if (words[0] == "name") {
            // The name is the rest of the line, inner spaces kept: "name  Red Fox" gives "Red
            // Fox".
            script_.name = std::string(Trimmed(line.substr(4)));
            return true;
        }
        return Error(lineNo, Concat({"unknown line \"", QuoteInput(words[0]),
                                         "\" (expected level, rng, tenth, name, named, set, \"<count> <keys>\", \"= <grid hash>\" or exit)"}));
    }

    bool Level(const std::vector<std::string_view>& words, int lineNo)
    {
        const auto value = words.size() == 2 ? Decimal(words[1]) : std::nullopt;
        if (!value || *value < 1 || *value > 10) return Error(lineNo, "level must be a number 1..10");
        script_.level = static_cast<int>(*value);
        return true;
    }

    bool Rng(const std::vector<std::string_view>& words, int lineNo)
    {
        const auto value = words.size() == 2 ? Decimal(words[1]) : std::nullopt;
        if (!value || *value > 0xffffffffu) return Error(lineNo, "rng must be a decimal number 0..4294967295");
        script_.rng = static_cast<std::uint32_t>(*value);
        return true;
    }

    bool Tenth(const std::vector<std::string_view>& words, int lineNo)
    {
        // The player's table may hold negative scores (the settings keep a sign).
        const bool negative = words.size() == 2 && words[1].starts_with('-');
        const auto value = words.size() == 2 ? Decimal(words[1].substr(negative ? 1 : 0)) : std::nullopt;
        // A negative score reaches one further: "-2147483648" is accepted, "2147483648" is not;
        // "-" alone or "--5" fails in Decimal.
        const std::uint64_t largest = negative ? 0x80000000u : 0x7fffffffu;
        if (!value || *value > largest) return Error(lineNo, "tenth must be a score -2147483648..2147483647");
        // Negated in 64 bits, so 2^31 becomes −2^31 before the narrowing, where it fits.
        const auto magnitude = static_cast<std::int64_t>(*value);
        script_.tenthScore = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        return true;
    }

    bool Named(const std::vector<std::string_view>& words, int lineNo)
    {
        const auto value = words.size() == 2 ? Decimal(words[1]) : std::nullopt;
        if (!value) return Error(lineNo, "named must be the number of the tick the name came with (0: never)");
        script_.nameTick = *value;
        return true;
    }

    // "= <16 hex digits>" after a tick line: the grid hash after the ticks so far.
    bool CheckpointLine(const std::vector<std::string_view>& words, int lineNo)
    {
        if (!sawTicks_) return Error(lineNo, "a checkpoint comes after a tick line, not before the first one");
        // The first word must be "=" alone, so a hash written straight after the "=" is refused.
        bool valid = words.size() == 2 && words[0] == "=" && words[1].size() == kGridHashHexDigits;
        std::uint64_t hash = 0;
        if (valid) {
            // Base 16 reads upper and lower case; the whole word must be consumed, so any non-hex
            // character fails.
            const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), hash, 16);
            valid = error == std::errc() && end == words[1].data() + words[1].size();
        }
        if (!valid) return Error(lineNo, "a checkpoint is \"= \" and the grid hash as 16 hex digits");
        if (!script_.checkpoints.empty() && script_.checkpoints.back().tick == ticks_)
            return Error(lineNo, "a second checkpoint after tick " + std::to_string(ticks_));
        if (!RoomForCheckpoint(script_.checkpoints.size(), ticks_))
            return Error(lineNo, "too many checkpoints: at most one for every " + std::to_string(kTicksPerCheckpoint) +
                                     " ticks and " + std::to_string(kSpareCheckpoints) + " more, so " +
                                     std::to_string(script_.checkpoints.size()) + " by tick " + std::to_string(ticks_));
        // The tick is the total of all tick lines so far.
        script_.checkpoints.push_back({ticks_, hash});
        return true;
    }

    bool Set(const std::vector<std::string_view>& words, int lineNo)
    {
        bool valid = words.size() == 2 && words[1].size() == kSha256HexDigits;
        std::string hex;
        if (valid)
            for (char c : words[1]) {
                valid = valid && std::isxdigit(static_cast<unsigned char>(c));
                // Stored in lower case, so the same hash written in capitals gives the same text.
                hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        if (!valid) return Error(lineNo, "set must be the level file's SHA-256 as 64 hex digits");
        script_.levelFileSha256 = hex;
        return true;
    }

    bool Ticks(const std::vector<std::string_view>& words, int lineNo)
    {
        sawTicks_ = true;
        if (words.size() != 2) return Error(lineNo, "a tick line is \"<count> <keys>\", e.g. \"40 R\" or \"12 -\"");
        const auto count = Decimal(words[0]);
        if (!count || *count < 1 || *count > kMaxRunLength)
            return Error(lineNo, "tick count must be 1..100000000");
        const auto run = KeysOf(words[1], static_cast<std::uint32_t>(*count));
        if (!run)
            return Error(lineNo, Concat({"keys must be \"-\" or letters from R L U D S K P, each at most once: \"", QuoteInput(words[1]), "\""}));
        script_.runs.push_back(*run);
        ticks_ += *count;
        return true;
    }

    ReplayScript script_;
    ReplayParseError error_;
    std::set<std::string> seenHeaders_;
    bool sawTicks_ = false;
    std::uint64_t ticks_ = 0;  // the ticks of the lines so far
    bool sawVersion_ = false;
    bool failed_ = false;
    int lineNo_ = 0;
    std::string line_;  // the current line up to its comment
    bool inComment_ = false;
    bool overlong_ = false;
};

}  // namespace

// One tick's input from a run; the run's count is not part of it.
TickInput InputOf(const TickRun& run)
{
    TickInput input;
    input.keys = run.keys;
    input.suicide = run.suicide;
    input.paused = run.paused;
    return input;
}

std::uint64_t TickCount(const ReplayScript& script)
{
    std::uint64_t ticks = 0;
    for (const TickRun& run : script.runs) ticks += run.count;
    return ticks;
}

// Keeps the first `ticks` ticks. Runs are taken in order, each shortened to what is still wanted,
// and those after the cut dropped. Example: runs 40 and 30 cut at 50 keep 40 and min(30, 10) = 10.
// Checkpoints after the cut go, one exactly at it stays, and the script no longer ends with exit.
void CutScript(ReplayScript& script, std::uint64_t ticks)
{
    std::uint64_t kept = 0;
    std::size_t runs = 0;
    for (; runs < script.runs.size() && kept < ticks; ++runs) {
        TickRun& run = script.runs[runs];
        run.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(run.count, ticks - kept));
        kept += run.count;
    }
    script.runs.resize(runs);
    std::erase_if(script.checkpoints, [ticks](const Checkpoint& c) { return c.tick > ticks; });
    script.exited = false;
}

// The default table with every entry raised to at least the tenth score (the script's, or
// kDefaultTenthScore), and the last entry set to it exactly even where the default held more.
HighScoreTable HighScoresFor(const ReplayScript& script)
{
    HighScoreTable table = HighScoreTable::Default();
    const std::int32_t tenth = script.tenthScore.value_or(kDefaultTenthScore);
    for (HighScoreEntry& entry : table.Entries) entry.HiScore = std::max(entry.HiScore, tenth);
    table.Entries.back().HiScore = tenth;
    return table;
}

// The whole text as one piece; the Parser's state carries across pieces, so this parses as a file
// read in parts would.
ParsedReplay ParseReplay(std::string_view text)
{
    Parser parser;
    parser.Feed(text);
    return parser.Finish();
}

ParsedReplay ReadReplayFile(const std::string& path)
{
    Parser parser;
    const ReadResult read =
        ReadRegularFile(path, kMaxTextInputBytes, [&parser](std::string_view piece) { parser.Feed(piece); });
    if (!read.Succeeded()) return parser.Fail(0, read.error);
    return parser.Finish();
}

}  // namespace ozzle
