// ozzle-replay LEVELFILE REPLAYFILE [--trace]
//
// Plays a recorded game without a window: checks that a level's solution still
// works, reproduces a reported bug, and is the regression suite's fixture.
// Exit 0 after a run, 2 on unreadable or malformed input.
#include "replay/replay_runner.h"
#include "replay/sha256.h"
#include "standard_output.h"
#include "world/level_file.h"
#include "world/level_store.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kBadInput = 2;
constexpr int kOutputFailed = 1;

int Usage()
{
    std::cerr << "usage: ozzle-replay LEVELFILE REPLAYFILE [--trace]\n";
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
    buffer += outcome.resultLine;
    buffer += '\n';
    output.Write(buffer);
    return output.Finish(0, kOutputFailed);
}
