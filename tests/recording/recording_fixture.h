// What the recording tests share: level sets, a player pressing keys at
// random, and a game driven the way the window drives it, recorded as it goes
// and traced line by line as ozzle-replay would trace it.
#pragma once

#include "replay/replay_recorder.h"
#include "replay/replay_runner.h"
#include "replay/trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ozzle::recording {

// The golden replays' gardens (tests/replays/gardens.txt): A busy everywhere
// with the hero shut in rock, D the same with time for a long game.
const LevelSet& Gardens();
// The default levels, and the solution (a replay text) of level n.
const LevelSet& DefaultLevels();
std::string DefaultSolution(int n);

// A row of apples and nothing else: a score of a few points, for the name dialog.
LevelSet ApplesInARow();

// Keys held for a few ticks at a time, at random from a fixed seed; now and
// then a pause or the Suicide command.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed, int suicideOneIn = 400) : random_(seed), suicideOneIn_(suicideOneIn) {}
    TickInput Next();

private:
    std::mt19937 random_;
    int suicideOneIn_;
    HeldKeys held_;
    int left_ = 0;  // ticks the keys are held for yet
};

// A game as the window plays it: StartGame, then Tick with the input of each
// timer tick, recorded by a ReplayRecorder; the trace lines ozzle-replay
// would print for it are kept.
class WindowGame {
public:
    WindowGame(const LevelSet& levels, int level, std::uint32_t rng = 0,
               const HighScoreTable& table = HighScoreTable::Default());
    // Goes on from a replay taken over at `snapshot`; the window keeps its own table.
    WindowGame(const LevelSet& levels, const GameSnapshot& snapshot, ReplayScript prefix, std::uint64_t ticks,
               const HighScoreTable& table = HighScoreTable::Default());

    const TickReport& Tick(const TickInput& input);
    // Exit Game (or the end of a Test Level game): the window leaves between ticks.
    void Leave();

    Game game;
    ReplayRecorder recorder;
    std::uint64_t ticks = 0;
    std::vector<std::string> trace;  // t=0 … t=ticks
};

// ozzle-replay's trace lines and outcome for a replay text.
struct Replayed {
    std::vector<std::string> trace;
    ReplayOutcome outcome;
};
Replayed Replay(const LevelSet& levels, const std::string& replayText);
Replayed Replay(const LevelSet& levels, const ReplayScript& script);

}  // namespace ozzle::recording
