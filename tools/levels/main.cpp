// ozzle-levels: turns level sources into level files and back, checks level
// files, and verifies and keeps the levels' solutions.
#include "solutions/level_hint.h"
#include "solutions/level_statistics.h"
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"
#include "world/level_checks.h"
#include "world/level_file.h"
#include "world/level_source.h"
#include "world/level_store.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"
#include "world/tiles.h"
#include "standard_output.h"
#ifdef OZZLE_LEVELS_RENDER
#include "view/garden_picture.h"
#endif

#include <algorithm>
#include <charconv>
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

constexpr char kUsage[] =
    "usage: ozzle-levels decode FILE.pbl OUT.txt\n"
    "       ozzle-levels encode IN.txt FILE.pbl\n"
    "       ozzle-levels check FILE.pbl\n"
    "       ozzle-levels stats FILE.pbl [LEVEL]\n"
    "       ozzle-levels verify FILE.pbl [FILE.solutions] [--rng N]\n"
    "       ozzle-levels record FILE.pbl LEVEL REPLAY [FILE.solutions]\n"
    "       ozzle-levels replay FILE.solutions LEVEL OUT.replay\n"
    "       ozzle-levels render [--size WIDTH] FILE.pbl LEVEL OUT.png   (LEVEL: A..J or 1..10)\n"
    "       ozzle-levels facts FILE.pbl OUT.h   (build step: the default file's facts)\n"
    "       ozzle-levels --help\n";

int Usage()
{
    std::cerr << kUsage;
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

// A level named by its letter (A..J or a..j) or number (1..10) written just
// so: no blanks, no sign, no leading zero. 0 when it is neither.
int LevelNumber(const std::string& text)
{
    if (text.size() == 1 && text[0] >= 'A' && text[0] < 'A' + kLevelCount) return text[0] - 'A' + 1;
    if (text.size() == 1 && text[0] >= 'a' && text[0] < 'a' + kLevelCount) return text[0] - 'a' + 1;
    for (int n = 1; n <= kLevelCount; ++n)
        if (text == std::to_string(n)) return n;
    return 0;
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
    // The hints live beside the level file; without that file no level has one.
    const LevelSolutions solutions = ReadSolutionsFile(SolutionsPathFor(path)).parsed.solutions;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelRecord& level = set.Level(n);
        const LevelCensus census = Count(level.Map);
        std::printf("%c: hero starts %d, exit doors %d, apples %d, trees %d, time %d, bonus %d\n", LevelLetter(n),
                    census.heroStarts, census.exitDoors, census.apples, census.trees, level.Time, level.Bonus);
        for (const LevelFinding& finding : CheckLevel(level))
            std::printf("warning: %s\n", FindingText(n, finding).c_str());
        if (const auto tooLong = HintTooLong(n, solutions.Hint(n))) std::printf("warning: %s\n", tooLong->c_str());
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


// The solutions file's problems, as FILE:LINE: what.
void ShowProblems(const std::string& path, const std::vector<SolutionsProblem>& problems)
{
    for (const SolutionsProblem& problem : problems) {
        std::cerr << path;
        if (problem.line > 0) std::cerr << ":" << problem.line;
        std::cerr << ": " << problem.what << "\n";
    }
}

std::optional<LevelSet> LoadSet(const std::string& path)
{
    const auto decoded = LoadForTool(path, std::cerr);
    if (!decoded) return std::nullopt;
    return InterpretFields(decoded->fields);
}

// One line per level; exit 0 only when every level's solution is verified.
int Verify(const std::string& levelsPath, const std::string& solutionsPath, std::optional<std::uint32_t> rng)
{
    const auto set = LoadSet(levelsPath);
    if (!set) return kExitInvalid;
    const SolutionsFileRead read = ReadSolutionsFile(solutionsPath);
    if (!read.exists) std::cerr << solutionsPath << ": no such file: no level has a solution\n";
    ShowProblems(solutionsPath, read.parsed.problems);
    bool allVerified = read.parsed.problems.empty();
    for (int n = 1; n <= kLevelCount; ++n) {
        const SolutionCheck check = CheckSolution(*set, n, read.parsed.solutions.Level(n), rng);
        std::printf("%c: %s\n", LevelLetter(n), SolutionCheckText(check).c_str());
        allVerified &= check.verdict == SolutionVerdict::Verified;
    }
    return allVerified ? kExitOk : kExitInvalid;
}

// Keeps a replay as a level's solution, if it finishes the level.
int Record(const std::string& levelsPath, const std::string& level, const std::string& replayPath,
           const std::string& solutionsPath)
{
    const int n = LevelNumber(level);
    if (n == 0) {
        std::cerr << "ozzle-levels: no level " << level << " (A..J or 1..10)\n";
        return kExitUsage;
    }
    const auto set = LoadSet(levelsPath);
    if (!set) return kExitInvalid;
    std::string why;
    const auto replay = ReadTextFile(replayPath, &why);
    if (!replay) {
        std::cerr << replayPath << ": cannot be read: " << why << "\n";
        return kExitUsage;
    }
    SolutionsFileRead read = ReadSolutionsFile(solutionsPath);
    if (!read.parsed.problems.empty()) {
        // Writing it back would lose what could not be read.
        ShowProblems(solutionsPath, read.parsed.problems);
        std::cerr << solutionsPath << ": left as it is; mend it first\n";
        return kExitInvalid;
    }
    const SolutionPlay play = PlaySolution(*set, n, *replay);
    if (!play.finishes) {
        std::cerr << replayPath << " does not finish level " << LevelLetter(n) << ": "
                  << SolutionCheckText({SolutionVerdict::Fails, play}) << "\n";
        return kExitInvalid;
    }
    read.parsed.solutions.Level(n) = SolutionFor(set->Level(n), *replay);
    const std::string error = SaveSolutionsFile(solutionsPath, read.parsed.solutions);
    if (!error.empty()) {
        std::cerr << "ozzle-levels: cannot write " << solutionsPath << ": " << error << "\n";
        return kExitUsage;
    }
    return kExitOk;
}

// Writes one level's stored replay as a replay file of its own.
int ExtractReplay(const std::string& solutionsPath, const std::string& level, const std::string& out)
{
    const int n = LevelNumber(level);
    if (n == 0) {
        std::cerr << "ozzle-levels: no level " << level << " (A..J or 1..10)\n";
        return kExitUsage;
    }
    const SolutionsFileRead read = ReadSolutionsFile(solutionsPath);
    ShowProblems(solutionsPath, read.parsed.problems);
    const auto& solution = read.parsed.solutions.Level(n);
    if (!solution) {
        std::cerr << solutionsPath << ": level " << LevelLetter(n) << " has no solution\n";
        return kExitInvalid;
    }
    return WriteOut(out, solution->replay, solutionsPath) ? kExitOk : kExitUsage;
}

// The statistics of one level, or of all ten, each with its solution played.
int Stats(const std::string& path, const std::optional<std::string>& level)
{
    const int only = level ? LevelNumber(*level) : 0;
    if (level && only == 0) {
        std::cerr << "ozzle-levels: no level " << *level << " (A..J or 1..10)\n";
        return kExitUsage;
    }
    const auto set = LoadSet(path);
    if (!set) return kExitInvalid;
    const std::string solutionsPath = SolutionsPathFor(path);
    const SolutionsFileRead read = ReadSolutionsFile(solutionsPath);
    ShowProblems(solutionsPath, read.parsed.problems);
    for (int n = only ? only : 1; n <= (only ? only : kLevelCount); ++n) {
        if (n != (only ? only : 1)) std::printf("\n");
        const LevelRecord& record = set->Level(n);
        const SolutionCheck check = CheckSolution(*set, n, read.parsed.solutions.Level(n));
        for (const std::string& line : StatisticsLines(n, record, StatisticsOf(record), check))
            std::printf("%s\n", line.c_str());
    }
    return kExitOk;
}

// verify FILE.pbl [FILE.solutions] [--rng N]
int VerifyCommand(std::vector<std::string> args)
{
    std::optional<std::uint32_t> rng;
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it != "--rng") continue;
        if (it + 1 == args.end()) return Usage();
        try {
            std::size_t used = 0;
            const unsigned long long value = std::stoull(*(it + 1), &used);
            if (used != (it + 1)->size() || value > 0xFFFFFFFFull || (*(it + 1))[0] == '-') return Usage();
            rng = static_cast<std::uint32_t>(value);
        } catch (const std::exception&) {
            return Usage();
        }
        args.erase(it, it + 2);
        break;
    }
    if (args.size() == 1) return Verify(args[0], SolutionsPathFor(args[0]), rng);
    if (args.size() == 2) return Verify(args[0], args[1], rng);
    return Usage();
}

// Takes "--size N" out of `args`: N when it is a width from one pixel a cell
// to kMostWidth; 0 when the option is absent; nothing when it is malformed.
constexpr int kMostWidth = 8192;
std::optional<int> TakeSize(std::vector<std::string>& args)
{
    const auto at = std::find(args.begin(), args.end(), "--size");
    if (at == args.end()) return 0;
    if (at + 1 == args.end()) return std::nullopt;
    int width = 0;
    const std::string& text = *(at + 1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    if (error != std::errc() || end != text.data() + text.size() || width < kMapColumns || width > kMostWidth)
        return std::nullopt;
    args.erase(at, at + 2);
    return width;
}

// render [--size WIDTH] FILE.pbl LEVEL OUT.png: the garden at the game's own
// size, or WIDTH pixels wide (the size a thumbnailer is asked for). A file
// that does not load gives no picture.
int Render(std::vector<std::string> args)
{
    const std::optional<int> width = TakeSize(args);
    if (!width || args.size() != 3) return Usage();
    const std::string& path = args[0];
#ifdef OZZLE_LEVELS_RENDER
    const int n = LevelNumber(args[1]);
    if (n == 0) {
        std::cerr << "ozzle-levels: no level " << args[1] << " (A..J or 1..10)\n";
        return kExitUsage;
    }
    const auto decoded = LoadForTool(path, std::cerr);
    if (!decoded) return kExitInvalid;
    const LevelMap& map = InterpretFields(decoded->fields).Level(n).Map;
    const std::optional<std::string> png = PngOf(*width ? GardenPictureOfWidth(map, *width) : GardenPicture(map));
    if (!png) {
        std::cerr << "ozzle-levels: the sprite strip :/pictures/sprites.png is missing\n";
        return kExitUsage;
    }
    return WriteOut(args[2], *png, path) ? kExitOk : kExitUsage;
#else
    (void)path;
    std::cerr << "ozzle-levels: render is not available in this build (it was built without Qt, "
                 "-DOZZLE_CORE_ONLY=ON)\n";
    return kExitUsage;
#endif
}

int Run(const std::vector<std::string>& args)
{
    // Asked for, the usage is the answer: on standard output, and no failure.
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.size() == 3 && args[0] == "decode") return Decode(args[1], args[2]);
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if (args.size() == 2 && args[0] == "stats") return Stats(args[1], std::nullopt);
    if (args.size() == 3 && args[0] == "stats") return Stats(args[1], args[2]);
    if (args.size() == 3 && args[0] == "facts") return Facts(args[1], args[2]);
    if (!args.empty() && args[0] == "render") return Render({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "verify") return VerifyCommand({args.begin() + 1, args.end()});
    if (args.size() == 4 && args[0] == "record") return Record(args[1], args[2], args[3], SolutionsPathFor(args[1]));
    if (args.size() == 5 && args[0] == "record") return Record(args[1], args[2], args[3], args[4]);
    if (args.size() == 4 && args[0] == "replay") return ExtractReplay(args[1], args[2], args[3]);
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    StandardOutput output("ozzle-levels");
    const int exitCode = Run(std::vector<std::string>(argv + 1, argv + argc));
    return output.Finish(exitCode, kExitUsage);
}
