// The selection's cells as the system clipboard carries them, so that a block
// goes from one running editor to another and to and from any text editor:
//
// - as text, in the level source's characters (docs/levels.md): a comment,
//   "size COLUMNS ROWS", "map" and the rows of characters, then "cell" lines
//   for codes without a character. What is pasted as text may also be the
//   bare rows alone. The hero's start '@' and the exit door 'D' in a text are
//   never pasted: those cells stay as they are.
// - in the editor's own form (kClipMimeType), which keeps a cut's start and
//   door, to be moved where the block is pasted.
#pragma once

#include "editor/map_tools.h"

#include <optional>
#include <string>
#include <string_view>

namespace ozzle {

inline constexpr char kClipMimeType[] = "application/x-ozzle-cells";

// The cells as text; `cells` holds every cell (start and door included).
std::string ClipText(const Clip& cells, int level);

struct ClipTextError {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in characters; 0 for the whole line
    std::string what;
};

struct ParsedClipText {
    std::optional<Clip> clip;
    ClipTextError error;  // when clip is empty
};

ParsedClipText ParseClipText(std::string_view text);

// The editor's own form, and back; nothing when it is not one.
std::string ClipData(const Clip& clip);
std::optional<Clip> ParseClipData(std::string_view data);

}  // namespace ozzle
