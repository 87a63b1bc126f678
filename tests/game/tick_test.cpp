// The tick's books: time, death and return, level completion, the game's end.
#include "garden_fixture.h"

namespace ozzle::testing {
namespace {

// A hero shut in by rock, with an apple elsewhere so the level cannot end.
const std::vector<std::string> kShutIn = {"@#A"};

// Ticks until `done` holds, at most `limit` ticks; returns the ticks taken or -1.
template <typename Done>
int TicksUntil(Garden& g, Done done, int limit = 2000, const HeldKeys& keys = kNoKeys)
{
    for (int tick = 1; tick <= limit; ++tick) {
        g.Tick(keys);
        if (done()) return tick;
    }
    return -1;
}

TEST(Time, RunsOutAfterTheAllowanceAndKillsAtTheNextTimeStep)
{
    Garden g(kShutIn, {.time = 300, .bonus = 200});
    g.Tick(kNoKeys, 4500);
    EXPECT_EQ(g.vars().TimeLeft, 0);
    EXPECT_EQ(g.vars().BonusLeft, 0);
    g.Tick(kNoKeys, 14);
    EXPECT_FALSE(g.vars().Dying);
    g.Tick();
    EXPECT_TRUE(g.vars().Dying);
}

TEST(Time, AReturnRestoresTheTimeButNotTheBonus)
{
    Garden g(kShutIn, {.time = 300, .bonus = 500});
    g.Tick(kNoKeys, 150);
    ASSERT_EQ(g.vars().BonusLeft, 490);
    g.Suicide();
    ASSERT_NE(TicksUntil(g, [&] { return !g.vars().Dying; }), -1);
    EXPECT_EQ(g.vars().TimeLeft, 300);
    EXPECT_EQ(g.vars().BonusLeft, 490) << "the clock stood still while he was dying";
}

// The window repaints the gauges only when told: every time step that moves
// the Time or the Bonus gauge must say so, and a step that moves neither must not.
TEST(Time, EveryTimeStepThatMovesAGaugeAsksForItsRepaint)
{
    struct Case {
        const char* name;
        std::int32_t time, bonus;
        std::vector<int> repaintedAt;  // the ticks, of the first 31
    };
    const Case cases[] = {
        {"both run", 300, 200, {15, 30}},
        {"only the time runs", 300, 0, {15, 30}},
        {"only the bonus runs", 0, 200, {15}},  // no time: the hero dies at the first step
        {"neither runs", 0, 0, {}},
    };
    for (const Case& c : cases) {
        Garden g(kShutIn, {.time = c.time, .bonus = c.bonus});
        std::vector<int> repaintedAt;
        for (int tick = 1; tick <= 31; ++tick) {
            const int before = g.log.gaugeRepaints;
            g.Tick();
            if (g.log.gaugeRepaints != before) repaintedAt.push_back(tick);
        }
        EXPECT_EQ(repaintedAt, c.repaintedAt) << c.name;
    }
}

TEST(Death, TheHeroReturnsToTheStartCellWhichIsEmptiedWithWhatWaitedThere)
{
    Garden g({"@...A"});
    g.Step(kRight);
    g.Step(kRight);
    g.Suicide();
    g.Tick();
    EXPECT_EQ(g.vars().HeroState, hsVanish);
    EXPECT_EQ(g.vars().Lives, 2);
    EXPECT_EQ(g.log.effects, std::vector<Sound>{Sound::HeroDies});
    ASSERT_NE(TicksUntil(g, [&] { return g.vars().DeathCount == 5; }), -1);
    g.Tick(kNoKeys, 2);
    ASSERT_EQ(g.vars().DeathCount, 5);
    // An egg lands in the start cell just before he comes back and waits to crack.
    g.cell(0, 0) = {tcEgg, -48, 0, tcEggCracked};
    ASSERT_NE(TicksUntil(g, [&] { return g.vars().HeroX == 0; }), -1);
    EXPECT_FALSE(g.vars().Dying);
    EXPECT_EQ(g.vars().DeathCount, 0);
    EXPECT_EQ(g.cell(0, 0).Code, tcEmpty);
    EXPECT_EQ(g.cell(0, 0).Pending, 0);
    g.Tick(kNoKeys, 20);
    EXPECT_EQ(g.code(0, 0), tcEmpty) << "nothing hatches in the start cell later";
}

TEST(Death, WithTheLastLifeTheGameEnds)
{
    Garden g(kShutIn);
    g.vars().Lives = 1;
    g.Suicide();
    EXPECT_NE(TicksUntil(g, [&] { return !g.game.Playing(); }), -1);
    EXPECT_EQ(g.vars().Lives, 0);
    EXPECT_EQ(g.log.gameEnds, 1);
    EXPECT_EQ(g.log.dialogRequests, 0);
    EXPECT_EQ(g.game.highScores(), HighScoreTable::Default());
}

TEST(Death, SuicideDoesNothingOutsideAGame)
{
    Garden g(kShutIn);
    g.game.LeaveGame();
    g.Suicide();
    g.Tick();
    EXPECT_FALSE(g.vars().Dying);
}

TEST(GameEnd, AScoreThatBeatsTheTenthWaitsForANameThenEntersIt)
{
    Garden g(kShutIn);
    g.vars().Lives = 1;
    g.vars().Score = 950;
    g.Suicide();
    ASSERT_NE(TicksUntil(g, [&] { return g.log.dialogRequests > 0; }), -1);
    g.Tick(kNoKeys, 30);  // the game goes on behind the dialog, asking every tick
    EXPECT_TRUE(g.game.Playing());
    EXPECT_EQ(g.log.dialogRequests, 31);
    g.ConfirmName("");
    const std::int32_t phaseBefore = g.vars().TickPhase;
    g.Tick();
    EXPECT_FALSE(g.game.Playing());
    EXPECT_EQ(g.game.highScores().Entries[1], (HighScoreEntry{"Shy One", 950}));
    EXPECT_EQ(g.game.highScores().Entries[9].HiScore, 200);
    EXPECT_TRUE(g.game.pendingHighScoreName().empty());
    // Leaving for the title does not cut the tick short.
    EXPECT_EQ(g.vars().TickPhase, (phaseBefore + 1) % 4);
}

TEST(GameEnd, AScoreEqualToTheTenthEntersNothing)
{
    Garden g(kShutIn);
    g.vars().Lives = 1;
    g.vars().Score = 100;
    g.Suicide();
    ASSERT_NE(TicksUntil(g, [&] { return !g.game.Playing(); }), -1);
    EXPECT_EQ(g.log.dialogRequests, 0);
    EXPECT_EQ(g.game.highScores(), HighScoreTable::Default());
}

TEST(LevelEnd, TheHeroInTheExitFinishesAfterTheDisplayOrAtOnceWithSpace)
{
    for (const bool space : {false, true}) {
        Garden g({"@O"}, {.bonus = 80});
        g.Tick(kRight);
        ASSERT_TRUE(g.vars().LevelDone);
        const std::int32_t score = g.vars().Score;
        const int ticks = TicksUntil(g, [&] { return g.vars().LevelNo == 2; }, 400, space ? kSpace : kNoKeys);
        if (space)
            EXPECT_EQ(ticks, 1);
        else
            EXPECT_GT(ticks, 190);  // DoneCount reaches 50 after about 196 ticks
        EXPECT_EQ(g.vars().Score, score + 80) << "the whole bonus: time stops in the exit";
        EXPECT_FALSE(g.vars().LevelDone);
        EXPECT_EQ(g.vars().Lives, 3);
    }
}

TEST(LevelEnd, NothingKillsTheHeroOnceHeIsInTheExit)
{
    Garden g({"@OM"});
    g.Tick(kRight);  // into the exit, beside a monster
    g.Tick(kNoKeys, 10);
    EXPECT_FALSE(g.vars().Dying);
    EXPECT_EQ(g.vars().Lives, 3);
}

TEST(LevelEnd, AfterLevelJTheGameEnds)
{
    for (const std::int32_t bonus : {0, 500}) {
        Garden g(kShutIn, {.bonus = bonus});
        g.levels.Level(10).Map = *MapFromRows({"@O"}, tcRock);
        g.game.StartGame(10);
        g.Tick(kRight);
        g.Tick(kSpace);
        EXPECT_EQ(g.vars().LevelNo, 11);
        g.Tick();
        if (bonus == 0) {
            EXPECT_FALSE(g.game.Playing());
        } else {
            EXPECT_TRUE(g.game.Playing()) << "500 earns a place: the name first";
            EXPECT_EQ(g.log.dialogRequests, 1);
        }
    }
}

TEST(HeroAnimation, ReadsPastTheEndOfTheTableGiveNoEndMarker)
{
    // Asleep at frame 5, he walks into the exit: the dissolve starts at frame
    // 5 and runs beyond the table, where every read is 0, so it never ends.
    Garden g({"@O"});
    g.vars().HeroState = hsSleep;
    g.vars().AnimFrame = 5;
    g.vars().TickPhase = 0;
    g.Tick(kRight);
    ASSERT_EQ(g.vars().HeroState, hsVanish);
    g.Tick(kNoKeys, 40);
    EXPECT_EQ(g.vars().HeroState, hsVanish);
    EXPECT_GT(g.vars().AnimFrame, 7);
}

TEST(HeroAnimation, IdleAnimationsStartAfterAWhileAndAnArrowKeyEndsThem)
{
    Garden g(kShutIn);
    const int ticks = TicksUntil(g, [&] { return g.vars().HeroState >= hsBlink; }, 5000);
    ASSERT_GT(ticks, 150);
    g.Tick(kRight);  // blocked by rock, but the walking picture takes over
    EXPECT_EQ(g.vars().HeroState, hsRight);
}

TEST(LevelStart, CountsApplesAndTreesAndPicksTheLastStartCell)
{
    Garden g({"@A.@", "Y..."});
    EXPECT_EQ(g.vars().ApplesLeft, 2);
    EXPECT_EQ(g.vars().HeroX, 3);
    EXPECT_EQ(g.code(0, 0), tcHeroStart);
    EXPECT_EQ(g.code(3, 0), tcEmpty);
    EXPECT_EQ(g.code(-3, -3), tcBorder);
    EXPECT_EQ(g.code(34, 27), tcBorder);
    EXPECT_EQ(g.code(35, 10), 0) << "beyond the ring nothing is written";
}

TEST(ApplesText, ShowsLotsAboveTwenty)
{
    EXPECT_EQ(ApplesText(20), "20");
    EXPECT_EQ(ApplesText(21), "Lots!");
    EXPECT_EQ(ApplesText(0), "0");
}

TEST(HighScores, InsertionKeepsOrderAndPutsTiesBelow)
{
    HighScoreTable table = HighScoreTable::Default();
    table.InsertHighScore("Ann", 950);
    EXPECT_EQ(table.Entries[1], (HighScoreEntry{"Ann", 950}));
    EXPECT_EQ(table.Entries[2].HiScore, 900);
    EXPECT_EQ(table.TenthScore(), 200);
    table.InsertHighScore("Bob", 900);
    EXPECT_EQ(table.Entries[2].HiName, "Ozzle");
    EXPECT_EQ(table.Entries[3], (HighScoreEntry{"Bob", 900}));
}

}  // namespace
}  // namespace ozzle::testing
