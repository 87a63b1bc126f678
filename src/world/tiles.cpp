/*
 * Looks up a code's name, label and glyph in kTiles, with fixed fallbacks for codes outside 0..62,
 * and finds a glyph's code by scanning the rows.
 */
#include "world/tiles.h"

namespace ozzle {

const char* TileName(int code)
{
    return IsTileCode(code) ? Tile(code).name : "(unknown)";
}

const char* TileLabel(int code)
{
    return IsTileCode(code) ? Tile(code).label : QT_TRANSLATE_NOOP("ozzle::Tiles", "Unknown tile");
}

char GlyphOf(int code)
{
    return IsTileCode(code) ? Tile(code).glyph : '\0';
}

std::optional<int> TileOfGlyph(char glyph)
{
    // Glyphs are unique by static_assert, so the first match is the only one; '\0', GlyphOf's
    // fallback, matches no row.
    for (const TileInfo& tile : kTiles)
        if (tile.glyph == glyph) return tile.code;
    return std::nullopt;
}

}  // namespace ozzle
