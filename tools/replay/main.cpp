// ozzle-replay LEVELFILE REPLAYFILE [--trace]
//
// Plays a recorded game without a window: checks that a level's solution still
// works, reproduces a reported bug, and is the regression suite's fixture.
// Exit 0 after a run whose checkpoints all match, 1 when one does not (or the
// output could not be written), 2 on unreadable or malformed input.
#include "replay/replay_player.h"
#include "replay/replay_runner.h"
#include "world/sha256.h"
#include "standard_output.h"
#include "world/level_file.h"
#include "world/level_store.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kBadInput = 2;
constexpr int kOutputFailed = 1;
constexpr int kDiverged = 1;

constexpr char kUsage[] = "usage: ozzle-replay LEVELFILE REPLAYFILE [--trace]\n";

constexpr char kHelp[] =
    "Plays a recorded game (a replay, *.ozr) on a level file without a window and\n"
    "prints how it ended:\n"
    "  result: mode=Title score=1234 lives=2 level=4 ticks=5678\n"
    "\n"
    "  --trace   print the state after every tick first (t=0 is the start)\n"
    "  --help    show this text\n"
    "\n"
    "The replay's checkpoints (\"= <grid hash>\" lines) are compared with the game as\n"
    "it plays; at the first that does not match it prints, once,\n"
    "  diverged: t=<tick> want=<hash> got=<hash>\n"
    "(with --trace right after that tick's line) and plays on to the result line.\n"
    "\n"
    "A replay is played for at most 1000000 ticks, as the game watches it; a file\n"
    "that holds more is refused.\n"
    "\n"
    "Exit status: 0 when every checkpoint matches (or there is none), 1 when one\n"
    "does not or the output cannot be written, 2 for a missing, unreadable or\n"
    "malformed level file or replay (the message names the file and line) or one\n"
    "that holds too many ticks.\n";

int Usage()
{
    std::cerr << kUsage;
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace ozzle;
    std::vector<std::string> files;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            StandardOutput help("ozzle-replay");
            help.Write(std::string(kUsage) + "\n" + kHelp);
            return help.Finish(0, kOutputFailed);
        }
        if (arg == "--trace")
            trace = true;
        else
            files.push_back(arg);
    }
    if (files.size() != 2) return Usage();
    const std::string& levelPath = files[0];
    const std::string& replayPath = files[1];

    LevelStore store;
    const LoadReport report = store.LoadLevels(levelPath);
    if (!report.Succeeded()) {
        std::cerr << levelPath << ": cannot load the level file\n";
        for (const UserMessage& message : report.messages) std::cerr << levelPath << ": " << message.Joined(" ") << "\n";
        if (!report.systemError.empty()) std::cerr << levelPath << ": " << report.systemError << "\n";
        return kBadInput;
    }

    const ParsedReplay parsed = ReadReplayFile(replayPath);
    if (!parsed.script) {
        std::cerr << replayPath;
        if (parsed.error.line > 0) std::cerr << ":" << parsed.error.line;
        std::cerr << ": " << parsed.error.what << "\n";
        return kBadInput;
    }
    const ReplayScript& script = *parsed.script;
    // The window's limit: a game that waits for a name that never comes would
    // otherwise play every tick a file asks for, for days.
    if (const std::uint64_t ticks = TickCount(script); ticks > ReplayPlayer::kMaxTicks) {
        std::cerr << replayPath << ": holds " << ticks << " ticks; a replay is played for at most "
                  << ReplayPlayer::kMaxTicks << "\n";
        return kBadInput;
    }

    if (script.levelFileSha256) {
        const FileBytes bytes = ReadFileBytes(levelPath, kLevelFileSize);
        const std::string actual = bytes.bytes ? Sha256Hex(*bytes.bytes) : std::string("(unreadable)");
        if (actual != *script.levelFileSha256)
            std::cerr << replayPath << ": warning: the replay was made on another level file (its SHA-256 is "
                      << *script.levelFileSha256 << ", " << levelPath << " has " << actual << "); playing on\n";
    }

    // The trace can be long: it goes out in large pieces, and a piece that
    // cannot be written (a full disk) makes the run fail at the end.
    StandardOutput output("ozzle-replay");
    std::string buffer;
    const auto sink = [&buffer, &output](const std::string& line) {
        buffer += line;
        buffer += '\n';
        if (buffer.size() > (1 << 16)) {
            output.Write(buffer);
            buffer.clear();
        }
    };
    const ReplayOutcome outcome =
        trace ? RunReplay(store.Levels, script, sink) : RunReplay(store.Levels, script);
    // With the trace, the divergence stands after its tick's line already.
    if (outcome.divergence && !trace) buffer += DivergenceLine(*outcome.divergence) + "\n";
    buffer += outcome.resultLine;
    buffer += '\n';
    output.Write(buffer);
    return output.Finish(outcome.divergence ? kDiverged : 0, kOutputFailed);
}
