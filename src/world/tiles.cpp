#include "world/tiles.h"

#include "world/tile_glyphs.h"

#include <string_view>

namespace ozzle {
namespace {

struct TileText {
    const char* name;
    char glyph;
    const char* label;  // what the designer reads: the help page's words
};

// Names, source characters and the designer's names, one row per code. Materials with rounded
// shapes use a capital for the plain block and lower-case letters for the
// shapes, in the order top-left, top-right, bottom-left, bottom-right, top.
constexpr TileText kTileText[kTileCodeCount] = {
    {"tcHeroStart", '@', "Ozzle (start)"},
    {"tcMonster", 'M', "Monster"},
    {"tcSnailRight", '>', "Snail (right)"},
    {"tcSnailLeft", '<', "Snail (left)"},
    {"tcButterflyUp", '^', "Butterfly (up)"},
    {"tcButterflyRight", '}', "Butterfly (right)"},
    {"tcButterflyDown", 'v', "Butterfly (down)"},
    {"tcButterflyLeft", '{', "Butterfly (left)"},
    {"tcEmpty", '.', "Empty ground"},
    {"tcSoil", ':', "Soil"},
    {"tcSoilMound", ';', "Soil mound"},
    {"tcRock", '#', "Rock"},
    {"tcRockRoundTL", 'a', "Rock, rounded top-left"},
    {"tcRockRoundTR", 'b', "Rock, rounded top-right"},
    {"tcRockRoundBL", 'c', "Rock, rounded bottom-left"},
    {"tcRockRoundBR", 'd', "Rock, rounded bottom-right"},
    {"tcRockRoundTop", 'e', "Rock, rounded top"},
    {"tcFence", '|', "Fence"},
    {"tcWallH", '=', "Wall, across"},
    {"tcWallV", 'I', "Wall, upright"},
    {"tcSkullBlock", 'X', "Skull block"},
    {"tcStone", 'S', "Stone"},
    {"tcStoneRoundTL", 'f', "Stone, rounded top-left"},
    {"tcStoneRoundTR", 'g', "Stone, rounded top-right"},
    {"tcStoneRoundBL", 'h', "Stone, rounded bottom-left"},
    {"tcStoneRoundBR", 'i', "Stone, rounded bottom-right"},
    {"tcStoneRoundTop", 'j', "Stone, rounded top"},
    {"tcTurf", 'T', "Turf"},
    {"tcHedge", 'H', "Hedge"},
    {"tcHedgeRoundTL", 'k', "Hedge, rounded top-left"},
    {"tcHedgeRoundTR", 'l', "Hedge, rounded top-right"},
    {"tcHedgeRoundBL", 'm', "Hedge, rounded bottom-left"},
    {"tcHedgeRoundBR", 'n', "Hedge, rounded bottom-right"},
    {"tcWater", 'W', "Water"},
    {"tcWaterRoundTL", 'p', "Water, rounded top-left"},
    {"tcWaterRoundTR", 'q', "Water, rounded top-right"},
    {"tcWaterRoundBL", 'r', "Water, rounded bottom-left"},
    {"tcWaterRoundBR", 's', "Water, rounded bottom-right"},
    {"tcGate", 'G', "Gate"},
    {"tcKey", 'K', "Key"},
    {"tcApple", 'A', "Apple"},
    {"tcAppleTree", 'Y', "Apple tree"},
    {"tcAxe", '7', "Axe"},
    {"tcToadstool", 't', "Toadstool"},
    {"tcNut", 'o', "Nut"},
    {"tcCrate", 'C', "Crate"},
    {"tcFlower", 'F', "Flower"},
    {"tcBush", '&', "Thorny bush"},
    {"tcBomb", 'B', "Bomb"},
    {"tcFlame", '*', "Flame"},
    {"tcSword", '/', "Sword"},
    {"tcSnapper", 'J', "Snapping plant"},
    {"tcStatue", 'L', "Statue"},
    {"tcWateringCan", 'w', "Watering can"},
    {"tcDoorClosed", 'D', "Exit door"},
    {"tcDoorOpen", 'O', "Exit door (open)"},
    {"tcFakeRock", '?', "Odd rock"},
    {"tcHourglass", '8', "Hourglass"},
    {"tcEgg", '0', "Egg"},
    {"tcEggCracked", 'Q', "Cracked egg"},
    {"tcBorder", '~', "Border"},
    {"tcBombLit", '!', "Bomb (lit)"},
    {"tcBombFalling", '$', "Bomb (falling)"},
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

const char* TileLabel(int code)
{
    return IsTileCode(code) ? kTileText[code].label : "Unknown tile";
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
