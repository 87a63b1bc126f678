// The tick driver: the commands a TickInput carries, their place before the
// tick's rule, what the result reports, and the counters the tick wraps.
#include "garden_fixture.h"
#include "replay/trace.h"

#include <functional>

namespace ozzle::testing {
namespace {

// The whole state a trace line shows (variables, generator, grid).
std::string Snapshot(const Game& game) { return TraceLine(0, game, {}); }

TickInput Input(const HeldKeys& keys = kNoKeys)
{
    TickInput input;
    input.keys = keys;
    return input;
}

// The hero beside an open exit, and a bush that has grown into his cell in
// the last tick, after the tick's own contact test.
Garden HeroBesideTheExitInABush()
{
    Garden g({"@O"});
    g.cell(0, 0).Code = tcBush;
    return g;
}

TEST(TickInput, CommandsComeBeforeTheHeroStageSoHeCannotEscapeIntoTheExit)
{
    struct Case {
        const char* name;
        bool suicide, pause;
        bool dies;
    };
    const Case cases[] = {
        // Without a command he steps into the exit in this tick; the bush
        // touches him at the tick's own test, but nothing kills in the exit.
        {"no command", false, false, false},
        {"suicide", true, false, true},
        // The paused picture's contact test finds the bush that grew after
        // the last tick's own test.
        {"pause", false, true, true},
        {"both", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garden g = HeroBesideTheExitInABush();
        TickInput input = Input(kRight);
        input.suicide = c.suicide;
        input.paused = c.pause;
        EXPECT_TRUE(g.game.Tick(input).ran);
        EXPECT_EQ(g.vars().LevelDone, !c.dies);
        EXPECT_EQ(g.vars().Lives, c.dies ? 2 : 3);
        EXPECT_EQ(g.vars().HeroX, c.dies ? 0 : 1);
    }
}

TEST(TickInput, ThePauseContactTestKillsOnlyOnOverlap)
{
    Garden g({"@O", "&."});  // a bush below him: the boxes only meet at the edge
    TickInput input = Input();
    input.paused = true;
    g.game.Tick(input);
    EXPECT_EQ(g.vars().Lives, 3);
}

TEST(TickInput, NothingHappensWhenNoGameIsPlayed)
{
    Garden g = HeroBesideTheExitInABush();
    g.game.LeaveGame();
    const std::string before = Snapshot(g.game);
    TickInput input = Input(kRight);
    input.suicide = input.paused = true;
    input.highScoreName = "Ann";
    const TickReport& result = g.game.Tick(input);
    EXPECT_FALSE(result.ran);
    EXPECT_FALSE(g.game.Playing());
    EXPECT_EQ(Snapshot(g.game), before);
    EXPECT_TRUE(g.game.pendingHighScoreName().empty());
}

// The game's end with a score that earns a place: the tick asks for the name
// (in its result) on every tick until the name comes with a tick's input.
// Meanwhile the death counter runs on and wraps from 1000 back to 20.
TEST(TickReport, TheNameDialogIsWantedUntilTheNameComesWhileTheDeathCounterWraps)
{
    Garden g({"@#A"});
    g.vars().Lives = 1;
    g.vars().Score = 950;
    TickInput suicide = Input();
    suicide.suicide = true;
    EXPECT_FALSE(g.game.Tick(suicide).highScoreDialogWanted);

    int ticks = 1;
    while (!g.game.Tick(Input()).highScoreDialogWanted && ++ticks < 200) {}
    ASSERT_LT(ticks, 200);
    EXPECT_EQ(g.vars().DeathCount, 20);

    std::int32_t highest = 0;
    bool wrapped = false;
    for (int tick = 0; tick < 5000 && !wrapped; ++tick) {
        const std::int32_t before = g.vars().DeathCount;
        ASSERT_TRUE(g.game.Tick(Input()).highScoreDialogWanted) << "tick " << tick;
        highest = std::max(highest, g.vars().DeathCount);
        wrapped = g.vars().DeathCount < before;
        if (wrapped) {
            EXPECT_EQ(g.vars().DeathCount, 20);
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(highest, 999) << "1000 is never seen after a tick: it wraps in the same tick";
    EXPECT_TRUE(g.game.Playing());

    TickInput named = Input();
    named.highScoreName = "Ann";
    const TickReport& last = g.game.Tick(named);
    EXPECT_TRUE(last.ran);
    EXPECT_FALSE(last.highScoreDialogWanted);
    EXPECT_FALSE(g.game.Playing());
    EXPECT_EQ(g.game.highScores().Entries[1], (HighScoreEntry{"Ann", 950}));
    EXPECT_TRUE(last.gameEnded);
    EXPECT_TRUE(last.highScoresChanged);
}

// The picture a tick takes is the garden at its drawing point, though the
// tick goes on: the tick that ends the level-end display draws the level left
// behind, and builds the next one only afterwards.
TEST(TickReport, ThePictureShowsTheGardenWhereTheTickDraws)
{
    Garden g({"@O"});
    g.game.TakePictures(true);
    g.Tick(kRight);
    ASSERT_TRUE(g.vars().LevelDone);
    const TickReport& report = g.game.Tick(Input(kSpace));
    ASSERT_TRUE(report.picture);
    EXPECT_TRUE(report.levelStarted);
    EXPECT_EQ(g.vars().LevelNo, 2);
    EXPECT_EQ(report.picture->vars.LevelNo, 1);
    EXPECT_GT(report.picture->vars.DoneCount, 0) << "the level-end display";
    // He stands in level 1's exit; level 2 has him at its start, a closed door to his right.
    EXPECT_EQ(report.picture->at(kHeroWindowCell, kHeroWindowCell).Code, tcDoorOpen);
    EXPECT_EQ(DrawStateOf(g.game).at(kHeroWindowCell + 1, kHeroWindowCell).Code, tcDoorClosed);
    EXPECT_EQ(report.applesLeft, 1) << "level 2's apple";
    EXPECT_TRUE(report.gaugesChanged);

    g.game.TakePictures(false);
    EXPECT_FALSE(g.game.Tick(Input()).picture);
}

// The scan reaches three cells past the garden on each side, the border ring,
// and one cell more on the left and at the top: no grid lies there.
TEST(DrawState, TheScanOutsideTheGridIsNotDrawn)
{
    struct Case {
        const char* name;
        int heroX, heroY;
        bool firstColumnDrawn, firstRowDrawn;
    };
    const Case cases[] = {
        {"top left corner", 0, 0, false, false},
        {"left edge", 0, 12, false, true},
        {"top edge", 15, 0, true, false},
        {"bottom right corner", kMapColumns - 1, kMapRows - 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garden g({});
        g.vars().HeroX = static_cast<std::uint8_t>(c.heroX);
        g.vars().HeroY = static_cast<std::uint8_t>(c.heroY);
        const DrawState picture = DrawStateOf(g.game);
        for (int i = 0; i < kWindowCells; ++i) {
            for (int j = 0; j < kWindowCells; ++j) {
                const bool drawn = (i > 0 || c.firstColumnDrawn) && (j > 0 || c.firstRowDrawn);
                const int column = c.heroX - kHeroWindowCell + i, row = c.heroY - kHeroWindowCell + j;
                EXPECT_EQ(picture.at(i, j).Code, drawn ? g.code(column, row) : DrawState::kNotDrawn) << i << "," << j;
            }
        }
    }
}

// A replay watched at speed plays several ticks between two frames: they show
// as one, every effect in order, the later labels and picture over the earlier.
TEST(TickReport, ShownTogetherTheLaterTickWins)
{
    TickReport first;
    first.effects = {Sound::AppleTaken, Sound::NutsFall};
    first.score = 10;
    first.lives = 3;
    first.gaugesChanged = true;
    first.picture = DrawState{};
    first.picture->vars.Score = 10;
    TickReport second;
    second.effects = {Sound::HeroDies};
    second.lives = 2;
    second.picture = DrawState{};
    second.picture->vars.Score = 11;
    second.gameEnded = true;

    first.AddShown(second);
    EXPECT_EQ(first.effects, (std::vector<Sound>{Sound::AppleTaken, Sound::NutsFall, Sound::HeroDies}));
    EXPECT_EQ(first.score, 10);
    EXPECT_EQ(first.lives, 2);
    EXPECT_TRUE(first.gaugesChanged);
    ASSERT_TRUE(first.picture);
    EXPECT_EQ(first.picture->vars.Score, 11);
    EXPECT_FALSE(first.gameEnded) << "only what is shown";
}

TEST(TickCounters, TheIdleCountWrapsAbove20000)
{
    struct Case {
        std::int32_t before, after;
    };
    // Asleep between the frames of his idle animation, no new one can start
    // and the animation does not end in this tick.
    for (const Case c : {Case{19999, 20000}, Case{20000, 0}}) {
        Garden g({"@#A"});
        g.vars().HeroState = hsSleep;
        g.vars().TickPhase = 1;
        g.vars().IdleCount = c.before;
        g.game.Tick(Input());
        EXPECT_EQ(g.vars().IdleCount, c.after) << "from " << c.before;
        EXPECT_EQ(g.vars().HeroState, hsSleep);
    }
}

// Drawing the first picture of a game makes a contact test. It can never find
// anything: InitLevel leaves every offset at 0 and the hero's own cell empty,
// and StartGame sets his scroll to 0, so no deadly box comes within 47 pixels
// of his. The window therefore needs no command for it; this table of starting
// situations holds the finding.
TEST(GameStart, TheFirstPicturesContactTestChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(LevelSet&)> makeLevels;
        std::function<void(Game&)> playBefore;  // may be empty
        int level;
    };
    const auto emptyLevels = [](LevelSet& levels) {
        for (int n = 1; n <= kLevelCount; ++n) levels.Level(n).Map.cells.fill(static_cast<std::uint8_t>(tcEmpty));
    };
    // The hero's start at (x, y) with `code` on every neighbour inside the garden.
    const auto surrounded = [&](int x, int y, int code) {
        return [=](LevelSet& levels) {
            emptyLevels(levels);
            LevelMap& map = levels.Level(1).Map;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (x + dx >= 0 && x + dx < kMapColumns && y + dy >= 0 && y + dy < kMapRows)
                        map.set(x + dx, y + dy, static_cast<std::uint8_t>(code));
            map.set(x, y, tcHeroStart);
        };
    };
    const auto busy = [&](LevelSet& levels) {
        surrounded(5, 5, tcMonster)(levels);
        LevelMap& map = levels.Level(1).Map;
        map.set(5, 5, tcEmpty);
        map.set(5, 4, tcEmpty);
        for (int x = 0; x < kMapColumns; x += 3) map.set(x, 10, tcButterflyUp), map.set(x, 0, tcNut);
        map.set(8, 8, tcHeroStart);
        map.set(9, 8, tcBush);
        // Level 2 has no start cell: the hero stays where the last game had
        // him, and a monster drawn there is taken away.
        LevelMap& second = levels.Level(2).Map;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) second.set(8 + dx, 8 + dy, tcSnapper);
        second.set(8, 8, tcMonster);
    };
    const auto waitAWhile = [](Game& game) {
        game.StartGame(1);
        for (int tick = 0; tick < 30; ++tick) game.Tick(TickInput{});  // he stays at (8, 8)
    };
    const auto walkAFewSteps = [](Game& game) {
        game.StartGame(1);
        for (int tick = 0; tick < 40; ++tick) {
            TickInput input;
            input.keys = tick < 20 ? kUp : kLeft;
            game.Tick(input);
        }
        TickInput right;
        right.keys = kRight;
        game.Tick(right);  // he is mid-step, things are falling and flying
    };

    std::vector<Case> cases;
    for (int code = 0; code < kTileCodeCount; ++code)
        if (Tile(code).is.deadly)
            cases.push_back({"surrounded by a deadly code", surrounded(5, 5, code), {}, 1});
    for (const auto& [x, y] : {std::pair{0, 0}, {kMapColumns - 1, 0}, {0, kMapRows - 1}, {kMapColumns - 1, kMapRows - 1}})
        cases.push_back({"in a corner among monsters", surrounded(x, y, tcMonster), {}, 1});
    cases.push_back({"again in the middle of a game", busy, walkAFewSteps, 1});
    cases.push_back({"on a level without a start cell", busy, waitAWhile, 2});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSet levels;
        c.makeLevels(levels);
        for (int n = 1; n <= kLevelCount; ++n) levels.Level(n).Time = 100;
        Game game(levels);
        if (c.playBefore) c.playBefore(game);
        game.StartGame(c.level);
        if (c.level == 2) {  // where the last game had him, and where level 2 drew a monster
            EXPECT_EQ(game.vars().HeroX, 8);
            EXPECT_EQ(game.vars().HeroY, 8);
        }
        const std::string started = Snapshot(game);
        game.ContactTest();
        EXPECT_EQ(Snapshot(game), started);
        EXPECT_FALSE(game.vars().Dying);
    }
}

}  // namespace
}  // namespace ozzle::testing
