// StepMotion and explosions.
#include <map>
#include "garden_fixture.h"

namespace ozzle::testing {
namespace {

// Each code has its own step: from 48 a monster goes to 40 and a snail to 42, while a nut moves
// 12. Anything under 8 after the step snaps to 0, so −10 goes to 2 and then 0, while −20 stops at
// −8.
TEST(StepMotion, MovesEachOffsetOneStepTowardsRestThenSnapsSmallOnes)
{
    const struct {
        const char* name;
        int code;
        int offsetX, offsetY;
        int expectX, expectY;
    } cases[] = {
        {"nut falling", tcNut, 0, -48, 0, -36},
        {"monster", tcMonster, 48, 0, 40, 0},
        {"snail", tcSnailLeft, 48, 0, 42, 0},
        {"diagonal slide", tcNut, 48, -48, 36, -36},
        {"negative remainder under a step", tcNut, 0, -10, 0, 0},  // never stuck at -10
        {"positive remainder under a step", tcNut, 10, 0, 0, 0},
        {"snail near rest", tcSnailRight, -12, 0, 0, 0},
        {"left over above the snap", tcNut, 0, -20, 0, -8},
    };
    for (const auto& c : cases) {
        Garden g({"..."});
        // The braces fill Code, OffsetY, OffsetX and Pending in that order, so offsetY comes
        // before offsetX here.
        g.cell(1, 0) = {c.code, c.offsetY, c.offsetX, 0};
        g.game.StepMotion();
        EXPECT_EQ(g.cell(1, 0).OffsetX, c.expectX) << c.name;
        EXPECT_EQ(g.cell(1, 0).OffsetY, c.expectY) << c.name;
    }
}

TEST(StepMotion, APendingCodeTakesOverOnlyAtRest)
{
    Garden g({"..."});
    // A butterfly half way into its cell, with a left turn queued. The first step leaves it moving
    // and keeps its code; the second brings it to rest, and Pending takes over and is cleared.
    g.cell(1, 0) = {tcButterflyUp, 24, 0, tcButterflyLeft};
    g.game.StepMotion();
    EXPECT_EQ(g.code(1, 0), tcButterflyUp);
    g.game.StepMotion();
    EXPECT_EQ(g.code(1, 0), tcButterflyLeft);
    EXPECT_EQ(g.cell(1, 0).Pending, 0);
}

TEST(Explode, BurnsGroundAndWallsButSparesCreaturesWaterApplesAndTheBorder)
{
    Garden g({"!M", "W.", ".."}, {.fill = tcEmpty});
    // The lit bomb sits in the garden's corner: its left and upper neighbours are the border.
    g.cell(0, 1).Code = tcWater;
    g.cell(1, 0).Code = tcMonster;
    // Only the corner cell becomes a flame. The monster at (1,0) and the water at (0,1) keep their
    // codes, and the border cells at x = −1 and y = −1 stay border.
    g.game.Explode(0, 0);
    EXPECT_EQ(g.code(0, 0), tcFlame);
    EXPECT_EQ(g.code(1, 0), tcMonster);
    EXPECT_EQ(g.code(0, 1), tcWater);
    EXPECT_EQ(g.code(-1, 0), tcBorder);
    EXPECT_EQ(g.code(0, -1), tcBorder);

    Garden walls({"A:.", "#!H", ".T."});
    // The soil, the rock and the other two cells beside the bomb at (1,1) become flames. The four
    // corner cells, the apple among them, are untouched.
    walls.game.Explode(1, 1);
    EXPECT_EQ(walls.Picture(3, 3), (std::vector<std::string>{"A*.", "***", ".*."}));
    EXPECT_EQ(walls.cell(0, 1).OffsetX, 48);   // each flame starts at the centre
    EXPECT_EQ(walls.cell(2, 1).OffsetX, -48);
    EXPECT_EQ(walls.cell(1, 0).OffsetY, 48);
    EXPECT_EQ(walls.cell(1, 2).OffsetY, -48);
}

TEST(Explode, ChainsGoOffRightAndUpOneTickBeforeLeftAndDown)
{
    // A lit bomb at (2,2) has a bomb in each of the four cells beside it, with rock all around.
    Garden g({"#####", "##B##", "#B!B#", "##B##", "#####"});
    const struct {
        const char* name;
        int x, y;
    } neighbours[] = {{"left", 1, 2}, {"right", 3, 2}, {"up", 2, 1}, {"down", 2, 3}};
    std::map<std::string, int> wentOffAt;
    // StepMotion visits rows from the bottom up and each row left to right. So the right and upper
    // bombs come after the centre and start wearing off their offsets in the very call that lit
    // them, one call before the left and lower ones.
    for (int call = 1; call <= 6; ++call) {
        g.game.StepMotion();
        for (const auto& n : neighbours)
            if (g.code(n.x, n.y) == tcFlame && !wentOffAt.count(n.name)) wentOffAt[n.name] = call;
    }
    EXPECT_EQ(wentOffAt["right"], 4);
    EXPECT_EQ(wentOffAt["up"], 4);
    EXPECT_EQ(wentOffAt["left"], 5);
    EXPECT_EQ(wentOffAt["down"], 5);
}

TEST(Explode, AFlameVanishesWhenItComesToRest)
{
    // A lit bomb at (1,0) in open ground: the first step sets it off, flaming its cell and both
    // neighbours.
    Garden g({".!."}, {.fill = tcEmpty});
    g.game.StepMotion();  // explodes
    EXPECT_EQ(g.Row(0, 3), "***");
    // Four more steps bring each flame to rest, where it turns to empty.
    g.SettleMotion(4);
    EXPECT_EQ(g.Row(0, 3), "...");
}

}  // namespace
}  // namespace ozzle::testing
