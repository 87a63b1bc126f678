/*
 * Grows a script one tick at a time and turns a script into replay-file text. AppendTick merges a
 * tick into the last run when its keys and commands match. WriteReplay writes the header lines,
 * then the runs, splitting a run wherever a checkpoint falls inside it.
 */
#include "replay/replay_writer.h"

#include "replay/key_letters.h"

#include <cinttypes>
#include <cstdio>

namespace ozzle {
namespace {

// Letters follow kKeyLetters order, each entry naming either a HeldKeys member or a TickRun flag;
// a tick with none of them is written as "-".
std::string KeyText(const TickRun& run)
{
    std::string text;
    for (const KeyLetter& k : kKeyLetters)
        if (k.key ? run.keys.*(k.key) : run.*(k.command)) text += k.letter;
    return text.empty() ? "-" : text;
}

// What of a name survives a header line: no comment sign, no line break, no
// blanks at the ends.
std::string WritableName(std::string_view name)
{
    std::string text;
    for (char c : name)
        if (c != '#' && c != '\n' && c != '\r') text += c;
    // Only these blanks are trimmed. For example, "  Ann # x\n" becomes "Ann  x".
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    return text.substr(first);
}

std::string CheckpointText(const Checkpoint& checkpoint)
{
    char line[32];
    // Always 16 zero-padded hex digits.
    std::snprintf(line, sizeof line, "= %016" PRIx64 "\n", checkpoint.gridHash);
    return line;
}

}  // namespace

void AppendTick(ReplayScript& script, const TickInput& input)
{
    if (input.highScoreName) {
        script.name = *input.highScoreName;
        // The name goes with the tick being appended, number TickCount + 1, since ticks count from
        // 1.
        script.nameTick = TickCount(script) + 1;
    }
    TickRun run{1, input.keys, input.suicide, input.paused};
    if (!script.runs.empty()) {
        TickRun& last = script.runs.back();
        // The count is copied first so that == compares only keys and flags; a run already at
        // kMaxRunLength starts a new one.
        run.count = last.count;
        if (last == run && last.count < kMaxRunLength) {
            ++last.count;
            return;
        }
        run.count = 1;
    }
    script.runs.push_back(run);
}

std::string WriteReplay(const ReplayScript& script, std::string_view comment)
{
    std::string text = "ozzle-replay 1\n";
    while (!comment.empty()) {
        const std::size_t end = comment.find('\n');
        text += "# ";
        text += comment.substr(0, end);
        text += '\n';
        comment.remove_prefix(end == std::string_view::npos ? comment.size() : end + 1);
    }
    text += "level " + std::to_string(script.level) + "\n";
    text += "rng " + std::to_string(script.rng) + "\n";
    // A name that trims to nothing is left out and reads back as the default.
    if (const std::string name = WritableName(script.name); !name.empty()) text += "name " + name + "\n";
    if (script.tenthScore) text += "tenth " + std::to_string(*script.tenthScore) + "\n";
    // Written for 0 too, since nameTick then holds a value.
    if (script.nameTick) text += "named " + std::to_string(*script.nameTick) + "\n";
    if (script.levelFileSha256) text += "set " + *script.levelFileSha256 + "\n";

    // A run that a checkpoint falls inside is written in two lines around it.
    auto checkpoint = script.checkpoints.begin();
    std::uint64_t ticks = 0;
    for (const TickRun& run : script.runs) {
        std::uint64_t left = run.count;
        while (left > 0) {
            while (checkpoint != script.checkpoints.end() && checkpoint->tick <= ticks) ++checkpoint;
            const std::uint64_t part = checkpoint != script.checkpoints.end() && checkpoint->tick - ticks < left
                                           ? checkpoint->tick - ticks
                                           : left;
            text += std::to_string(part) + " " + KeyText(run) + "\n";
            ticks += part;
            left -= part;
            if (checkpoint != script.checkpoints.end() && checkpoint->tick == ticks)
                text += CheckpointText(*checkpoint++);
        }
    }
    if (script.exited) text += "exit\n";
    return text;
}

}  // namespace ozzle
