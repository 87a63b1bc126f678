// Which sprite shows each code, checked against the strip as the artwork lays
// it out (written out here by hand, not derived from the table).
#include "view/tile_sprites.h"

#include <gtest/gtest.h>

#include <string>

namespace ozzle {
namespace {

struct SpriteRow {
    int code;
    int sprite;  // before any game has animated the creatures
};

constexpr SpriteRow kStillSprites[] = {
    {0, 1},   {1, 21},  {2, 23},  {3, 25},  {4, 27},  {5, 29},  {6, 31},  {7, 33},  {8, 35},  {9, 36},
    {10, 37}, {11, 38}, {12, 39}, {13, 40}, {14, 41}, {15, 42}, {16, 43}, {17, 44}, {18, 45}, {19, 46},
    {20, 47}, {21, 48}, {22, 49}, {23, 50}, {24, 51}, {25, 52}, {26, 53}, {27, 54}, {28, 55}, {29, 56},
    {30, 57}, {31, 58}, {32, 59}, {33, 60}, {34, 61}, {35, 62}, {36, 63}, {37, 64}, {38, 65}, {39, 66},
    {40, 67}, {41, 68}, {42, 69}, {43, 70}, {44, 71}, {45, 72}, {46, 73}, {47, 74}, {48, 75}, {49, 76},
    {50, 77}, {51, 78}, {52, 80}, {53, 81}, {54, 82}, {55, 83}, {56, 84}, {57, 85}, {58, 86}, {59, 87},
    {60, 88}, {61, 76}, {62, 75},
};
static_assert(std::size(kStillSprites) == kTileCodeCount);

class StillSprite : public ::testing::TestWithParam<SpriteRow> {};

TEST_P(StillSprite, IsTheArtworksCell)
{
    EXPECT_EQ(SpriteOf(GetParam().code), GetParam().sprite);
    EXPECT_EQ(SpriteOf(GetParam().code, TileState{}), GetParam().sprite) << "a new game starts from the same";
}

INSTANTIATE_TEST_SUITE_P(AllCodes, StillSprite, ::testing::ValuesIn(kStillSprites),
                         [](const auto& test) { return std::string(TileName(test.param.code)); });

TEST(CreatureSprites, FollowThePhase)
{
    TileState tiles;
    const int monster[4] = {20, 21, 22, 21};
    const int snailRight[4] = {23, 23, 24, 24};
    const int butterflyLeft[4] = {33, 33, 34, 34};
    const int snapper[4] = {78, 78, 79, 79};
    for (int phase = 0; phase < 4; ++phase) {
        tiles.AnimateCreatures(phase);
        EXPECT_EQ(SpriteOf(tcMonster, tiles), monster[phase]) << phase;
        EXPECT_EQ(SpriteOf(tcSnailRight, tiles), snailRight[phase]) << phase;
        EXPECT_EQ(SpriteOf(tcButterflyLeft, tiles), butterflyLeft[phase]) << phase;
        EXPECT_EQ(SpriteOf(tcSnapper, tiles), snapper[phase]) << phase;
        EXPECT_EQ(SpriteOf(tcRock, tiles), 38) << "still codes do not move";
    }
}

// A phase that leaves a frame as it was keeps the one a game before set,
// however long ago.
TEST(CreatureSprites, AKeptFrameIsTheOneSetLast)
{
    TileState tiles;
    tiles.AnimateCreatures(2);
    tiles.AnimateCreatures(3);
    EXPECT_EQ(SpriteOf(tcSnailLeft, tiles), 26);
    tiles.AnimateCreatures(1);  // a new game's first tick is phase 1
    EXPECT_EQ(SpriteOf(tcSnailLeft, tiles), 26);
    EXPECT_EQ(SpriteOf(tcMonster, tiles), 21);
}

}  // namespace
}  // namespace ozzle
