// Nuts, eggs and bombs falling and rolling, and what lands on the hero's head.
#include "garden_fixture.h"

namespace ozzle::testing {
namespace {

// One garden per case: a nut at (1,0) over the middle column, a rock floor in row 2, and rock
// everywhere past the three columns. expectX and expectY give its cell after a single MoveNuts.
struct RollCase {
    const char* name;
    std::vector<std::string> rows;
    int expectX, expectY;  // where the nut is after one pass
};

// Only MoveNuts runs, once and with no tick, so the nut has moved at most one cell and its slide
// offsets are still whole.
TEST(Gravity, ANutFallsOrRollsOffRoundShapesOnly)
{
    const RollCase cases[] = {
        {"falls into empty ground", {".o.", "...", "###"}, 1, 1},
        {"rolls right off an apple", {".o.", ".A.", "###"}, 2, 1},
        {"rolls left when the right is taken", {".o#", ".A.", "###"}, 0, 1},
        {"rolls left when the lower right is taken", {".o.", ".A#", "###"}, 0, 1},
        {"rolls off a toadstool", {".o.", ".t.", "###"}, 2, 1},
        {"rolls off another nut", {".o.", ".o.", "###"}, 2, 1},
        {"rolls off a soil mound", {".o.", ".;.", "###"}, 2, 1},
        {"only left off a top-left rounded rock", {".o.", ".a.", "###"}, 0, 1},
        {"only right off a top-right rounded stone", {".o.", ".g.", "###"}, 2, 1},
        {"rests on flat soil", {".o.", ".:.", "###"}, 1, 0},
        {"rests on a bottom-rounded rock", {".o.", ".c.", "###"}, 1, 0},
        {"rests on a fake rock", {".o.", ".?.", "###"}, 1, 0},
    };
    for (const RollCase& c : cases) {
        Garden g(c.rows);
        g.game.MoveNuts();
        EXPECT_EQ(g.code(c.expectX, c.expectY), tcNut) << c.name;
        const GardenCell& nut = g.cell(c.expectX, c.expectY);
        // A moved nut is drawn back at its old cell. Rolling right to (2,1), OffsetX is (1 − 2)·48
        // = −48 and OffsetY is −48. A straight fall to (1,1) gives OffsetX 0.
        if (c.expectY == 1) {
            EXPECT_EQ(nut.OffsetY, -48) << c.name;
            EXPECT_EQ(nut.OffsetX, (1 - c.expectX) * 48) << c.name << ": slides from its old cell";
        }
    }
}

TEST(Gravity, AStackFallsTogetherWithoutAGap)
{
    // Three nuts in rows 0–2 sit over two empty cells. After one pass row 0 is empty and rows 1–3
    // hold the nuts, so each nut above one that fell also falls in that same pass.
    Garden g({"o", "o", "o", ".", ".", "#"});
    g.game.MoveNuts();
    EXPECT_EQ(g.Picture(1, 5), (std::vector<std::string>{".", "o", "o", "o", "."}));
    EXPECT_EQ(g.ReportedEffects(), std::vector<Sound>{Sound::NutsFall});  // one sound for the whole pass
}

TEST(Gravity, ANutArrivingAboveTheHeroKillsHimButOneRestingThereDoesNot)
{
    // One tick takes the nut from (0,0) into (0,1), the cell straight above him, and that alone
    // sets Dying.
    Garden falling({"o", ".", "@"});
    falling.Tick();
    EXPECT_TRUE(falling.vars().Dying);
    EXPECT_EQ(falling.code(0, 1), tcNut);

    // His cell reads as empty while he stands in it, yet the nut straight above stays put for 20
    // ticks and he lives.
    Garden resting({"o.", "@."});
    resting.Tick(kNoKeys, 20);
    EXPECT_FALSE(resting.vars().Dying);
    EXPECT_EQ(resting.code(0, 1), tcEmpty);
    resting.Step(kRight);  // once he has gone, it falls into his old cell
    resting.Tick(kNoKeys, 2);
    EXPECT_EQ(resting.code(0, 1), tcNut);
    EXPECT_FALSE(resting.vars().Dying);
}

TEST(Gravity, ANutRollingOntoTheCellAboveHimKillsToo)
{
    // The apple at (0,1) makes the nut roll right into (1,1), the cell above the hero at (1,2),
    // within the first tick.
    Garden g({"o.", "A.", "#@"});
    g.Tick();
    EXPECT_EQ(g.code(1, 1), tcNut);
    EXPECT_TRUE(g.vars().Dying);
}

TEST(Gravity, WhileHeIsDyingNutsMayFallIntoHisCellButEggsMayNot)
{
    // The nut needs two passes to get from (0,0) to his cell at (0,2). SettleMotion in between
    // lets its first slide finish before the second pass.
    Garden g({"o0", "..", "@.", "#."}, {.fill = tcRock});
    g.vars().HeroX = 0;
    g.vars().Dying = true;
    g.game.MoveNuts();
    g.SettleMotion();
    g.game.MoveNuts();
    EXPECT_EQ(g.code(0, 2), tcNut);

    // The same two passes stop the egg at (0,1), so his cell stays empty even while Dying.
    Garden eggs({"0", ".", "@", "#"});
    eggs.vars().Dying = true;
    eggs.game.MoveEggs();
    eggs.SettleMotion();
    eggs.game.MoveEggs();
    EXPECT_EQ(eggs.code(0, 2), tcEmpty);
}

TEST(Gravity, TheMarkerIsTakenAwayOnlyWhereThePassPutIt)
{
    // Standing on a closed door, a fake rock or a second start cell, he
    // leaves it as it is.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        HeldKeys keys;
        int x;
        int code;
    } cases[] = {
        {"closed door", {"@DA"}, kRight, 1, tcDoorClosed},
        {"fake rock", {"@?A"}, kRight, 1, tcFakeRock},
        {"second start cell", {"@@A"}, kLeft, 0, tcHeroStart},
    };
    // In the third case he starts on the right-hand '@', since one step left puts him at x = 0.
    // The apple left in each row keeps the door closed.
    for (const auto& c : cases) {
        Garden g(c.rows);
        g.Step(c.keys);
        ASSERT_EQ(g.vars().HeroX, c.x) << c.name;
        // Three more ticks let the other passes run while he stands there, and the cell under him
        // must still hold its code afterwards.
        g.Tick(kNoKeys, 3);
        EXPECT_EQ(g.code(c.x, 0), c.code) << c.name;
    }
}

TEST(Bombs, AOneCellFallSettlesQuietly)
{
    // The bomb drops one cell onto rock. It stays a bomb for 20 ticks and no sound at all is
    // logged.
    Garden g({"#B#", "#.#", "###"});
    g.Tick(kNoKeys, 20);
    EXPECT_EQ(g.code(1, 1), tcBomb);
    EXPECT_TRUE(g.log.effects.empty());
}

TEST(Bombs, ATwoCellFallExplodesAndBurnsAround)
{
    // The bomb falls two cells and lands on the soil at (1,3). Its cell and the four beside it
    // burn, so the rocks beside it and the soil below end empty, while the bottom row stays rock.
    Garden g({"#B#", "#.#", "#.#", "#:#", "###"});
    g.Tick(kNoKeys, 30);
    EXPECT_EQ(g.Picture(3, 5), (std::vector<std::string>{"#.#", "#.#", "...", "#.#", "###"}));
    EXPECT_EQ(g.log.effects, std::vector<Sound>{Sound::BombExplodes});
}

TEST(Bombs, AFallingBombThatStopsWithoutLandingGoesOffAfterItsNextFall)
{
    // Such a bomb keeps its falling code while resting; it does not block
    // the hero, and one more cell down is enough to set it off.
    Garden g({"#$#", "#.#", "#:#", "###"});
    EXPECT_FALSE(Tile(tcBombFalling).is.blocksHero);
    g.Tick(kNoKeys, 20);
    // From (1,0) it falls to (1,1) and lands on the soil at (1,2), which the blast leaves empty.
    EXPECT_EQ(g.code(1, 2), tcEmpty);
    EXPECT_EQ(g.log.effects, std::vector<Sound>{Sound::BombExplodes});
}

TEST(Eggs, AnEggThatLandsCracksShowsCrackedForOneTickThenHatches)
{
    Garden g({"#0#", "#.#", "###"});
    std::string seen;
    // The egg slides into (1,1) and reads '0' for ticks 1–4. It shows cracked on tick 5 and is a
    // monster on tick 6, with one crack sound.
    for (int tick = 0; tick < 6; ++tick) {
        g.Tick();
        seen += GlyphOf(g.code(1, 1));
    }
    EXPECT_EQ(seen, "0000QM");
    EXPECT_EQ(g.log.effects, std::vector<Sound>{Sound::EggsCrack});
}

TEST(Eggs, AnEggRollingLeftCracksOnTheFirstTickOfItsSlide)
{
    // Sliding down-left its offsets cancel out, which counts as at rest.
    Garden g({".0#", ".A#", "###"});
    // Rolling left off the apple, the egg lands at (0,1) with OffsetX +48 and OffsetY −48, and the
    // crack is queued in Pending.
    g.game.MoveEggs();
    ASSERT_EQ(g.code(0, 1), tcEgg);
    ASSERT_EQ(g.cell(0, 1).Pending, tcEggCracked);
    // One step takes the offsets to 36 and −36. They still sum to 0, so Pending replaces the code
    // at once.
    g.game.StepMotion();
    EXPECT_EQ(g.code(0, 1), tcEggCracked);
}

}  // namespace
}  // namespace ozzle::testing
