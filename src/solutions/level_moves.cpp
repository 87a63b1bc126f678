/*
 * Moves, copies, blanks and reorders levels in a level file together with their solutions and
 * hints, and reads and writes the two files as a pair. Each move goes through Take and Put, which
 * carry all three parts of a level. Put rewrites a solution's replay so its "level" line names the
 * level's new place. PasswordClash is the check to make before such a move. The read and write
 * functions hand back failures as text.
 */
#include "solutions/level_moves.h"

#include "world/level_store.h"

#include <algorithm>
#include <filesystem>

namespace ozzle {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // '\r' counts as a blank, so CRLF lines trim the same as LF lines.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Level n's three parts, taken out of the file.
struct Moving {
    LevelRecord level;
    std::optional<LevelSolution> solution;
    std::string hint;
};

Moving Take(const LevelsAndSolutions& file, int n)
{
    return {file.levels.Level(n), file.solutions.Level(n), file.solutions.Hint(n)};
}

void Put(LevelsAndSolutions& file, int n, Moving moving)
{
    file.levels.Level(n) = std::move(moving.level);
    // The solution is rewritten for n; a level without one stays without one.
    file.solutions.Level(n) =
        moving.solution ? std::optional(SolutionAtLevel(*moving.solution, n)) : std::nullopt;
    file.solutions.Hint(n) = std::move(moving.hint);
}

}  // namespace

LevelSolution SolutionAtLevel(const LevelSolution& solution, int n)
{
    LevelSolution moved{solution.recordSha256, {}};
    std::string_view text = solution.replay;
    bool done = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Each line keeps its '\n', so lines that are not changed are copied byte for byte.
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        // Anything after '#' is ignored when judging the line.
        const std::string_view words = Trimmed(line.substr(0, line.find_first_of("#\n")));
        // The header ends with the first tick line; "level" is one of its lines.
        if (!words.empty() && words.front() >= '0' && words.front() <= '9') done = true;
        // Only the first header "level" line is replaced. "levels" or "level7" do not match,
        // because the sixth character must be a blank or absent. A header without such a line is
        // copied unchanged, and none is added.
        if (!done && words.starts_with("level") && (words.size() == 5 || words[5] == ' ' || words[5] == '\t')) {
            moved.replay += "level " + std::to_string(n) + "\n";
            done = true;
            continue;
        }
        moved.replay += line;
    }
    return moved;
}

std::optional<int> PasswordClash(const LevelSet& set, int n, const std::string& password)
{
    if (password.empty()) return std::nullopt;
    // Levels are numbered 1..kLevelCount.
    for (int other = 1; other <= kLevelCount; ++other)
        if (other != n && set.Level(other).Password == password) return other;
    return std::nullopt;
}

void CopyLevel(const LevelsAndSolutions& source, int from, LevelsAndSolutions& target, int to)
{
    // Take returns copies, so source and target may be the same file, and from may equal to.
    Put(target, to, Take(source, from));
}

void BlankLevel(LevelsAndSolutions& file, int n)
{
    Put(file, n, {BlankLevelSet().Level(n), std::nullopt, {}});
}

void SwapLevels(LevelsAndSolutions& file, int a, int b)
{
    // Level a's parts are copied out before a is overwritten.
    Moving first = Take(file, a);
    Put(file, a, Take(file, b));
    Put(file, b, std::move(first));
}

void ReorderLevel(LevelsAndSolutions& file, int from, int to)
{
    const int step = to > from ? 1 : -1;
    // Adjacent swaps carry the level one place at a time. Example: moving 2 to 5 swaps 2-3, 3-4,
    // 4-5, so the old levels 3..5 end up at 2..4. from == to does nothing.
    for (int n = from; n != to; n += step) SwapLevels(file, n, n + step);
}

LevelsAndSolutionsRead ReadLevelsAndSolutions(const std::string& levelFilePath)
{
    LevelStore store;
    const LoadReport report = store.LoadLevels(levelFilePath);
    if (!report.Succeeded()) {
        // An I/O error leads with the path; other failures are only the report's messages, joined
        // by newlines.
        std::string error = report.failure == LoadFailure::IoError ? levelFilePath + ": " + report.systemError : "";
        for (const UserMessage& message : report.messages) error += (error.empty() ? "" : "\n") + message.Joined("\n");
        return {std::nullopt, error};
    }
    const std::string solutionsPath = SolutionsPathFor(levelFilePath);
    SolutionsFileRead solutions = ReadSolutionsFile(solutionsPath);
    if (!solutions.parsed.problems.empty())
        return {std::nullopt, "The solutions file " + solutionsPath +
                                  " is damaged: open its level file in the editor and save it to mend it first."};
    return {LevelsAndSolutions{store.Levels, std::move(solutions.parsed.solutions)}, {}};
}

std::string WriteLevelsAndSolutions(const std::string& levelFilePath, const LevelsAndSolutions& contents)
{
    LevelStore store;
    store.Levels = contents.levels;
    const SaveReport saved = store.SaveLevels(levelFilePath);
    // The level file is saved first; if that fails, the solutions file is not touched.
    if (!saved.succeeded) return levelFilePath + ": " + saved.systemError;
    const std::string solutionsPath = SolutionsPathFor(levelFilePath);
    std::error_code ignored;
    // A solutions file that exists is rewritten even when empty, so removed solutions do not
    // linger. An error from exists counts as the file not existing.
    if (contents.solutions == LevelSolutions{} && !std::filesystem::exists(solutionsPath, ignored)) return {};
    const std::string error = SaveSolutionsFile(solutionsPath, contents.solutions);
    return error.empty() ? std::string() : solutionsPath + ": " + error;
}

}  // namespace ozzle
