// The plain-text source of a level set: what designers write and review, what
// `ozzle-levels decode` produces and `encode` turns into a level file.
//
//   ozzle-levels 1
//   edit-password ""
//   level A
//   password "SPRING"
//   time 300
//   bonus 200
//   map
//   <25 rows of 32 characters, one per cell; see GlyphOf>
//   cell 3 4 200        (optional: a cell holding a code that has no character)
//   level B
//   …
//
// Outside a map, blank lines and lines starting with '#' are ignored. The whole
// source is UTF-8 (an invalid or overlong sequence is an error, anywhere).
// Texts are in double quotes with the escapes \" \\ and \xHH (a raw byte).
// A time or bonus in quotes is the field's exact five characters.
#pragma once

#include "world/level_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace ozzle {

struct SourceError {
    int line = 0;    // 1-based; 0 when it concerns the whole file
    int column = 0;  // 1-based, in characters; 0 when it concerns the whole line
    std::string what;
};

struct ParsedSource {
    std::optional<LevelFileFields> fields;
    SourceError error;  // when fields is empty
};

ParsedSource ParseLevelSource(std::string_view text);

// Reads and parses a level source file. An unreadable file is an error at line 0.
ParsedSource ReadLevelSourceFile(const std::string& path);

// "FILE:LINE:COLUMN: what", leaving out a line or column of 0.
std::string SourceErrorText(const std::string& path, const SourceError& error);
std::string WriteLevelSource(const LevelFileFields& fields);

// A map written as rows of glyphs (fewer rows or columns than the whole map
// are allowed: the rest is filled with `fill`). Nothing on a bad character.
std::optional<LevelMap> MapFromRows(const std::vector<std::string>& rows, int fill);

}  // namespace ozzle
