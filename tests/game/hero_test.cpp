// The hero stage: which key wins, what he pushes, and what he takes.
#include "garden_fixture.h"

namespace ozzle::testing {
namespace {

// expectX and expectY give where the hero stands after one tick, starting from (2,2).
struct KeyCase {
    const char* name;
    HeldKeys keys;
    int expectX, expectY;
};

// In an open 5×5 garden, held keys are tried in the order right, left, up, down, and only the
// first one counts. So right with up gives (3,2), and up with down gives (2,1).
TEST(HeroMovement, FirstHeldKeyInTheOrderRightLeftUpDownWins)
{
    const KeyCase cases[] = {
        {"right and up", {.right = true, .up = true}, 3, 2},
        {"left and up", {.left = true, .up = true}, 1, 2},
        {"up and down", {.up = true, .down = true}, 2, 1},
        {"right and left", {.right = true, .left = true}, 3, 2},
        {"down", {.down = true}, 2, 3},
    };
    for (const KeyCase& c : cases) {
        Garden g({".....", ".....", "..@..", ".....", "....."});
        g.Tick(c.keys);
        EXPECT_EQ(g.vars().HeroX, c.expectX) << c.name;
        EXPECT_EQ(g.vars().HeroY, c.expectY) << c.name;
    }
}

TEST(HeroMovement, AStepTakesFourTicksAndTheNextKeyIsReadOnlyAtRest)
{
    Garden g({"@....."});
    g.Tick(kRight);
    EXPECT_EQ(g.vars().HeroX, 1);
    EXPECT_EQ(g.vars().ScrollX, -36);  // already one slide step along when drawn
    // Three more ticks bring ScrollX from −36 to 0 in steps of 12. The right key held meanwhile is
    // not read, so he is still at x = 1.
    g.Tick(kRight, 3);
    EXPECT_EQ(g.vars().HeroX, 1);
    EXPECT_EQ(g.vars().ScrollX, 0);
    // Only on the fifth tick, back at rest, does the held key take him to x = 2.
    g.Tick(kRight);
    EXPECT_EQ(g.vars().HeroX, 2);
}

TEST(HeroMovement, AKeyAtTheEdgeOnlyResetsIdleness)
{
    // With the fill empty, the only thing on his left is the garden's edge.
    Garden g({"@"}, {.fill = tcEmpty});
    // Five idle ticks come first, so an IdleCount of 1 shows the left key restarted the count. He
    // also does not turn, and stays hsFront.
    g.Tick(kNoKeys, 5);
    g.Tick(kLeft);
    EXPECT_EQ(g.vars().HeroX, 0);
    EXPECT_EQ(g.vars().IdleCount, 1);
    EXPECT_EQ(g.vars().HeroState, hsFront);
}

TEST(HeroMovement, ABlockedStepLeavesHimFacingTheWayHeTried)
{
    // The rock stops the step, so there is no move and no scroll, but HeroState still turns to
    // hsRight.
    Garden g({"@#"});
    g.Tick(kRight);
    EXPECT_EQ(g.vars().HeroX, 0);
    EXPECT_EQ(g.vars().ScrollX, 0);
    EXPECT_EQ(g.vars().HeroState, hsRight);
}

// rows and expectRows are the garden before and after one HeroStage call, and expectHeroX and
// expectHeroY are where he ends.
struct PushCase {
    const char* name;
    std::vector<std::string> rows;
    HeldKeys keys;
    std::vector<std::string> expectRows;
    int expectHeroX, expectHeroY;
};

// Along a row, a push goes through only when the cell just beyond the object is empty, one object
// deep. Up and down, only a crate moves; a nut or an egg just blocks him.
TEST(PushObject, PushesOnlyIntoEmptyCellsAndOnlyCratesUpAndDown)
{
    const PushCase cases[] = {
        {"nut right", {"@o.#"}, kRight, {"..o#"}, 1, 0},
        {"crate right", {"@C.#"}, kRight, {"..C#"}, 1, 0},
        {"egg right", {"@0.#"}, kRight, {"..0#"}, 1, 0},
        {"bomb right", {"@B.#"}, kRight, {"..B#"}, 1, 0},
        {"nut left", {"#.o@"}, kLeft, {"#o.."}, 2, 0},
        {"bomb left", {"#.B@"}, kLeft, {"#B.."}, 2, 0},
        {"nut against a wall", {"@o#"}, kRight, {".o#"}, 0, 0},
        {"crate against a crate", {"@CC."}, kRight, {".CC."}, 0, 0},
        {"crate up", {"#.#", "#C#", "#@#"}, kUp, {"#C#", "#.#", "#.#"}, 1, 1},
        {"crate down", {"#@#", "#C#", "#.#"}, kDown, {"#.#", "#.#", "#C#"}, 1, 1},
        {"nut not up", {"#.#", "#o#", "#@#"}, kUp, {"#.#", "#o#", "#.#"}, 1, 2},
        {"egg not down", {"#@#", "#0#", "#.#"}, kDown, {"#.#", "#0#", "#.#"}, 1, 0},
    };
    for (const PushCase& c : cases) {
        Garden g(c.rows);
        g.game.HeroStage(c.keys);  // just the stage: no gravity afterwards
        // Width and height come from each case's own rows, so the whole drawn garden is compared.
        EXPECT_EQ(g.Picture(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())), c.expectRows)
            << c.name;
        EXPECT_EQ(g.vars().HeroX, c.expectHeroX) << c.name;
        EXPECT_EQ(g.vars().HeroY, c.expectHeroY) << c.name;
    }
}

TEST(PushObject, APushedObjectSlidesFromWhereItWas)
{
    Garden g({"@o.#"});
    // The nut moves from (1,0) to (2,0) with OffsetX −48 and no vertical offset, so it is drawn at
    // its old cell and slides in.
    g.game.PushObject(0, 0, 1, 0);
    EXPECT_EQ(g.cell(2, 0).OffsetX, -48);
    EXPECT_EQ(g.cell(2, 0).OffsetY, 0);
}

TEST(PushObject, ANutPushedIntoAMonsterSquashesIt)
{
    // The nut is pushed into the monster's cell at (2,0). The monster is gone, the nut takes its
    // place, and the score rises by 20 with the squash sound, while the hero steps on and lives.
    Garden g({"@oM#"});
    g.Tick(kRight);
    EXPECT_EQ(g.Row(0, 4), "..o#");
    EXPECT_EQ(g.vars().HeroX, 1);
    EXPECT_EQ(g.vars().Score, 20);
    EXPECT_EQ(g.log.effects, std::vector<Sound>{Sound::MonsterSquashed});
    EXPECT_FALSE(g.vars().Dying);
}

TEST(PushObject, ALandingEggTakesItsCrackAlong)
{
    // The egg has just landed and is still sliding in; its crack must go with
    // it, or the empty cell it leaves would later hatch a monster.
    Garden g({"@0.#", "....", "####"});
    // The egg is set up as if landing: half way in at OffsetY −24, with the crack queued.
    g.cell(1, 0).OffsetY = -24;
    g.cell(1, 0).Pending = tcEggCracked;
    g.game.PushObject(0, 0, 1, 0);
    // After the push, the old cell's Pending is 0 and the new cell at (2,0) carries the crack.
    EXPECT_EQ(g.cell(1, 0).Pending, 0);
    EXPECT_EQ(g.cell(2, 0).Pending, tcEggCracked);
}

// glyph stands one step right of the hero. scoreGained, effects and cellAfter are what one tick
// onto it leaves.
struct PickupCase {
    const char* name;
    char glyph;
    std::int32_t scoreGained;
    std::vector<Sound> effects;
    char cellAfter;
};

TEST(Pickups, EachCodeGivesItsPointsAndSound)
{
    const PickupCase cases[] = {
        {"axe", '7', 10, {Sound::AxeTaken}, '.'},
        {"sword", '/', 10, {Sound::SwordTaken}, '.'},
        {"key", 'K', 10, {Sound::KeyTaken}, '.'},
        {"statue", 'L', 0, {Sound::StatueTaken}, '.'},
        {"apple", 'A', 1, {Sound::AppleTaken}, '.'},
        {"watering can", 'w', 10, {Sound::WateringCanTaken}, '.'},
        {"open door", 'O', 0, {Sound::IntoExit}, 'O'},
        {"hourglass", '8', 0, {Sound::HourglassTaken}, '.'},
        {"soil", ':', 0, {}, '.'},
        {"soil mound", ';', 0, {}, '.'},
        {"closed door", 'D', 0, {}, 'D'},
        {"fake rock", '?', 0, {}, '?'},
    };
    for (const PickupCase& c : cases) {
        // A second apple keeps the door closed.
        Garden g({std::string("@") + c.glyph + "#A"});
        g.Tick(kRight);
        EXPECT_EQ(g.vars().HeroX, 1) << c.name;
        // The score starts at 0, so this is the points of that one pickup: 1 for an apple and 10
        // for the tools and the key.
        EXPECT_EQ(g.vars().Score, c.scoreGained) << c.name;
        EXPECT_EQ(g.log.effects, c.effects) << c.name;
        // Row(0, 2)[1] is the cell he now stands on. The doors and the fake rock keep their glyph
        // under him.
        EXPECT_EQ(g.Row(0, 2)[1], c.cellAfter) << c.name;
    }
}

TEST(Pickups, TheAxeTurnsTreesIntoApplesThatStillHaveToBeTaken)
{
    // The two trees at (3,0) and (3,1) already count as apples left. That is why the count is 2
    // both before and after the axe turns them into apples.
    Garden g({"@7#Y", "###Y"});
    ASSERT_EQ(g.vars().ApplesLeft, 2);
    g.Tick(kRight);
    EXPECT_EQ(g.code(3, 0), tcApple);
    EXPECT_EQ(g.code(3, 1), tcApple);
    EXPECT_EQ(g.vars().ApplesLeft, 2);
    // log.scores gets one entry per tick that changed the score.
    EXPECT_EQ(g.log.scores, std::vector<std::int32_t>{10});  // +10 once, not twice
}

TEST(Pickups, TheSwordRemovesEverySnapper)
{
    // The snappers at (3,0), (0,1) and (3,1) are all out of his reach, and all three go in the
    // tick he takes the sword.
    Garden g({"@/#J", "J##J"});
    g.Tick(kRight);
    EXPECT_EQ(g.Picture(4, 2), (std::vector<std::string>{"..#.", ".##."}));
}

TEST(Pickups, AKeyIsUsedUpByAGateAndASecondKeyWaitsMeanwhile)
{
    Garden g({"@KKG.#"});
    g.Step(kRight);
    EXPECT_TRUE(g.vars().KeyHeld);
    EXPECT_EQ(g.log.keyShown, std::vector<bool>{true});
    g.Step(kRight);  // a second key while holding one stays where it is
    EXPECT_EQ(g.code(2, 0), tcKey);
    EXPECT_TRUE(g.vars().KeyHeld);
    g.Step(kRight);  // the gate: passes, uses the key, is gone
    EXPECT_EQ(g.vars().HeroX, 3);
    EXPECT_EQ(g.code(3, 0), tcEmpty);
    EXPECT_FALSE(g.vars().KeyHeld);
    // 15 is the key's 10 plus 5 for the gate; the second key added nothing.
    EXPECT_EQ(g.vars().Score, 15);
    // There are only two sounds, because the key left lying made none.
    EXPECT_EQ(g.log.effects, (std::vector<Sound>{Sound::KeyTaken, Sound::ThroughGate}));
}

TEST(Pickups, AGateBlocksWithoutAKey)
{
    Garden g({"@G."});
    g.Tick(kRight);
    EXPECT_EQ(g.vars().HeroX, 0);
    EXPECT_EQ(g.code(1, 0), tcGate);
}

TEST(Pickups, AStatueWithNineLivesVanishesSilently)
{
    Garden g({"@L"});
    // With default lives the statue plays StatueTaken. At nine lives the count does not rise, the
    // statue still vanishes, and no sound plays.
    g.vars().Lives = 9;
    g.Tick(kRight);
    EXPECT_EQ(g.vars().Lives, 9);
    EXPECT_EQ(g.code(1, 0), tcEmpty);
    EXPECT_TRUE(g.log.effects.empty());
}

TEST(Pickups, AnHourglassGivesTimeUpToTheLevelsAllowance)
{
    const struct {
        std::int32_t before, after;
    } cases[] = {{10, 40}, {290, 300}, {300, 300}};
    for (const auto& c : cases) {
        // 10 becomes 40, a gain of 30. 290 would become 320 but is held at the level's Time of
        // 300.
        Garden g({"@8"}, {.time = 300});
        g.vars().TimeLeft = c.before;
        g.Tick(kRight);
        EXPECT_EQ(g.vars().TimeLeft, c.after) << "from " << c.before;
    }
}

TEST(Pickups, TheLastAppleOpensTheDoorAtTheEndOfThatTick)
{
    Garden g({"@AD"});
    g.Tick(kRight);
    EXPECT_EQ(g.vars().ApplesLeft, 0);
    EXPECT_EQ(g.code(2, 0), tcDoorOpen);
}

TEST(Pickups, TheWateringCanStopsTheBushes)
{
    // The bush at (3,0) has the empty cell (4,0) beside it, and that cell is still empty 3000
    // ticks after the can is taken.
    Garden g({"@w#&.", "#####"});
    g.Tick(kRight);
    EXPECT_FALSE(g.vars().BushesGrow);
    g.Tick(kNoKeys, 3000);  // a bush would spread many times in this long
    EXPECT_EQ(g.code(4, 0), tcEmpty);
}

}  // namespace
}  // namespace ozzle::testing
