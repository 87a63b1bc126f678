/*
 * Loads the shared level sets and the default solutions once each, builds the apple-row levels,
 * and drives a game the window's way. RandomPlayer supplies the input, WindowGame ticks the game,
 * records each tick that ran and keeps its trace, and Replay runs a recording through the replay
 * runner, collecting its trace for comparison.
 */
#include "recording_fixture.h"

#include "solutions/solutions_file.h"
#include "world/level_file.h"
#include "world/level_source.h"
#include "world/level_store.h"

#include <stdexcept>

namespace ozzle::recording {

const LevelSet& Gardens()
{
    // The lambda runs on the first call only; if it throws, the static stays uninitialised and the
    // next call tries again.
    static const LevelSet gardens = [] {
        const ParsedSource parsed = ReadLevelSourceFile(OZZLE_GARDENS_SOURCE);
        if (!parsed.fields) throw std::runtime_error("cannot read " OZZLE_GARDENS_SOURCE ": " + parsed.error.what);
        return InterpretFields(*parsed.fields);
    }();
    return gardens;
}

const LevelSet& DefaultLevels()
{
    static const LevelSet levels = [] {
        LevelStore store;
        if (!store.LoadLevels(OZZLE_DEFAULT_PBL).Succeeded()) throw std::runtime_error("cannot load " OZZLE_DEFAULT_PBL);
        return store.Levels;
    }();
    return levels;
}

std::string DefaultSolution(int n)
{
    static const LevelSolutions solutions = [] {
        const SolutionsFileRead read = ReadSolutionsFile(OZZLE_DEFAULT_SOLUTIONS);
        if (!read.exists || !read.parsed.problems.empty())
            throw std::runtime_error("cannot read " OZZLE_DEFAULT_SOLUTIONS);
        return read.parsed.solutions;
    }();
    // value() throws when level n has no solution in the file.
    return solutions.Level(n).value().replay;
}

LevelSet ApplesInARow()
{
    LevelSet levels;
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelRecord& level = levels.Level(n);
        // The hero is in column 0 with four apples to its right, so holding right for 20 ticks
        // takes them all.
        level.Map = MapFromRows({"@AAAA"}, tcEmpty).value();
        level.Time = 300;
        level.Bonus = 100;
    }
    return levels;
}

TickInput RandomPlayer::Next()
{
    // A new hold is drawn once the last one runs out. Picks 0–7 hold one arrow (pick % 4, so 5
    // holds left), pick 7 adds space, and 8 or 9 hold nothing. The hold lasts 1 to 12 ticks.
    if (left_ == 0) {
        const auto pick = std::uniform_int_distribution<int>(0, 9)(random_);
        held_ = {};
        if (pick < 8) {
            bool HeldKeys::*const arrows[] = {&HeldKeys::right, &HeldKeys::left, &HeldKeys::up, &HeldKeys::down};
            held_.*arrows[pick % 4] = true;
            if (pick == 7) held_.space = true;
        }
        left_ = std::uniform_int_distribution<int>(1, 12)(random_);
    }
    --left_;
    TickInput input;
    input.keys = held_;
    input.paused = std::uniform_int_distribution<int>(0, 199)(random_) == 0;
    input.suicide = std::uniform_int_distribution<int>(0, suicideOneIn_ - 1)(random_) == 0;
    return input;
}

WindowGame::WindowGame(const LevelSet& levels, int level, std::uint32_t rng, const HighScoreTable& table)
    : game(levels), recorder([&] {
          game.highScores() = table;
          game.random().SetState(rng);
          game.StartGame(level);
          return StartOf(game, std::nullopt);
      }())
{
    // Line t=0 comes before any tick, so trace[t] lines up with the runner's line t.
    trace.push_back(TraceLine(0, game, {}));
}

WindowGame::WindowGame(const LevelSet& levels, const GameSnapshot& snapshot, ReplayScript prefix, std::uint64_t ticksSoFar,
                       const HighScoreTable& table)
    : game(levels), recorder([&] {
          game.Restore(snapshot);
          game.highScores() = table;
          return ReplayRecorder(std::move(prefix), game);
      }()),
      ticks(ticksSoFar)
{
}

const TickReport& WindowGame::Tick(const TickInput& input)
{
    const TickReport& report = game.Tick(input);
    // Ticks that did not run are neither recorded nor traced, so ticks counts only those that ran.
    if (!report.ran) return report;
    recorder.Tick(input, game);
    trace.push_back(TraceLine(++ticks, game, report.effects));
    return report;
}

void WindowGame::Leave()
{
    game.LeaveGame();
    recorder.Left();
}

Replayed Replay(const LevelSet& levels, const ReplayScript& script)
{
    Replayed replayed;
    replayed.outcome = RunReplay(levels, script, [&](const std::string& line) { replayed.trace.push_back(line); });
    return replayed;
}

Replayed Replay(const LevelSet& levels, const std::string& replayText)
{
    const ParsedReplay parsed = ParseReplay(replayText);
    // A text that does not parse fails the test and yields an empty Replayed.
    EXPECT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.what << "\n" << replayText;
    if (!parsed.script) return {};
    return Replay(levels, *parsed.script);
}

}  // namespace ozzle::recording
