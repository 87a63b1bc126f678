// Records a game as it is played, into a replay that ozzle-replay plays to the
// same end: the start (level, generator, the high-score table's tenth score,
// the level file's fingerprint), every tick's input exactly as the game got
// it, the tick the high-score name came with ("named"), a checkpoint every 100
// ticks and one after the last tick, and "exit" when the game was left.
//
// Why the tenth score and the name's tick: whether the name dialog shows, and
// so when the game ends, depends on the table the game was played against;
// and the window's player types the name whenever he likes, while an older
// file can only say "right after the dialog showed".
#pragma once

#include "replay/replay_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ozzle {

struct RecordingStart {
    int level = 1;
    std::uint32_t rng = 0;  // the generator's state at the start
    std::optional<std::string> levelFileSha256;  // 64 lower-case hex digits
    std::int32_t tenthScore = kDefaultTenthScore;  // the high-score table's, at the start
};

// What a game just started with StartGame holds of the start.
RecordingStart StartOf(const Game& startedGame, std::optional<std::string> levelFileSha256);

// The script with the checkpoints a recorder would have written (every
// kCheckpointEvery ticks and after the last tick played), found by playing it
// on `levels`; checkpoints it had are replaced. For replays made without a
// recorder (ozzle-solve's).
ReplayScript WithCheckpoints(const LevelSet& levels, ReplayScript script);

class ReplayRecorder {
public:
    static constexpr std::uint64_t kCheckpointEvery = 100;
    static_assert(kCheckpointEvery >= kTicksPerCheckpoint, "a recording must stay readable");

    explicit ReplayRecorder(const RecordingStart& start);
    // Goes on from a replay taken over (ReplayPlayer::TakeOver): `game` holds
    // the state after the prefix's last tick, and its table's tenth score is
    // the one the rest is played against.
    ReplayRecorder(ReplayScript prefix, const Game& game);

    // One tick that ran (TickReport::ran): the input exactly as given to
    // Game::Tick, and the game after it.
    void Tick(const TickInput& input, const Game& gameAfter);
    // The game was left between ticks (Exit Game, or the end of a Test Level
    // game): the replay says "exit". Ticks recorded after it cancel it.
    void Left();

    std::uint64_t Ticks() const { return ticks_; }
    // The recording so far, with a checkpoint after the last tick.
    ReplayScript Script() const;
    // Its replay file text (WriteReplay).
    std::string Text(std::string_view comment = {}) const;

private:
    ReplayScript script_;
    std::uint64_t ticks_ = 0;
    std::uint64_t lastHash_ = 0;  // the grid hash after the last tick
};

}  // namespace ozzle
