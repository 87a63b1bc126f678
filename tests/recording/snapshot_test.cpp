// A game restored from a snapshot plays on exactly as the game it was taken
// from: over many ticks of random keys, and over the default levels'
// solutions, which go from one level to the next.
#include "recording_fixture.h"

#include "replay/script_driver.h"

namespace ozzle::recording {
namespace {

// Plays `inputs` on from the game's state, the trace of every tick.
std::vector<std::string> PlayOn(Game& game, const std::vector<TickInput>& inputs)
{
    std::vector<std::string> trace;
    for (const TickInput& input : inputs) {
        const TickReport& report = game.Tick(input);
        trace.push_back(TraceLine(trace.size() + 1, game, report.effects));
    }
    return trace;
}

TEST(GameSnapshot, RestoredInAnotherGamePlaysOnTheSame)
{
    for (const int level : {1, 5}) {
        SCOPED_TRACE(level);
        Game game(Gardens());
        game.StartGame(level);
        RandomPlayer player(11, 300);
        std::vector<TickInput> before(700), after(2500);
        for (TickInput& input : before) input = player.Next();
        for (TickInput& input : after) input = player.Next();
        PlayOn(game, before);

        const GameSnapshot snapshot = game.Snapshot();
        const std::vector<std::string> uninterrupted = PlayOn(game, after);

        // A fresh game with other levels, another table and generator, mid-game.
        Game other(DefaultLevels());
        other.random().SetState(12345);
        other.StartGame(3);
        other.highScores().InsertHighScore("Ann", 5000);
        for (int i = 0; i < 50; ++i) other.Tick({});
        other.SetLevelSet(Gardens());
        other.Restore(snapshot);
        EXPECT_EQ(other.Snapshot(), snapshot);
        EXPECT_EQ(PlayOn(other, after), uninterrupted);
        EXPECT_EQ(other.Snapshot(), game.Snapshot());

        // And the game itself, taken back.
        game.Restore(snapshot);
        EXPECT_EQ(PlayOn(game, after), uninterrupted);
    }
}

TEST(GameSnapshot, HoldsEverythingThatChangesTheGame)
{
    // Each part of the state, changed alone, makes the snapshots differ.
    Game game(Gardens());
    game.StartGame(1);
    const GameSnapshot start = game.Snapshot();
    const struct {
        const char* name;
        void (*change)(Game&);
    } cases[] = {
        {"grid", [](Game& g) { g.grid().at(3, 3).Pending = 5; }},
        {"variables", [](Game& g) { ++g.vars().IdleCount; }},
        {"generator", [](Game& g) { g.random().Draw(10); }},
        {"high scores", [](Game& g) { g.highScores().InsertHighScore("Ann", 2000); }},
        {"tile state",
         [](Game& g) {
             g.vars().TickPhase = 2;
             g.AnimateCreatures();
             g.vars().TickPhase = 0;
         }},
        {"playing", [](Game& g) { g.LeaveGame(); }},
        {"pending name", [](Game& g) { TickInput input; input.highScoreName = "Bo"; g.Tick(input); }},
    };
    for (const auto& c : cases) {
        Game changed(Gardens());
        changed.Restore(start);
        c.change(changed);
        EXPECT_NE(changed.Snapshot(), start) << c.name;
        changed.Restore(start);
        EXPECT_EQ(changed.Snapshot(), start) << c.name;
    }
}

TEST(GameSnapshot, RestoredAlongASolutionPlaysOnTheSame)
{
    for (const int n : {1, 4, 7, 10}) {
        SCOPED_TRACE(n);
        const ParsedReplay parsed = ParseReplay(DefaultSolution(n));
        ASSERT_TRUE(parsed.script);
        const ReplayScript& script = *parsed.script;

        // The whole solution, each tick's snapshot kept every 37 ticks.
        Game game(DefaultLevels());
        ScriptDriver driver(script);
        driver.Start(game);
        std::vector<std::pair<GameSnapshot, ScriptDriver::Position>> kept;
        std::vector<std::string> trace;
        while (driver.Step(game)) {
            trace.push_back(TraceLine(driver.tick(), game, {}));
            if (driver.tick() % 37 == 0) kept.emplace_back(game.Snapshot(), driver.position());
        }
        ASSERT_GT(game.vars().LevelNo, n) << "the solution finishes its level";

        for (const auto& [snapshot, position] : kept) {
            Game restored(DefaultLevels());
            ScriptDriver again(script);
            restored.Restore(snapshot);
            again.SetPosition(position);
            while (again.Step(restored))
                ASSERT_EQ(TraceLine(again.tick(), restored, {}), trace[again.tick() - 1]) << "from " << position.tick;
            EXPECT_EQ(again.tick(), driver.tick());
        }
    }
}

}  // namespace
}  // namespace ozzle::recording
