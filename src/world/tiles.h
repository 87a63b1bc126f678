// The tile catalogue: every code a garden cell can hold, with its picture and
// the properties the simulation looks up. Each property is one plain table
// indexed by the code; a code's behaviour is the sum of its table entries plus
// the few rules in the game that name the code itself.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace ozzle {

enum TileCode : int {
    tcHeroStart = 0,
    tcMonster,
    tcSnailRight,
    tcSnailLeft,
    tcButterflyUp,
    tcButterflyRight,
    tcButterflyDown,
    tcButterflyLeft,
    tcEmpty,          // 8
    tcSoil,
    tcSoilMound,
    tcRock,
    tcRockRoundTL,
    tcRockRoundTR,
    tcRockRoundBL,
    tcRockRoundBR,
    tcRockRoundTop,
    tcFence,
    tcWallH,
    tcWallV,
    tcSkullBlock,     // 20
    tcStone,
    tcStoneRoundTL,
    tcStoneRoundTR,
    tcStoneRoundBL,
    tcStoneRoundBR,
    tcStoneRoundTop,
    tcTurf,
    tcHedge,
    tcHedgeRoundTL,
    tcHedgeRoundTR,   // 30
    tcHedgeRoundBL,
    tcHedgeRoundBR,
    tcWater,
    tcWaterRoundTL,
    tcWaterRoundTR,
    tcWaterRoundBL,
    tcWaterRoundBR,
    tcGate,
    tcKey,
    tcApple,          // 40
    tcAppleTree,
    tcAxe,
    tcToadstool,
    tcNut,
    tcCrate,
    tcFlower,
    tcBush,
    tcBomb,
    tcFlame,
    tcSword,          // 50
    tcSnapper,
    tcStatue,
    tcWateringCan,
    tcDoorClosed,
    tcDoorOpen,
    tcFakeRock,
    tcHourglass,
    tcEgg,
    tcEggCracked,
    tcBorder,         // 60
    tcBombLit,
    tcBombFalling,
};

inline constexpr int kTileCodeCount = 63;   // codes 0..62
inline constexpr int kTileTableSize = 91;   // tables have room for 91 entries; above 62 they are 0
inline constexpr int kSpriteCount = 90;     // sprites in the strip
inline constexpr int kIconCount = 60;       // editor icons, one per code 0..59

inline constexpr bool IsTileCode(int value) { return value >= 0 && value < kTileCodeCount; }

using TileTable = std::array<std::uint8_t, kTileTableSize>;

namespace detail {
constexpr TileTable MembersOf(std::initializer_list<int> codes)
{
    TileTable table{};
    for (int code : codes) table[static_cast<std::size_t>(code)] = 1;
    return table;
}
constexpr TileTable MembersOf(int firstInclusive, int lastInclusive, std::initializer_list<int> more)
{
    TileTable table = MembersOf(more);
    for (int code = firstInclusive; code <= lastInclusive; ++code) table[static_cast<std::size_t>(code)] = 1;
    return table;
}
constexpr TileTable StartupSprites()
{
    TileTable table{};
    table[tcHeroStart] = 1;
    constexpr std::uint8_t creatures[] = {21, 23, 25, 27, 29, 31, 33};
    for (int code = tcMonster; code <= tcButterflyLeft; ++code) table[code] = creatures[code - tcMonster];
    for (int code = tcEmpty; code <= tcSword; ++code) table[code] = static_cast<std::uint8_t>(code + 27);
    table[tcSnapper] = 78;
    for (int code = tcStatue; code <= tcBorder; ++code) table[code] = static_cast<std::uint8_t>(code + 28);
    table[tcBombLit] = 76;      // borrows the flame
    table[tcBombFalling] = 75;  // borrows the bomb
    return table;
}
constexpr TileTable MotionSteps()
{
    TileTable table{};
    for (auto& step : table) step = 12;
    table[tcMonster] = 8;
    table[tcSnailRight] = 6;
    table[tcSnailLeft] = 6;
    return table;
}
}  // namespace detail

// Sprite shown for each code when a program starts. A running game keeps its
// own copy: the creature entries follow the animation phase, see TileState.
inline constexpr TileTable SpriteOf = detail::StartupSprites();

// The hero cannot enter these cells. The gate's entry is 0 here, as it is
// before any game starts; a game sets it to 1 while no key is held.
inline constexpr TileTable BlocksHero =
    detail::MembersOf(11, 37, {41, 44, 45, 46, 48, tcEgg, tcEggCracked});

// These become empty ground when the hero stands on them. The key's entry is
// 1 only while no key is held (a game clears it when he takes one).
inline constexpr TileTable ClearedByHero =
    detail::MembersOf({9, 10, 38, 39, 40, 42, 50, 52, 53, 57});

// An object resting on these may roll off to the left / to the right.
inline constexpr TileTable RollLeft =
    detail::MembersOf({10, 12, 16, 22, 26, 29, 34, 40, 43, 44, 48, 58});
inline constexpr TileTable RollRight =
    detail::MembersOf({10, 13, 16, 23, 26, 30, 35, 40, 43, 44, 48, 58});

// The hero dies when one of these overlaps him.
inline constexpr TileTable Deadly = detail::MembersOf(1, 7, {43, 47, 49, 51});

// A butterfly may fly into these.
inline constexpr TileTable ButterflyPassable = detail::MembersOf({tcEmpty, tcFlower});

// Pixels per tick by which a moving cell's drawing offset shrinks.
inline constexpr TileTable MotionStep = detail::MotionSteps();

// The hero's animation: eight sequences of seven sprite numbers, indexed by
// HeroState * 7 + AnimFrame, each ended by 255.
enum HeroState : std::uint8_t {
    hsFront = 0, hsRight, hsLeft, hsBlink, hsSleep, hsGrin, hsBubble, hsVanish,
};
inline constexpr int kHeroAnimLength = 7;
inline constexpr std::uint8_t kAnimEnd = 255;
inline constexpr std::array<std::uint8_t, 8 * kHeroAnimLength> HeroAnim = {
    1,  0,  1,  2,  255, 0,   0,    // hsFront
    4,  3,  4,  5,  255, 0,   0,    // hsRight
    7,  6,  7,  8,  255, 0,   0,    // hsLeft
    9,  9,  9,  255, 0,  0,   0,    // hsBlink
    14, 15, 14, 15, 14,  15,  255,  // hsSleep
    16, 16, 16, 255, 0,  0,   0,    // hsGrin
    17, 18, 19, 18, 17,  255, 0,    // hsBubble
    10, 11, 12, 13, 13,  255, 0,    // hsVanish
};

// Entry of HeroAnim; anything outside the table reads as 0, like the bytes
// after each sequence's end marker.
constexpr std::uint8_t HeroAnimAt(int state, int frame)
{
    const int index = state * kHeroAnimLength + frame;
    if (state < 0 || frame < 0 || index >= static_cast<int>(HeroAnim.size())) return 0;
    return HeroAnim[static_cast<std::size_t>(index)];
}

// Creature pictures by animation phase (0..3). kFrameKept leaves the entry as
// the previous phase set it.
inline constexpr int kFrameKept = -1;
struct CreatureFrames {
    TileCode code;
    std::array<int, 4> spriteByPhase;
};
inline constexpr std::array<CreatureFrames, 8> CreatureFrameTable = {{
    {tcMonster, {20, 21, 22, 21}},
    {tcSnailRight, {23, kFrameKept, 24, kFrameKept}},
    {tcSnailLeft, {25, kFrameKept, 26, kFrameKept}},
    {tcButterflyUp, {27, kFrameKept, 28, kFrameKept}},
    {tcButterflyRight, {29, kFrameKept, 30, kFrameKept}},
    {tcButterflyDown, {31, kFrameKept, 32, kFrameKept}},
    {tcButterflyLeft, {33, kFrameKept, 34, kFrameKept}},
    {tcSnapper, {78, kFrameKept, 79, kFrameKept}},
}};

// The part of the catalogue that a running game changes: the creature
// pictures and the two entries that follow whether the hero holds a key.
// Each game owns one; the constexpr tables above stay as they are.
struct TileState {
    TileTable spriteOf = SpriteOf;
    TileTable blocksHero = BlocksHero;
    TileTable clearedByHero = ClearedByHero;

    // Gate blocks and keys can be taken while no key is held; the reverse with one.
    void SetKeyHeld(bool held)
    {
        blocksHero[tcGate] = held ? 0 : 1;
        clearedByHero[tcKey] = held ? 0 : 1;
    }
    void AnimateCreatures(int tickPhase)
    {
        for (const auto& row : CreatureFrameTable) {
            const int sprite = row.spriteByPhase[static_cast<std::size_t>(tickPhase & 3)];
            if (sprite != kFrameKept) spriteOf[row.code] = static_cast<std::uint8_t>(sprite);
        }
    }
    bool operator==(const TileState&) const = default;
};

// The explosion burns codes 8..32 (ground, soil, rock, walls, stone, turf, hedge).
constexpr bool BurnsInExplosion(int code) { return code >= tcEmpty && code <= tcHedgeRoundBR; }

// Short English name of a code ("tcNut"), for tools and messages.
const char* TileName(int code);
// The tile's name as the designer and the player read it ("Rock, rounded
// top-left"): the help page's words; the editor's tooltips and status bar.
const char* TileLabel(int code);

static_assert(tcBombFalling == kTileCodeCount - 1);
static_assert(SpriteOf[tcFakeRock] == 84 && SpriteOf[tcBorder] == 88);

}  // namespace ozzle
