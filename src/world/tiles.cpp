#include "world/tiles.h"

#include "world/tile_glyphs.h"

#include <string_view>

namespace ozzle {
namespace {

struct TileText {
    const char* name;
    char glyph;
};

// Names and source characters, one row per code. Materials with rounded
// shapes use a capital for the plain block and lower-case letters for the
// shapes, in the order top-left, top-right, bottom-left, bottom-right, top.
constexpr TileText kTileText[kTileCodeCount] = {
    {"tcHeroStart", '@'},
    {"tcMonster", 'M'},
    {"tcSnailRight", '>'},
    {"tcSnailLeft", '<'},
    {"tcButterflyUp", '^'},
    {"tcButterflyRight", '}'},
    {"tcButterflyDown", 'v'},
    {"tcButterflyLeft", '{'},
    {"tcEmpty", '.'},
    {"tcSoil", ':'},
    {"tcSoilMound", ';'},
    {"tcRock", '#'},
    {"tcRockRoundTL", 'a'},
    {"tcRockRoundTR", 'b'},
    {"tcRockRoundBL", 'c'},
    {"tcRockRoundBR", 'd'},
    {"tcRockRoundTop", 'e'},
    {"tcFence", '|'},
    {"tcWallH", '='},
    {"tcWallV", 'I'},
    {"tcSkullBlock", 'X'},
    {"tcStone", 'S'},
    {"tcStoneRoundTL", 'f'},
    {"tcStoneRoundTR", 'g'},
    {"tcStoneRoundBL", 'h'},
    {"tcStoneRoundBR", 'i'},
    {"tcStoneRoundTop", 'j'},
    {"tcTurf", 'T'},
    {"tcHedge", 'H'},
    {"tcHedgeRoundTL", 'k'},
    {"tcHedgeRoundTR", 'l'},
    {"tcHedgeRoundBL", 'm'},
    {"tcHedgeRoundBR", 'n'},
    {"tcWater", 'W'},
    {"tcWaterRoundTL", 'p'},
    {"tcWaterRoundTR", 'q'},
    {"tcWaterRoundBL", 'r'},
    {"tcWaterRoundBR", 's'},
    {"tcGate", 'G'},
    {"tcKey", 'K'},
    {"tcApple", 'A'},
    {"tcAppleTree", 'Y'},
    {"tcAxe", '7'},
    {"tcToadstool", 't'},
    {"tcNut", 'o'},
    {"tcCrate", 'C'},
    {"tcFlower", 'F'},
    {"tcBush", '&'},
    {"tcBomb", 'B'},
    {"tcFlame", '*'},
    {"tcSword", '/'},
    {"tcSnapper", 'J'},
    {"tcStatue", 'L'},
    {"tcWateringCan", 'w'},
    {"tcDoorClosed", 'D'},
    {"tcDoorOpen", 'O'},
    {"tcFakeRock", '?'},
    {"tcHourglass", '8'},
    {"tcEgg", '0'},
    {"tcEggCracked", 'Q'},
    {"tcBorder", '~'},
    {"tcBombLit", '!'},
    {"tcBombFalling", '$'},
};

constexpr bool GlyphsAreUnique()
{
    for (int a = 0; a < kTileCodeCount; ++a)
        for (int b = a + 1; b < kTileCodeCount; ++b)
            if (kTileText[a].glyph == kTileText[b].glyph) return false;
    return true;
}
static_assert(GlyphsAreUnique(), "every code needs its own character");

}  // namespace

const char* TileName(int code)
{
    return IsTileCode(code) ? kTileText[code].name : "(unknown)";
}

char GlyphOf(int code)
{
    return IsTileCode(code) ? kTileText[code].glyph : '\0';
}

std::optional<int> TileOfGlyph(char glyph)
{
    for (int code = 0; code < kTileCodeCount; ++code)
        if (kTileText[code].glyph == glyph) return code;
    return std::nullopt;
}

}  // namespace ozzle
