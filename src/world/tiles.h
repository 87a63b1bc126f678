// The tile catalogue: every code a garden cell can hold, one row per code with
// its names, its level-source character and the properties the simulation
// looks up. A code's behaviour is its row plus the few rules in the game that
// name the code itself. Which picture shows a code is the view's business
// (view/tile_sprites.h).
#pragma once

#include "world/translatable.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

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

inline constexpr int kTileCodeCount = 63;  // codes 0..62

constexpr bool IsTileCode(int value) { return value >= 0 && value < kTileCodeCount; }

// Pixels per tick by which a moving cell's drawing offset shrinks, unless its
// row says otherwise.
inline constexpr std::uint8_t kMotionStep = 12;

// What the simulation looks up for a code. Every flag is false unless a row sets it.
struct TileProperties {
    bool blocksHero = false;         // the hero cannot enter (the gate: see TileState)
    bool clearedByHero = false;      // empty ground once he stands on it (the key: see TileState)
    bool rollsLeft = false;          // an object resting on it may roll off to the left
    bool rollsRight = false;         // ... and to the right
    bool deadly = false;             // the hero dies when it overlaps him
    bool butterflyPassable = false;  // a butterfly may fly into it
    bool burns = false;              // an explosion turns it into flame
    std::uint8_t motionStep = kMotionStep;
};

struct TileInfo {
    TileCode code;
    const char* name;   // "tcNut", for tools and messages
    char glyph;         // the character that stands for it in a level source
    const char* label;  // what the designer and the player read ("Rock, rounded top-left"): the help's words
    TileProperties is;
};

// Materials with rounded shapes use a capital glyph for the plain block and
// lower-case letters for the shapes, in the order top-left, top-right,
// bottom-left, bottom-right, top.
inline constexpr std::array<TileInfo, kTileCodeCount> kTiles = {{
    {tcHeroStart, "tcHeroStart", '@', QT_TRANSLATE_NOOP("ozzle::Tiles", "Ozzle (start)"), {}},
    {tcMonster, "tcMonster", 'M', QT_TRANSLATE_NOOP("ozzle::Tiles", "Monster"), {.deadly = true, .motionStep = 8}},
    {tcSnailRight, "tcSnailRight", '>', QT_TRANSLATE_NOOP("ozzle::Tiles", "Snail (right)"),
     {.deadly = true, .motionStep = 6}},
    {tcSnailLeft, "tcSnailLeft", '<', QT_TRANSLATE_NOOP("ozzle::Tiles", "Snail (left)"),
     {.deadly = true, .motionStep = 6}},
    {tcButterflyUp, "tcButterflyUp", '^', QT_TRANSLATE_NOOP("ozzle::Tiles", "Butterfly (up)"), {.deadly = true}},
    {tcButterflyRight, "tcButterflyRight", '}', QT_TRANSLATE_NOOP("ozzle::Tiles", "Butterfly (right)"),
     {.deadly = true}},
    {tcButterflyDown, "tcButterflyDown", 'v', QT_TRANSLATE_NOOP("ozzle::Tiles", "Butterfly (down)"), {.deadly = true}},
    {tcButterflyLeft, "tcButterflyLeft", '{', QT_TRANSLATE_NOOP("ozzle::Tiles", "Butterfly (left)"), {.deadly = true}},
    {tcEmpty, "tcEmpty", '.', QT_TRANSLATE_NOOP("ozzle::Tiles", "Empty ground"),
     {.butterflyPassable = true, .burns = true}},
    {tcSoil, "tcSoil", ':', QT_TRANSLATE_NOOP("ozzle::Tiles", "Soil"), {.clearedByHero = true, .burns = true}},
    {tcSoilMound, "tcSoilMound", ';', QT_TRANSLATE_NOOP("ozzle::Tiles", "Soil mound"),
     {.clearedByHero = true, .rollsLeft = true, .rollsRight = true, .burns = true}},
    {tcRock, "tcRock", '#', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock"), {.blocksHero = true, .burns = true}},
    {tcRockRoundTL, "tcRockRoundTL", 'a', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock, rounded top-left"),
     {.blocksHero = true, .rollsLeft = true, .burns = true}},
    {tcRockRoundTR, "tcRockRoundTR", 'b', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock, rounded top-right"),
     {.blocksHero = true, .rollsRight = true, .burns = true}},
    {tcRockRoundBL, "tcRockRoundBL", 'c', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock, rounded bottom-left"),
     {.blocksHero = true, .burns = true}},
    {tcRockRoundBR, "tcRockRoundBR", 'd', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock, rounded bottom-right"),
     {.blocksHero = true, .burns = true}},
    {tcRockRoundTop, "tcRockRoundTop", 'e', QT_TRANSLATE_NOOP("ozzle::Tiles", "Rock, rounded top"),
     {.blocksHero = true, .rollsLeft = true, .rollsRight = true, .burns = true}},
    {tcFence, "tcFence", '|', QT_TRANSLATE_NOOP("ozzle::Tiles", "Fence"), {.blocksHero = true, .burns = true}},
    {tcWallH, "tcWallH", '=', QT_TRANSLATE_NOOP("ozzle::Tiles", "Wall, across"), {.blocksHero = true, .burns = true}},
    {tcWallV, "tcWallV", 'I', QT_TRANSLATE_NOOP("ozzle::Tiles", "Wall, upright"), {.blocksHero = true, .burns = true}},
    {tcSkullBlock, "tcSkullBlock", 'X', QT_TRANSLATE_NOOP("ozzle::Tiles", "Skull block"),
     {.blocksHero = true, .burns = true}},
    {tcStone, "tcStone", 'S', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone"), {.blocksHero = true, .burns = true}},
    {tcStoneRoundTL, "tcStoneRoundTL", 'f', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone, rounded top-left"),
     {.blocksHero = true, .rollsLeft = true, .burns = true}},
    {tcStoneRoundTR, "tcStoneRoundTR", 'g', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone, rounded top-right"),
     {.blocksHero = true, .rollsRight = true, .burns = true}},
    {tcStoneRoundBL, "tcStoneRoundBL", 'h', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone, rounded bottom-left"),
     {.blocksHero = true, .burns = true}},
    {tcStoneRoundBR, "tcStoneRoundBR", 'i', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone, rounded bottom-right"),
     {.blocksHero = true, .burns = true}},
    {tcStoneRoundTop, "tcStoneRoundTop", 'j', QT_TRANSLATE_NOOP("ozzle::Tiles", "Stone, rounded top"),
     {.blocksHero = true, .rollsLeft = true, .rollsRight = true, .burns = true}},
    {tcTurf, "tcTurf", 'T', QT_TRANSLATE_NOOP("ozzle::Tiles", "Turf"), {.blocksHero = true, .burns = true}},
    {tcHedge, "tcHedge", 'H', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hedge"), {.blocksHero = true, .burns = true}},
    {tcHedgeRoundTL, "tcHedgeRoundTL", 'k', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hedge, rounded top-left"),
     {.blocksHero = true, .rollsLeft = true, .burns = true}},
    {tcHedgeRoundTR, "tcHedgeRoundTR", 'l', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hedge, rounded top-right"),
     {.blocksHero = true, .rollsRight = true, .burns = true}},
    {tcHedgeRoundBL, "tcHedgeRoundBL", 'm', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hedge, rounded bottom-left"),
     {.blocksHero = true, .burns = true}},
    {tcHedgeRoundBR, "tcHedgeRoundBR", 'n', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hedge, rounded bottom-right"),
     {.blocksHero = true, .burns = true}},
    {tcWater, "tcWater", 'W', QT_TRANSLATE_NOOP("ozzle::Tiles", "Water"), {.blocksHero = true}},
    {tcWaterRoundTL, "tcWaterRoundTL", 'p', QT_TRANSLATE_NOOP("ozzle::Tiles", "Water, rounded top-left"),
     {.blocksHero = true, .rollsLeft = true}},
    {tcWaterRoundTR, "tcWaterRoundTR", 'q', QT_TRANSLATE_NOOP("ozzle::Tiles", "Water, rounded top-right"),
     {.blocksHero = true, .rollsRight = true}},
    {tcWaterRoundBL, "tcWaterRoundBL", 'r', QT_TRANSLATE_NOOP("ozzle::Tiles", "Water, rounded bottom-left"),
     {.blocksHero = true}},
    {tcWaterRoundBR, "tcWaterRoundBR", 's', QT_TRANSLATE_NOOP("ozzle::Tiles", "Water, rounded bottom-right"),
     {.blocksHero = true}},
    {tcGate, "tcGate", 'G', QT_TRANSLATE_NOOP("ozzle::Tiles", "Gate"), {.clearedByHero = true}},
    {tcKey, "tcKey", 'K', QT_TRANSLATE_NOOP("ozzle::Tiles", "Key"), {.clearedByHero = true}},
    {tcApple, "tcApple", 'A', QT_TRANSLATE_NOOP("ozzle::Tiles", "Apple"),
     {.clearedByHero = true, .rollsLeft = true, .rollsRight = true}},
    {tcAppleTree, "tcAppleTree", 'Y', QT_TRANSLATE_NOOP("ozzle::Tiles", "Apple tree"), {.blocksHero = true}},
    {tcAxe, "tcAxe", '7', QT_TRANSLATE_NOOP("ozzle::Tiles", "Axe"), {.clearedByHero = true}},
    {tcToadstool, "tcToadstool", 't', QT_TRANSLATE_NOOP("ozzle::Tiles", "Toadstool"),
     {.rollsLeft = true, .rollsRight = true, .deadly = true}},
    {tcNut, "tcNut", 'o', QT_TRANSLATE_NOOP("ozzle::Tiles", "Nut"),
     {.blocksHero = true, .rollsLeft = true, .rollsRight = true}},
    {tcCrate, "tcCrate", 'C', QT_TRANSLATE_NOOP("ozzle::Tiles", "Crate"), {.blocksHero = true}},
    {tcFlower, "tcFlower", 'F', QT_TRANSLATE_NOOP("ozzle::Tiles", "Flower"),
     {.blocksHero = true, .butterflyPassable = true}},
    {tcBush, "tcBush", '&', QT_TRANSLATE_NOOP("ozzle::Tiles", "Thorny bush"), {.deadly = true}},
    {tcBomb, "tcBomb", 'B', QT_TRANSLATE_NOOP("ozzle::Tiles", "Bomb"),
     {.blocksHero = true, .rollsLeft = true, .rollsRight = true}},
    {tcFlame, "tcFlame", '*', QT_TRANSLATE_NOOP("ozzle::Tiles", "Flame"), {.deadly = true}},
    {tcSword, "tcSword", '/', QT_TRANSLATE_NOOP("ozzle::Tiles", "Sword"), {.clearedByHero = true}},
    {tcSnapper, "tcSnapper", 'J', QT_TRANSLATE_NOOP("ozzle::Tiles", "Snapping plant"), {.deadly = true}},
    {tcStatue, "tcStatue", 'L', QT_TRANSLATE_NOOP("ozzle::Tiles", "Statue"), {.clearedByHero = true}},
    {tcWateringCan, "tcWateringCan", 'w', QT_TRANSLATE_NOOP("ozzle::Tiles", "Watering can"), {.clearedByHero = true}},
    {tcDoorClosed, "tcDoorClosed", 'D', QT_TRANSLATE_NOOP("ozzle::Tiles", "Exit door"), {}},
    {tcDoorOpen, "tcDoorOpen", 'O', QT_TRANSLATE_NOOP("ozzle::Tiles", "Exit door (open)"), {}},
    {tcFakeRock, "tcFakeRock", '?', QT_TRANSLATE_NOOP("ozzle::Tiles", "Odd rock"), {}},
    {tcHourglass, "tcHourglass", '8', QT_TRANSLATE_NOOP("ozzle::Tiles", "Hourglass"), {.clearedByHero = true}},
    {tcEgg, "tcEgg", '0', QT_TRANSLATE_NOOP("ozzle::Tiles", "Egg"),
     {.blocksHero = true, .rollsLeft = true, .rollsRight = true}},
    {tcEggCracked, "tcEggCracked", 'Q', QT_TRANSLATE_NOOP("ozzle::Tiles", "Cracked egg"), {.blocksHero = true}},
    {tcBorder, "tcBorder", '~', QT_TRANSLATE_NOOP("ozzle::Tiles", "Border"), {}},
    {tcBombLit, "tcBombLit", '!', QT_TRANSLATE_NOOP("ozzle::Tiles", "Bomb (lit)"), {}},
    {tcBombFalling, "tcBombFalling", '$', QT_TRANSLATE_NOOP("ozzle::Tiles", "Bomb (falling)"), {}},
}};

// A code's row. Garden cells only ever hold codes 0..62.
constexpr const TileInfo& Tile(int code)
{
    assert(IsTileCode(code));
    return kTiles[static_cast<std::size_t>(code)];
}

namespace detail {
constexpr bool RowsFollowTheCodes()
{
    for (int code = 0; code < kTileCodeCount; ++code)
        if (kTiles[static_cast<std::size_t>(code)].code != code) return false;
    return true;
}
constexpr bool GlyphsAreUnique()
{
    for (const TileInfo& a : kTiles)
        for (const TileInfo& b : kTiles)
            if (a.code != b.code && a.glyph == b.glyph) return false;
    return true;
}
}  // namespace detail
static_assert(detail::RowsFollowTheCodes(), "row n of kTiles describes code n");
static_assert(detail::GlyphsAreUnique(), "every code needs its own character");
static_assert(tcBombFalling == kTileCodeCount - 1);
// Before a game starts the gate lets the hero through and the key can be
// taken; a game changes both with the key (TileState).
static_assert(!kTiles[tcGate].is.blocksHero && kTiles[tcKey].is.clearedByHero);

// Short English name of a code ("tcNut"); "(unknown)" for anything else.
const char* TileName(int code);
// The tile's label ("Rock, rounded top-left"): the help page's words, the
// editor's tooltips and status bar; "Unknown tile" for anything else.
const char* TileLabel(int code);
// The character that stands for a code in a level source; '\0' for anything else.
char GlyphOf(int code);
// The code a level-source character stands for, if any.
std::optional<int> TileOfGlyph(char glyph);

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

// The creatures' animation frames by the tick phase (0..3): the monster runs
// four frames, the others change every other tick. kFrameKept leaves the frame
// the previous phase set. Which picture a frame is, the view decides.
inline constexpr int kFrameKept = -1;
struct CreatureFrames {
    TileCode code;
    int startFrame;  // shown before any game has animated it
    std::array<int, 4> frameByPhase;
};
inline constexpr std::array<CreatureFrames, 8> CreatureFrameTable = {{
    {tcMonster, 1, {0, 1, 2, 1}},
    {tcSnailRight, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcSnailLeft, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcButterflyUp, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcButterflyRight, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcButterflyDown, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcButterflyLeft, 0, {0, kFrameKept, 1, kFrameKept}},
    {tcSnapper, 0, {0, kFrameKept, 1, kFrameKept}},
}};

// How many frames a code's animation has (1 for every code that is not animated).
constexpr int FrameCount(int code)
{
    int count = 1;
    for (const CreatureFrames& row : CreatureFrameTable)
        if (row.code == code)
            for (int frame : row.frameByPhase) count = frame + 1 > count ? frame + 1 : count;
    return count;
}

// The frame of every code before any game has animated the creatures.
constexpr std::array<std::uint8_t, kTileCodeCount> StartFrames()
{
    std::array<std::uint8_t, kTileCodeCount> frames{};
    for (const auto& row : CreatureFrameTable) frames[row.code] = static_cast<std::uint8_t>(row.startFrame);
    return frames;
}

// The part of the catalogue that a running game changes: the gate's and the
// key's entries, which follow whether the hero holds a key, and the frame each
// creature shows. Each game owns one; kTiles stays as it is.
struct TileState {
    bool gateBlocks = kTiles[tcGate].is.blocksHero;
    bool keyCleared = kTiles[tcKey].is.clearedByHero;
    std::array<std::uint8_t, kTileCodeCount> frameOf = StartFrames();

    bool BlocksHero(int code) const { return code == tcGate ? gateBlocks : Tile(code).is.blocksHero; }
    bool ClearedByHero(int code) const { return code == tcKey ? keyCleared : Tile(code).is.clearedByHero; }
    // The frame a code shows now: 0 for every code that is not animated.
    int FrameOf(int code) const { return frameOf[static_cast<std::size_t>(code)]; }

    // Gates block and keys can be taken while no key is held; the reverse with one.
    void SetKeyHeld(bool held)
    {
        gateBlocks = !held;
        keyCleared = !held;
    }
    void AnimateCreatures(int tickPhase)
    {
        for (const auto& row : CreatureFrameTable) {
            const int frame = row.frameByPhase[static_cast<std::size_t>(tickPhase & 3)];
            if (frame != kFrameKept) frameOf[row.code] = static_cast<std::uint8_t>(frame);
        }
    }
    bool operator==(const TileState&) const = default;
};

}  // namespace ozzle
