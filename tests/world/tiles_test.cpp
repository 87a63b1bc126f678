// Every code's picture and flags, checked against the catalogue as a designer
// reads it (written out here by hand, not derived from the tables).
#include "world/tile_glyphs.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ozzle {
namespace {

struct CatalogueRow {
    int code;
    int sprite;
    const char* flags;  // B blocks, C cleared, L roll left, R roll right, D deadly, P butterfly passable
};

// Flags as the tables hold them when the program starts (the gate does not
// block yet; the key is cleared).
constexpr CatalogueRow kCatalogue[] = {
    {0, 1, ""},      {1, 21, "D"},    {2, 23, "D"},    {3, 25, "D"},    {4, 27, "D"},    {5, 29, "D"},
    {6, 31, "D"},    {7, 33, "D"},    {8, 35, "P"},    {9, 36, "C"},    {10, 37, "CLR"}, {11, 38, "B"},
    {12, 39, "BL"},  {13, 40, "BR"},  {14, 41, "B"},   {15, 42, "B"},   {16, 43, "BLR"}, {17, 44, "B"},
    {18, 45, "B"},   {19, 46, "B"},   {20, 47, "B"},   {21, 48, "B"},   {22, 49, "BL"},  {23, 50, "BR"},
    {24, 51, "B"},   {25, 52, "B"},   {26, 53, "BLR"}, {27, 54, "B"},   {28, 55, "B"},   {29, 56, "BL"},
    {30, 57, "BR"},  {31, 58, "B"},   {32, 59, "B"},   {33, 60, "B"},   {34, 61, "BL"},  {35, 62, "BR"},
    {36, 63, "B"},   {37, 64, "B"},   {38, 65, "C"},   {39, 66, "C"},   {40, 67, "CLR"}, {41, 68, "B"},
    {42, 69, "C"},   {43, 70, "LRD"}, {44, 71, "BLR"}, {45, 72, "B"},   {46, 73, "BP"},  {47, 74, "D"},
    {48, 75, "BLR"}, {49, 76, "D"},   {50, 77, "C"},   {51, 78, "D"},   {52, 80, "C"},   {53, 81, "C"},
    {54, 82, ""},    {55, 83, ""},    {56, 84, ""},    {57, 85, "C"},   {58, 86, "BLR"}, {59, 87, "B"},
    {60, 88, ""},    {61, 76, ""},    {62, 75, ""},
};
static_assert(std::size(kCatalogue) == kTileCodeCount);

bool Has(const char* flags, char flag)
{
    return std::string(flags).find(flag) != std::string::npos;
}

class CatalogueTest : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(CatalogueTest, SpriteAndFlagsMatch)
{
    const CatalogueRow row = GetParam();
    const auto code = static_cast<std::size_t>(row.code);
    EXPECT_EQ(SpriteOf[code], row.sprite);
    EXPECT_EQ(BlocksHero[code], Has(row.flags, 'B'));
    EXPECT_EQ(ClearedByHero[code], Has(row.flags, 'C'));
    EXPECT_EQ(RollLeft[code], Has(row.flags, 'L'));
    EXPECT_EQ(RollRight[code], Has(row.flags, 'R'));
    EXPECT_EQ(Deadly[code], Has(row.flags, 'D'));
    EXPECT_EQ(ButterflyPassable[code], Has(row.flags, 'P'));
    EXPECT_EQ(MotionStep[code], row.code == tcMonster ? 8 : (row.code == 2 || row.code == 3) ? 6 : 12);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const auto& test) { return std::string(TileName(test.param.code)); });

TEST(Catalogue, EntriesAboveTheCodesAreZero)
{
    for (int code = kTileCodeCount; code < kTileTableSize; ++code) {
        const auto i = static_cast<std::size_t>(code);
        EXPECT_EQ(SpriteOf[i] | BlocksHero[i] | ClearedByHero[i] | RollLeft[i] | RollRight[i] | Deadly[i] |
                      ButterflyPassable[i],
                  0)
            << code;
    }
}

TEST(Catalogue, HeroAnimationSequences)
{
    const std::vector<std::vector<int>> sequences = {
        {1, 0, 1, 2},       {4, 3, 4, 5}, {7, 6, 7, 8},         {9, 9, 9},
        {14, 15, 14, 15, 14, 15}, {16, 16, 16}, {17, 18, 19, 18, 17}, {10, 11, 12, 13, 13},
    };
    for (int state = 0; state < 8; ++state) {
        const auto& expected = sequences[static_cast<std::size_t>(state)];
        for (int frame = 0; frame < kHeroAnimLength; ++frame) {
            const int want = frame < static_cast<int>(expected.size())     ? expected[static_cast<std::size_t>(frame)]
                             : frame == static_cast<int>(expected.size()) ? 255
                                                                           : 0;
            EXPECT_EQ(HeroAnimAt(state, frame), want) << "state " << state << " frame " << frame;
        }
    }
    EXPECT_EQ(HeroAnimAt(hsVanish, 7), 0) << "reads past the table give 0";
    EXPECT_EQ(HeroAnimAt(hsVanish, 200), 0);
}

TEST(TileState, KeyChangesGateAndKeyEntries)
{
    TileState tiles;
    tiles.SetKeyHeld(false);
    EXPECT_EQ(tiles.blocksHero[tcGate], 1);
    EXPECT_EQ(tiles.clearedByHero[tcKey], 1);
    tiles.SetKeyHeld(true);
    EXPECT_EQ(tiles.blocksHero[tcGate], 0);
    EXPECT_EQ(tiles.clearedByHero[tcKey], 0);
    EXPECT_EQ(BlocksHero[tcGate], 0) << "the shared table never changes";
}

TEST(TileState, CreatureFramesFollowThePhase)
{
    TileState tiles;
    const int monster[4] = {20, 21, 22, 21};
    const int snailRight[4] = {23, 23, 24, 24};
    const int butterflyLeft[4] = {33, 33, 34, 34};
    const int snapper[4] = {78, 78, 79, 79};
    for (int phase = 0; phase < 4; ++phase) {
        tiles.AnimateCreatures(phase);
        EXPECT_EQ(tiles.spriteOf[tcMonster], monster[phase]) << phase;
        EXPECT_EQ(tiles.spriteOf[tcSnailRight], snailRight[phase]) << phase;
        EXPECT_EQ(tiles.spriteOf[tcButterflyLeft], butterflyLeft[phase]) << phase;
        EXPECT_EQ(tiles.spriteOf[tcSnapper], snapper[phase]) << phase;
    }
}

TEST(Catalogue, EveryCodeHasItsOwnGlyph)
{
    std::set<char> seen;
    for (int code = 0; code < kTileCodeCount; ++code) {
        const char glyph = GlyphOf(code);
        EXPECT_TRUE(glyph > ' ' && glyph < 127) << code;
        EXPECT_TRUE(seen.insert(glyph).second) << "duplicate glyph for " << code;
        EXPECT_EQ(TileOfGlyph(glyph), code);
    }
    EXPECT_FALSE(TileOfGlyph(' ').has_value());
}

}  // namespace
}  // namespace ozzle
