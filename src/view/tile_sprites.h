// Which picture of the sprite strip shows each tile code: one row per code,
// the creatures with one sprite per animation frame, side by side in the
// strip. The game view, the editor's preview and the picture tools draw codes
// through it. No Qt: the command-line tools use it too.
#pragma once

#include "world/tiles.h"

#include <array>
#include <cstdint>

namespace ozzle {

inline constexpr int kSpriteCount = 90;  // sprites in the strip, each a cell's size (kCellPixels)
inline constexpr int kIconCount = 60;    // editor icons, one per code 0..59
inline constexpr int kIconPixels = 16;   // an editor icon's side, and a cell of the editor's map

struct TileSprite {
    TileCode code;
    std::uint8_t first;       // the sprite of frame 0
    std::uint8_t frames = 1;  // the frames follow it in the strip
};

inline constexpr std::array<TileSprite, kTileCodeCount> kTileSprites = {{
    {tcHeroStart, 1},
    {tcMonster, 20, 3},
    {tcSnailRight, 23, 2},
    {tcSnailLeft, 25, 2},
    {tcButterflyUp, 27, 2},
    {tcButterflyRight, 29, 2},
    {tcButterflyDown, 31, 2},
    {tcButterflyLeft, 33, 2},
    {tcEmpty, 35},
    {tcSoil, 36},
    {tcSoilMound, 37},
    {tcRock, 38},
    {tcRockRoundTL, 39},
    {tcRockRoundTR, 40},
    {tcRockRoundBL, 41},
    {tcRockRoundBR, 42},
    {tcRockRoundTop, 43},
    {tcFence, 44},
    {tcWallH, 45},
    {tcWallV, 46},
    {tcSkullBlock, 47},
    {tcStone, 48},
    {tcStoneRoundTL, 49},
    {tcStoneRoundTR, 50},
    {tcStoneRoundBL, 51},
    {tcStoneRoundBR, 52},
    {tcStoneRoundTop, 53},
    {tcTurf, 54},
    {tcHedge, 55},
    {tcHedgeRoundTL, 56},
    {tcHedgeRoundTR, 57},
    {tcHedgeRoundBL, 58},
    {tcHedgeRoundBR, 59},
    {tcWater, 60},
    {tcWaterRoundTL, 61},
    {tcWaterRoundTR, 62},
    {tcWaterRoundBL, 63},
    {tcWaterRoundBR, 64},
    {tcGate, 65},
    {tcKey, 66},
    {tcApple, 67},
    {tcAppleTree, 68},
    {tcAxe, 69},
    {tcToadstool, 70},
    {tcNut, 71},
    {tcCrate, 72},
    {tcFlower, 73},
    {tcBush, 74},
    {tcBomb, 75},
    {tcFlame, 76},
    {tcSword, 77},
    {tcSnapper, 78, 2},
    {tcStatue, 80},
    {tcWateringCan, 81},
    {tcDoorClosed, 82},
    {tcDoorOpen, 83},
    {tcFakeRock, 84},
    {tcHourglass, 85},
    {tcEgg, 86},
    {tcEggCracked, 87},
    {tcBorder, 88},
    {tcBombLit, 76},      // borrows the flame
    {tcBombFalling, 75},  // borrows the bomb
}};

// The sprite of a code as a running game shows it (its creature frame).
inline int SpriteOf(int code, const TileState& tiles)
{
    return kTileSprites[static_cast<std::size_t>(code)].first + tiles.FrameOf(code);
}
// The sprite of a code at rest, before any game has animated it: the editor's
// preview, the key picture, the tools.
constexpr int SpriteOf(int code)
{
    return kTileSprites[static_cast<std::size_t>(code)].first + StartFrames()[static_cast<std::size_t>(code)];
}

namespace detail {
constexpr bool SpriteRowsAreWhole()
{
    for (int code = 0; code < kTileCodeCount; ++code) {
        const TileSprite& row = kTileSprites[static_cast<std::size_t>(code)];
        if (row.code != code || row.frames != FrameCount(code) || row.first + row.frames > kSpriteCount) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::SpriteRowsAreWhole(),
              "row n is code n, with one sprite for each frame of its animation, all in the strip");

}  // namespace ozzle
