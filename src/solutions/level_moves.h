// Levels moved within a level file or copied between two: a level travels
// with its map, password, time and bonus, its solution and its hint. Passwords
// stay unique within a file; the clash is found before anything changes.
#pragma once

#include "solutions/solutions_file.h"
#include "world/level_set.h"

#include <optional>
#include <string>

namespace ozzle {

// What a level file and the solutions file beside it hold.
struct LevelsAndSolutions {
    LevelSet levels;
    LevelSolutions solutions;

    bool operator==(const LevelsAndSolutions&) const = default;
};

// The solution as it must read at level n: its replay starts there. Only the
// replay's "level" line changes; its comments and the rest stay as they are.
LevelSolution SolutionAtLevel(const LevelSolution& solution, int n);

// The other level of `set` (not `n`) that already has `password`, if any. An
// empty password (none) clashes with nothing.
std::optional<int> PasswordClash(const LevelSet& set, int n, const std::string& password);

// Level `from` of `source` becomes level `to` of `target` (which may be the
// same file), replacing what was there.
void CopyLevel(const LevelsAndSolutions& source, int from, LevelsAndSolutions& target, int to);
// Level n becomes a blank level (as in a blank set), without solution or hint.
void BlankLevel(LevelsAndSolutions& file, int n);
// Levels a and b trade places.
void SwapLevels(LevelsAndSolutions& file, int a, int b);
// Level `from` moves to place `to`; the levels between move up or down by one.
void ReorderLevel(LevelsAndSolutions& file, int from, int to);

// A level file and its solutions file read together. The error names the
// file and what is wrong: it cannot be read, is no level file, or its
// solutions file is damaged (writing it back would lose what could not be read).
struct LevelsAndSolutionsRead {
    std::optional<LevelsAndSolutions> contents;
    std::string error;
};
LevelsAndSolutionsRead ReadLevelsAndSolutions(const std::string& levelFilePath);
// Writes both, each the safe way. A set without solutions or hints writes no
// solutions file unless one is there already. The error text, empty on success.
std::string WriteLevelsAndSolutions(const std::string& levelFilePath, const LevelsAndSolutions& contents);

}  // namespace ozzle
