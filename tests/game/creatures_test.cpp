// Butterflies, snails, monsters, bushes and the contact test.
#include "garden_fixture.h"

#include <algorithm>
#include <utility>

namespace ozzle::testing {
namespace {

using Trail = std::vector<std::pair<int, int>>;

// The cells a creature moves into, tick by tick (it moves once every few
// ticks and is recorded in its new cell at once).
Trail CellsEntered(Garden& g, bool (*isCreature)(int), int ticks)
{
    // After each tick the whole map is scanned, and a creature's cell is added only when it
    // differs from the last one added; a tick spent standing still therefore adds nothing.
    Trail trail;
    for (int tick = 0; tick < ticks; ++tick) {
        g.Tick();
        for (int x = 0; x < kMapColumns; ++x)
            for (int y = 0; y < kMapRows; ++y)
                if (isCreature(g.code(x, y)) && (trail.empty() || trail.back() != std::make_pair(x, y)))
                    trail.emplace_back(x, y);
    }
    return trail;
}

// This depends on the four butterfly codes being contiguous, running from Up to Left.
bool IsButterfly(int code) { return code >= tcButterflyUp && code <= tcButterflyLeft; }

TEST(Butterflies, KeepTheWallOnTheirLeftAndTurnIntoGapsInIt)
{
    Garden g({"#####", "#...#", "##..#", "##^.#", "#####"});
    // After 13 ticks the trail ends at (1, 1): the code there shows it facing left, while Pending
    // already holds the upward turn it will make next.
    const Trail trail = CellsEntered(g, IsButterfly, 13);
    // Up along the wall, left into the gap where it ends, then a right turn in the corner.
    EXPECT_EQ(trail, (Trail{{2, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(g.code(1, 1), tcButterflyLeft);
    EXPECT_EQ(g.cell(1, 1).Pending, tcButterflyUp);
}

TEST(Butterflies, TurnRightInACorner)
{
    Garden g({"###", "#^.", "###"});
    // MoveButterflies only decides the new heading and stores it in Pending; the code changes only
    // when StepMotion applies it.
    g.game.MoveButterflies();
    EXPECT_EQ(g.cell(1, 1).Pending, tcButterflyRight);
    g.game.StepMotion();
    EXPECT_EQ(g.code(1, 1), tcButterflyRight);
}

TEST(Butterflies, CircleATwoByTwoSquareCounterClockwiseInOpenGround)
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[5][5] = '^';
    Garden g(rows, {.fill = tcEmpty});
    const Trail trail = CellsEntered(g, IsButterfly, 17);
    // (5, 4) coming up again after four cells shows the loop around the square of columns 4 and 5
    // and rows 4 and 5.
    EXPECT_EQ(trail, (Trail{{5, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 4}}));  // and round again
}

TEST(Butterflies, VanishIntoFlowersWhichHeadingDownOrRightShowOneTickLonger)
{
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int flowerX, flowerY;
        bool goneAtOnce;
    } cases[] = {
        {"up", {"#F#", "#^#"}, 1, 0, true},
        {"left", {"F{#"}, 0, 0, true},
        {"down", {"#v#", "#F#"}, 1, 1, false},
        {"right", {"#}F"}, 2, 0, false},
    };
    for (const auto& c : cases) {
        Garden g(c.rows);
        g.game.MoveButterflies();
        EXPECT_EQ(g.ReportedEffects(), std::vector<Sound>{Sound::ButterflyMeetsFlower}) << c.name;
        // When the butterfly is heading up or left, the flower is gone as soon as MoveButterflies
        // runs; heading down or right, it stays until StepMotion.
        EXPECT_EQ(g.code(c.flowerX, c.flowerY), c.goneAtOnce ? tcEmpty : tcFlower) << c.name;
        g.game.StepMotion();
        EXPECT_EQ(g.code(c.flowerX, c.flowerY), tcEmpty) << c.name;
        // No deadly tile may be left anywhere, which shows the butterfly vanished along with the
        // flower.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) EXPECT_FALSE(Tile(g.code(x, y)).is.deadly) << c.name << ": the butterfly is gone";
    }
}

TEST(Snails, CrawlPushTurnAndFall)
{
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> expect;  // after one pass
    } cases[] = {
        {"crawls left", {"#..<.#"}, {"#.<..#"}},
        {"crawls right", {"#.>..#"}, {"#..>.#"}},
        {"turns at a wall, once per pass", {"#<#"}, {"#>#"}},
        {"turns at a drop", {"#..<.#", "##.###"}, {"#..>.#", "##.###"}},
        {"pushes a nut with room beyond", {"#.o<#"}, {"#o<.#"}},
        {"turns at a nut it cannot push", {"#o<#"}, {"#o>#"}},
        {"never pushes a nut into the hero", {".@o<#"}, {"..o>#"}},
        {"falls when its floor is gone", {"#<#", "#.#", "###"}, {"#.#", "#<#", "###"}},
    };
    for (const auto& c : cases) {
        Garden g(c.rows);
        // Each case gets one MoveSnails pass, and the picture is compared at the same size as the
        // input rows.
        g.game.MoveSnails();
        EXPECT_EQ(g.Picture(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())), c.expect)
            << c.name;
    }
}

TEST(Snails, NeedGroundThatIsStillUnderTheCellAhead)
{
    // The nut under the next cell is still falling: no ground there yet.
    Garden g({"#.<#", "#o##", "#.##"});
    // A nonzero OffsetY marks the nut as still in motion, so the cell ahead does not yet count as
    // having ground under it.
    g.cell(1, 1).OffsetY = -24;
    g.game.MoveSnails();
    EXPECT_EQ(g.Row(0, 4), "#.>#");
}

TEST(Monsters, CloseInVerticallyFirstAndNeverMoveAway)
{
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> expect;
    } cases[] = {
        {"diagonal: down first", {"M...", "....", "...@"}, {"....", "M...", "...."}},
        {"below blocked: sideways", {"M...", "#...", "...@"}, {".M..", "#...", "...."}},
        {"level but walled off: waits", {"M#.@"}, {"M#.."}},
        {"below him: up", {"....", "@...", "M..."}, {"....", "M...", "...."}},
        {"left of him on his row: right", {"M..@"}, {".M.."}},
    };
    for (const auto& c : cases) {
        Garden g(c.rows);
        g.game.MoveMonsters();
        EXPECT_EQ(g.Picture(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())), c.expect)
            << c.name;
    }
}

TEST(Monsters, MoveUpWhenTheHeroIsAbove)
{
    Garden g({"@...", "....", "M..."});
    g.game.MoveMonsters();
    EXPECT_EQ(g.code(0, 1), tcMonster);
    // The monster is already recorded in (0, 1), but an OffsetY of 48 draws it one cell lower,
    // where it was, as it slides up.
    EXPECT_EQ(g.cell(0, 1).OffsetY, 48);
}

TEST(Monsters, AreSquashedByANutAboveThem)
{
    Garden resting({"o", "M", "#"});
    resting.game.MoveMonsters();
    EXPECT_EQ(resting.code(0, 0), tcEmpty);
    EXPECT_EQ(resting.code(0, 1), tcNut);
    // The nut takes over the monster's cell, and an OffsetY of −48 draws it where it was, so it is
    // seen falling in.
    EXPECT_EQ(resting.cell(0, 1).OffsetY, -48);
    EXPECT_EQ(resting.vars().Score, 20);
    EXPECT_EQ(resting.ReportedEffects(), std::vector<Sound>{Sound::MonsterSquashed});

    Garden falling({"o.o", "M.M", "###"});
    // An OffsetY of −24 puts each nut in mid-fall, and a nut in mid-fall squashes too; two
    // monsters score 20 each, but only one sound is reported.
    falling.cell(0, 0).OffsetY = -24;
    falling.cell(2, 0).OffsetY = -24;
    falling.game.MoveMonsters();
    EXPECT_EQ(falling.Picture(3, 2), (std::vector<std::string>{"o.o", "..."}));
    EXPECT_EQ(falling.vars().Score, 40);
    EXPECT_EQ(falling.ReportedEffects(), std::vector<Sound>{Sound::MonsterSquashed});  // once per pass
}

TEST(Bushes, EveryRestingBushDrawsFromTheGenerator)
{
    // Boxed in, so none can grow; the one still sliding does not draw. From
    // state 0 neither of the first two draws is a 1, so exactly two are made.
    Garden g({"#&#&#&#"});
    // A nonzero OffsetX marks the bush at (5, 0) as still sliding, so only the bushes at columns 1
    // and 3 draw.
    g.cell(5, 0).OffsetX = 12;
    g.game.random().SetState(0);
    g.game.GrowBushes();
    Random expected;
    ASSERT_NE(expected.Draw(90), 1);
    ASSERT_NE(expected.Draw(90), 1);
    // expected replays exactly the two draws the game should make, so equal states prove the game
    // made neither more draws nor fewer.
    EXPECT_EQ(g.game.random().State(), expected.State());
}

TEST(Bushes, SpreadIntoEmptyCellsOnlyWhileAllowed)
{
    Garden g({"#####", "#...#", "#.&.#", "#...#", "#####"});
    // Running 2000 idle ticks gives the bush time to spread; the logged BushSpreads sound confirms
    // that growth really took place.
    g.Tick(kNoKeys, 2000);
    int bushes = 0;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) bushes += g.code(x, y) == tcBush;
    EXPECT_GT(bushes, 1);
    EXPECT_NE(std::find(g.log.effects.begin(), g.log.effects.end(), Sound::BushSpreads), g.log.effects.end());
}

TEST(ContactTest, TouchesOnlyWhenTheBoxesShareAPixel)
{
    const struct {
        const char* name;
        int dx, dy;  // the deadly cell, relative to the hero
        int offsetX, offsetY;
        int scrollX;
        bool dies;
    } cases[] = {
        {"resting neighbour", 1, 0, 0, 0, 0, false},
        {"resting diagonal", 1, 1, 0, 0, 0, false},
        {"neighbour one pixel in", 1, 0, -1, 0, 0, true},
        {"diagonal one pixel in", 1, 1, -1, -1, 0, true},
        {"diagonal in on one axis only", 1, 1, -1, 0, 0, false},
        {"hero stepping towards it", 1, 0, 0, 0, 12, true},
        {"hero stepping away", 1, 0, 0, 0, -12, false},
        {"in his own cell", 0, 0, 0, 0, 0, true},
        {"two cells off, sliding in", 2, 0, -49, 0, 0, true},
        {"two cells off, one pixel short", 2, 0, -48, 0, 0, false},
        {"window edge", 5, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        Garden g({"........", "........", "..@.....", "........"}, {.fill = tcEmpty});
        // The braces set the code first, then OffsetY, then OffsetX. A resting neighbour at offset
        // 0 does not touch while −1 does, and two cells away −48 does not touch while −49 does,
        // which puts a cell at 48 pixels wide.
        g.cell(2 + c.dx, 2 + c.dy) = {tcToadstool, c.offsetY, c.offsetX, 0};
        // ScrollX moves the hero's box by 12 pixels, towards the toadstool or away from it.
        g.vars().ScrollX = c.scrollX;
        g.game.ContactTest();
        EXPECT_EQ(g.vars().Dying, c.dies) << c.name;
    }
}

TEST(ContactTest, WorksWithTheHeroInTheGardensCorners)
{
    const std::pair<int, int> corners[] = {{0, 0}, {31, 0}, {0, 24}, {31, 24}};
    for (const auto& [x, y] : corners) {
        Garden g({"."}, {.fill = tcEmpty});
        g.vars().HeroX = static_cast<std::uint8_t>(x);
        g.vars().HeroY = static_cast<std::uint8_t>(y);
        // The neighbour is always taken inside the garden, and an offset of 10 pixels slides it
        // towards the hero: −10 from his right, +10 from his left.
        const int nx = x == 0 ? 1 : x - 1;
        g.cell(nx, y) = {tcMonster, 0, nx > x ? -10 : 10, 0};
        g.game.ContactTest();
        EXPECT_TRUE(g.vars().Dying) << x << "," << y;
    }
}

TEST(ContactTest, AWalkIntoARestingSnapperKillsAtTheFirstStepsDrawing)
{
    Garden g({"@J"});
    // Ten idle ticks beside the resting snapper do no harm; the hero dies on the first tick of
    // walking right, once his step is drawn.
    g.Tick(kNoKeys, 10);
    EXPECT_FALSE(g.vars().Dying);
    g.Tick(kRight);
    EXPECT_TRUE(g.vars().Dying);
}

}  // namespace
}  // namespace ozzle::testing
