// One printable character per tile code, for the plain-text level sources
// (assets/levels/*.txt, test fixtures, `ozzle-levels decode`).
#pragma once

#include <optional>

namespace ozzle {

// The character that stands for a code 0..62 in a level source.
char GlyphOf(int code);

// The code a character stands for, if any.
std::optional<int> TileOfGlyph(char glyph);

}  // namespace ozzle
