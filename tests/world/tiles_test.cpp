// Every code's flags, checked against the catalogue as a designer reads it
// (written out here by hand, not derived from the rows). The pictures are the
// view's (tests/view/tile_sprites_test.cpp).
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ozzle {
namespace {

// One row per code; a letter present in flags means the matching property must be true, a letter
// absent means it must be false.
struct CatalogueRow {
    int code;
    const char* flags;  // B blocks, C cleared, L roll left, R roll right, D deadly, P butterfly passable, X burns
};

// Flags as a game finds them before it starts (the gate does not block yet;
// the key is cleared).
constexpr CatalogueRow kCatalogue[] = {
    {0, ""},     {1, "D"},     {2, "D"},     {3, "D"},     {4, "D"},     {5, "D"},     {6, "D"},
    {7, "D"},    {8, "PX"},    {9, "CX"},    {10, "CLRX"}, {11, "BX"},   {12, "BLX"},  {13, "BRX"},
    {14, "BX"},  {15, "BX"},   {16, "BLRX"}, {17, "BX"},   {18, "BX"},   {19, "BX"},   {20, "BX"},
    {21, "BX"},  {22, "BLX"},  {23, "BRX"},  {24, "BX"},   {25, "BX"},   {26, "BLRX"}, {27, "BX"},
    {28, "BX"},  {29, "BLX"},  {30, "BRX"},  {31, "BX"},   {32, "BX"},   {33, "B"},    {34, "BL"},
    {35, "BR"},  {36, "B"},    {37, "B"},    {38, "C"},    {39, "C"},    {40, "CLR"},  {41, "B"},
    {42, "C"},   {43, "LRD"},  {44, "BLR"},  {45, "B"},    {46, "BP"},   {47, "D"},    {48, "BLR"},
    {49, "D"},   {50, "C"},    {51, "D"},    {52, "C"},    {53, "C"},    {54, ""},     {55, ""},
    {56, ""},    {57, "C"},    {58, "BLR"},  {59, "B"},    {60, ""},     {61, ""},     {62, ""},
};
// One row per code, so a code added to the catalogue without a row here fails to compile.
static_assert(std::size(kCatalogue) == kTileCodeCount);

// Row 0 has no letters, so every property check for it expects false.
bool Has(const char* flags, char flag)
{
    return std::string(flags).find(flag) != std::string::npos;
}

class CatalogueTest : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(CatalogueTest, FlagsMatch)
{
    const CatalogueRow row = GetParam();
    // Reads the fixed catalogue, not a TileState, so the rows hold the gate and key entries as
    // they are before the key is held.
    const TileProperties& is = Tile(row.code).is;
    EXPECT_EQ(is.blocksHero, Has(row.flags, 'B'));
    EXPECT_EQ(is.clearedByHero, Has(row.flags, 'C'));
    EXPECT_EQ(is.rollsLeft, Has(row.flags, 'L'));
    EXPECT_EQ(is.rollsRight, Has(row.flags, 'R'));
    EXPECT_EQ(is.deadly, Has(row.flags, 'D'));
    EXPECT_EQ(is.butterflyPassable, Has(row.flags, 'P'));
    EXPECT_EQ(is.burns, Has(row.flags, 'X'));
    // The monster moves by 8, codes 2 and 3 by 6, and every other code by 12: code 2 expects 6,
    // code 5 expects 12.
    EXPECT_EQ(is.motionStep, row.code == tcMonster ? 8 : (row.code == 2 || row.code == 3) ? 6 : 12);
}

// Each case is named by TileName, so a failure names the tile, and googletest refuses duplicate
// names, which also checks that the names are distinct.
INSTANTIATE_TEST_SUITE_P(AllCodes, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const auto& test) { return std::string(TileName(test.param.code)); });

TEST(Catalogue, LookupsOutsideTheCodesAnswerUnknown)
{
    // Below the range, exactly one past the last code, and well beyond it: each must give the
    // fallback name, label and a NUL glyph.
    for (int value : {-1, kTileCodeCount, 90, 255}) {
        EXPECT_STREQ(TileName(value), "(unknown)") << value;
        EXPECT_STREQ(TileLabel(value), "Unknown tile") << value;
        EXPECT_EQ(GlyphOf(value), '\0') << value;
    }
}

TEST(Catalogue, HeroAnimationSequences)
{
    // One sequence for each of the hero states 0 to 7, in state order.
    const std::vector<std::vector<int>> sequences = {
        {1, 0, 1, 2},       {4, 3, 4, 5}, {7, 6, 7, 8},         {9, 9, 9},
        {14, 15, 14, 15, 14, 15}, {16, 16, 16}, {17, 18, 19, 18, 17}, {10, 11, 12, 13, 13},
    };
    for (int state = 0; state < 8; ++state) {
        const auto& expected = sequences[static_cast<std::size_t>(state)];
        for (int frame = 0; frame < kHeroAnimLength; ++frame) {
            // Within the sequence a frame gives its listed entry, the frame right after it gives
            // 255, and every later frame gives 0: for state 3, {9, 9, 9}, frames 0 to 2 give 9,
            // frame 3 gives 255 and frame 4 onward gives 0.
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
    EXPECT_TRUE(tiles.BlocksHero(tcGate));
    EXPECT_TRUE(tiles.ClearedByHero(tcKey));
    tiles.SetKeyHeld(true);
    EXPECT_FALSE(tiles.BlocksHero(tcGate));
    EXPECT_FALSE(tiles.ClearedByHero(tcKey));
    // SetKeyHeld changes only this TileState's answers; the shared catalogue entry stays as it
    // was.
    EXPECT_FALSE(Tile(tcGate).is.blocksHero) << "the catalogue never changes";
    EXPECT_TRUE(tiles.BlocksHero(tcRock) && tiles.ClearedByHero(tcApple)) << "the other codes follow the catalogue";
}

TEST(Catalogue, EveryCodeHasItsOwnGlyph)
{
    std::set<char> seen;
    for (int code = 0; code < kTileCodeCount; ++code) {
        const char glyph = GlyphOf(code);
        // Printable ASCII only, above the space and below DEL.
        EXPECT_TRUE(glyph > ' ' && glyph < 127) << code;
        // insert reports false for a glyph already seen.
        EXPECT_TRUE(seen.insert(glyph).second) << "duplicate glyph for " << code;
        EXPECT_EQ(TileOfGlyph(glyph), code);
    }
    // The space belongs to no code, so the reverse lookup gives an empty optional.
    EXPECT_FALSE(TileOfGlyph(' ').has_value());
}

}  // namespace
}  // namespace ozzle
