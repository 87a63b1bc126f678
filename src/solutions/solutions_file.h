// The solutions file that goes beside a level file: NAME.solutions beside
// NAME.pbl. For each level that has one, a recorded game that finishes it, and
// a fingerprint of the level it was recorded on, so that a solution whose
// level has changed since is recognised as stale.
//
//   ozzle-solutions 1
//   level A
//   record 3f7c…            SHA-256 of the level's record (LevelRecordSha256), 64 hex digits
//   ozzle-replay 1          the replay, as a replay file (version 1) holds it …
//   level 1
//   rng 0
//   8 R
//   …
//   end                     … up to this line
//   #hint B "Push the crate before the key."   the level's hint
//   level B
//   …
//
// Levels come in any order, each at most once; a level without a block has no
// solution. Outside the blocks, blank lines and lines starting with '#' are
// ignored, except "#hint X" lines: a level's hint, in double quotes (UTF-8,
// with the escapes \" \\ and \n). A reader that knows no hints takes them for
// comments and skips them. The level file itself (8214 bytes) is never touched.
#pragma once

#include "world/level_set.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozzle {

struct LevelSolution {
    std::string recordSha256;  // 64 lower-case hex digits
    std::string replay;        // the replay file's text, ending in a line break

    bool operator==(const LevelSolution&) const = default;
};

struct LevelSolutions {
    std::array<std::optional<LevelSolution>, kLevelCount> levels;  // index 0 is level A
    std::array<std::string, kLevelCount> hints;  // UTF-8; empty: the level has no hint

    // Level n, 1..10.
    std::optional<LevelSolution>& Level(int n) { return levels[static_cast<std::size_t>(n - 1)]; }
    const std::optional<LevelSolution>& Level(int n) const { return levels[static_cast<std::size_t>(n - 1)]; }
    std::string& Hint(int n) { return hints[static_cast<std::size_t>(n - 1)]; }
    const std::string& Hint(int n) const { return hints[static_cast<std::size_t>(n - 1)]; }

    bool operator==(const LevelSolutions&) const = default;
};

// The fingerprint of a level: SHA-256 of the 820 bytes a level file holds for
// it, decoded (without the XOR of the file): its 800 map codes row by row (row
// 0 first, columns 0 to 31 in each), then its password, time and bonus as the
// text fields of a level entry, 10, 5 and 5 characters padded with spaces, as
// the game writes them. The level's letter is not part of it.
std::string LevelRecordSha256(const LevelRecord& level);

struct SolutionsProblem {
    int line = 0;  // 1-based; 0 for the whole file
    std::string what;
};

struct ParsedSolutions {
    LevelSolutions solutions;                // everything that could be read
    std::vector<SolutionsProblem> problems;  // empty for a sound file
};

// Reads a solutions file. A damaged part is reported with its line and the
// rest is still read: a level whose block is broken keeps whatever replay it
// has (a replay that does not parse is kept as it is, and fails when played).
ParsedSolutions ParseSolutions(std::string_view text);

// The file's text. Whatever ParseSolutions read, damaged or not, is written
// so that reading it again gives the same solutions and writing those the
// same text: loading and saving a file over and over changes it once at most.
std::string WriteSolutions(const LevelSolutions& solutions);

// NAME.solutions for NAME.pbl (any extension, or none, is replaced).
std::string SolutionsPathFor(const std::string& levelFilePath);

struct SolutionsFileRead {
    bool exists = false;  // a missing file is no problem: no level has a solution
    ParsedSolutions parsed;
    // Writing back what was read gives the file's own bytes: a save loses
    // nothing of it, damaged or not (a file this program wrote).
    bool writtenAsRead = false;
};
SolutionsFileRead ReadSolutionsFile(const std::string& path);

// Writes the file through the safe writer (a temporary file renamed over it,
// so that a failed save leaves the old file whole; never over a read-only
// file, a device or a folder). The error text, empty on success.
std::string SaveSolutionsFile(const std::string& path, const LevelSolutions& solutions);

}  // namespace ozzle
