// ozzle-levels: turns level sources into level files and back, and checks level files.
#include "world/level_file.h"
#include "world/level_source.h"
#include "world/level_store.h"
#include "world/safe_file_writer.h"
#include "world/tiles.h"
#include "standard_output.h"
#ifdef OZZLE_LEVELS_RENDER
#include "render.h"
#endif

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ozzle;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

int Usage()
{
    std::cerr << "usage: ozzle-levels decode FILE.pbl OUT.txt\n"
                 "       ozzle-levels encode IN.txt FILE.pbl\n"
                 "       ozzle-levels check FILE.pbl\n"
                 "       ozzle-levels render FILE.pbl LEVEL OUT.png   (LEVEL: A..J or 1..10)\n"
                 "       ozzle-levels facts FILE.pbl OUT.h   (build step: the default file's facts)\n";
    return kExitUsage;
}

// Writes an output file; never over the input it was made from.
bool WriteOut(const std::string& path, std::string_view bytes, const std::string& input)
{
    const WriteResult written = WriteFileSafely(path, bytes, input);
    if (!written.Succeeded()) std::cerr << "ozzle-levels: cannot write " << path << ": " << written.error << "\n";
    return written.Succeeded();
}

// Loads a level file the way the game does; prints the game's messages on failure.
std::optional<DecodedLevelFile> LoadForTool(const std::string& path, std::ostream& messages)
{
    LevelStore store;
    const LoadReport report = store.LoadLevels(path);
    if (!report.Succeeded()) {
        for (const auto& message : report.messages) messages << message.Joined("\n") << "\n";
        return std::nullopt;
    }
    // The game's load keeps only what it uses; the tools want every byte.
    const FileBytes file = ReadFileBytes(path, kLevelFileSize);
    if (!file.bytes) {
        messages << path << ": " << file.systemError << "\n";
        return std::nullopt;
    }
    return DecodeLevelFile(*file.bytes);
}

int Decode(const std::string& in, const std::string& out)
{
    const auto decoded = LoadForTool(in, std::cerr);
    if (!decoded) return kExitInvalid;
    const std::string text = WriteLevelSource(decoded->fields);
    return WriteOut(out, text, in) ? kExitOk : kExitUsage;
}

int Encode(const std::string& in, const std::string& out)
{
    const ParsedSource parsed = ReadLevelSourceFile(in);
    if (!parsed.fields) {
        std::cerr << SourceErrorText(in, parsed.error) << "\n";
        return kExitUsage;
    }
    const std::vector<std::uint8_t> bytes = EncodeLevelFile(*parsed.fields);
    return WriteOut(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), in) ? kExitOk
                                                                                                         : kExitUsage;
}

struct LevelCensus {
    int heroStarts = 0, exitDoors = 0, apples = 0, trees = 0;
};

LevelCensus Count(const LevelMap& map)
{
    LevelCensus census;
    for (std::uint8_t code : map.cells) {
        census.heroStarts += code == tcHeroStart;
        census.exitDoors += code == tcDoorClosed || code == tcDoorOpen;
        census.apples += code == tcApple;
        census.trees += code == tcAppleTree;
    }
    return census;
}

int Check(const std::string& path)
{
    const auto decoded = LoadForTool(path, std::cout);
    if (!decoded) return kExitInvalid;
    const LevelSet set = InterpretFields(decoded->fields);
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelRecord& level = set.Level(n);
        const LevelCensus census = Count(level.Map);
        std::printf("%c: hero starts %d, exit doors %d, apples %d, trees %d, time %d, bonus %d\n", LevelLetter(n),
                    census.heroStarts, census.exitDoors, census.apples, census.trees, level.Time, level.Bonus);
        if (census.heroStarts == 0) std::printf("warning: level %c has no hero start\n", LevelLetter(n));
        if (census.exitDoors == 0) std::printf("warning: level %c has no exit door\n", LevelLetter(n));
        if (level.Time <= 0)
            std::printf("warning: level %c has time %d: the hero dies before he can finish\n", LevelLetter(n),
                        level.Time);
    }
    return kExitOk;
}

std::string CppString(const std::string& bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X\"\"", static_cast<unsigned char>(c));
        out += escaped;
    }
    return out + "\"";
}

int Facts(const std::string& path, const std::string& out)
{
    const auto decoded = LoadForTool(path, std::cerr);
    if (!decoded) return kExitInvalid;
    const LevelSet set = InterpretFields(decoded->fields);
    const std::string header = "// Generated from the default level file by ozzle-levels facts. Do not edit.\n"
                               "#pragma once\n#include \"world/level_store.h\"\n"
                               "namespace ozzle {\n"
                               "inline const DefaultFileFacts kDefaultFileFacts{" +
                               std::to_string(*decoded->storedChecksum) + ", " + CppString(set.EditPassword) +
                               "};\n}\n";
    return WriteOut(out, header, path) ? kExitOk : kExitUsage;
}

#ifdef OZZLE_LEVELS_RENDER
// A level named by its letter (A..J) or number (1..10); 0 when it is neither.
int LevelNumber(const std::string& text)
{
    if (text.size() == 1 && text[0] >= 'A' && text[0] < 'A' + kLevelCount) return text[0] - 'A' + 1;
    if (text.size() == 1 && text[0] >= 'a' && text[0] < 'a' + kLevelCount) return text[0] - 'a' + 1;
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used);
        return used == text.size() && n >= 1 && n <= kLevelCount ? n : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
#endif

int Render(const std::string& path, const std::string& level, const std::string& out)
{
#ifdef OZZLE_LEVELS_RENDER
    const int n = LevelNumber(level);
    if (n == 0) {
        std::cerr << "ozzle-levels: no level " << level << " (A..J or 1..10)\n";
        return kExitUsage;
    }
    const auto decoded = LoadForTool(path, std::cerr);
    if (!decoded) return kExitInvalid;
    const LevelSet set = InterpretFields(decoded->fields);
    const std::string error = RenderLevel(set.Level(n).Map, out);
    if (!error.empty()) {
        std::cerr << "ozzle-levels: " << error << "\n";
        return kExitUsage;
    }
    return kExitOk;
#else
    (void)path, (void)level, (void)out;
    std::cerr << "ozzle-levels: render is not available in this build (it was built without Qt, "
                 "-DOZZLE_CORE_ONLY=ON)\n";
    return kExitUsage;
#endif
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 3 && args[0] == "decode") return Decode(args[1], args[2]);
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if (args.size() == 3 && args[0] == "facts") return Facts(args[1], args[2]);
    if (args.size() == 4 && args[0] == "render") return Render(args[1], args[2], args[3]);
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    StandardOutput output("ozzle-levels");
    const int exitCode = Run(std::vector<std::string>(argv + 1, argv + argc));
    return output.Finish(exitCode, kExitUsage);
}
