// Watching a replay: plays a script tick by tick (each tick's report is its
// game's, game().report()), jumps to any tick, and hands the game over to the
// player.
//
// The whole script is played once, silently, when the player is made: that
// pass keeps a snapshot of the game every SnapshotEvery() ticks and learns the
// length of the replay (TotalTicks), the ticks at which each level began
// (LevelStarts) and the first checkpoint that does not match (Diverged). A
// seek restores the snapshot at or before the tick and plays on from it
// without pictures, so it never plays more than SnapshotEvery() ticks.
//
// A replay is watched up to kMaxTicks ticks: a file can ask for far more (a
// game waiting for a name waits for ever), and the first pass must end. Very
// long replays keep their snapshots further apart, at most about a thousand.
//
// The game inside plays with the replay's own high-score table (made from the
// script's tenth score, HighScoresFor): never keep that table as the player's.
#pragma once

#include "replay/replay_file.h"
#include "replay/script_driver.h"
#include "replay/trace.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace ozzle {

// The first pass as another thread sees it: how far it has come, and a
// request to stop it (the player is then unfinished and must be dropped).
struct PassProgress {
    std::atomic<std::uint64_t> ticks{0};
    std::atomic<bool> stop{false};
};

// The level `level` began after `tick` ticks (the first at tick 0).
struct LevelStart {
    std::uint64_t tick = 0;
    int level = 0;

    bool operator==(const LevelStart&) const = default;
};

class ReplayPlayer {
public:
    static constexpr std::uint64_t kSnapshotEvery = 256;  // at the least
    // About 15 hours at the default speed; the first pass takes about 2 s.
    static constexpr std::uint64_t kMaxTicks = 1000000;

    // `levels` must outlive the player. Stands at tick 0, the game just
    // started, afterwards. A smaller `maxTicks` is for tests. `progress`, when
    // given, hears how far the first pass has come and may stop it (a pass
    // made on a thread of its own; nothing else in the player is shared).
    ReplayPlayer(const LevelSet& levels, ReplayScript script, std::uint64_t maxTicks = kMaxTicks,
                 PassProgress* progress = nullptr);
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Whether the ticks Step plays take their pictures (Game::TakePictures).
    void TakePictures(bool on);

    // Plays one tick; what it produced is game().report(). False at the end
    // (nothing done).
    bool Step();
    // Goes to the state after `tick` ticks (at most TotalTicks()). The ticks
    // played to get there take no pictures, and their reports are gone: what
    // to show afterwards is ReportOfEverything(game()).
    void Seek(std::uint64_t tick);

    std::uint64_t CurrentTick() const { return driver_.tick(); }
    // The ticks the replay plays: all of the script's, or fewer when the game
    // ends before the script does, at most kMaxTicks.
    std::uint64_t TotalTicks() const { return totalTicks_; }
    // The script went on past the most ticks watched with the game still played.
    bool Cut() const { return cut_; }
    std::uint64_t SnapshotEvery() const { return snapshotEvery_; }
    bool AtEnd() const { return CurrentTick() == totalTicks_; }
    const std::vector<LevelStart>& LevelStarts() const { return levelStarts_; }
    // The first checkpoint whose grid the game does not reproduce.
    const std::optional<Divergence>& Diverged() const { return diverged_; }

    // The game as it stands at CurrentTick().
    const Game& game() const { return game_; }
    const ReplayScript& script() const { return script_; }

    // The script up to CurrentTick(), to go on with new input through
    // ReplayRecorder(prefix, game): its checkpoints up to there, the name and
    // the tick it came with only if it came by then ("named" 0 otherwise).
    ReplayScript TakeOver() const;

private:
    struct Keyframe {
        GameSnapshot game;
        ScriptDriver::Position at;
    };
    void Restore(const Keyframe& keyframe);
    void PlayThrough(PassProgress* progress);

    ReplayScript script_;
    Game game_;
    bool takePictures_ = false;
    ScriptDriver driver_;
    std::uint64_t maxTicks_;
    std::uint64_t snapshotEvery_;
    std::vector<Keyframe> keyframes_;  // keyframes_[k] is the state after k * snapshotEvery_ ticks
    std::uint64_t totalTicks_ = 0;
    bool cut_ = false;
    std::vector<LevelStart> levelStarts_;
    std::optional<Divergence> diverged_;
    std::uint64_t nameGivenAt_ = 0;  // 0: the name never came
};

}  // namespace ozzle
