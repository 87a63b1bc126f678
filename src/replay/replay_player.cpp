/*
 * Plays the script once, silently, when built, and keeps keyframes (a game snapshot with the
 * driver's position), the level starts and the first divergence; then it rewinds to tick 0. Step
 * plays on within the length that pass found. Seek restores the keyframe at or before the target
 * and steps forward without pictures. TakeOver cuts the script at the current tick for a recorder
 * to go on from. The game and the driver are always restored together, so the script's input stays
 * lined up with the game state it belongs to.
 */
#include "replay/replay_player.h"

#include <algorithm>

namespace ozzle {

namespace {

// Caps the keyframe count: snapshotEvery_ widens so that the first pass keeps about this many at
// most.
constexpr std::uint64_t kMostSnapshots = 1024;
// How often the first pass says how far it has come and looks for a stop.
constexpr std::uint64_t kProgressEvery = 4096;

}  // namespace

// snapshotEvery_ is the larger of kSnapshotEvery and the ticks watched / kMostSnapshots + 1. For
// example, 1,000,000 ticks give 977, about 1024 keyframes, while a 10,000-tick script keeps 256.
// script_ is declared before driver_, so it is already moved in when the driver is built from it.
ReplayPlayer::ReplayPlayer(const LevelSet& levels, ReplayScript script, std::uint64_t maxTicks,
                           PassProgress* progress)
    : script_(std::move(script)),
      game_(levels),
      driver_(script_),
      maxTicks_(maxTicks),
      snapshotEvery_(std::max(kSnapshotEvery, std::min(TickCount(script_), maxTicks) / kMostSnapshots + 1))
{
    PlayThrough(progress);
}

void ReplayPlayer::TakePictures(bool on)
{
    takePictures_ = on;
    game_.TakePictures(on);
}

// The silent first pass: snapshots, the length, the level starts, the divergence.
void ReplayPlayer::PlayThrough(PassProgress* progress)
{
    driver_.Start(game_);
    driver_.LeaveWhereTheScriptSays(game_);
    // Keyframe 0 is the state before any tick, so Seek always finds a keyframe at or below tick 0.
    keyframes_.push_back({game_.Snapshot(), driver_.position()});
    levelStarts_.push_back({0, game_.vars().LevelNo});
    while (driver_.tick() < maxTicks_ && driver_.Step(game_)) {
        driver_.LeaveWhereTheScriptSays(game_);
        const std::uint64_t tick = driver_.tick();
        // Only the first divergence is kept, but CompareCheckpoint runs every tick so the driver
        // moves past each checkpoint.
        if (auto divergence = driver_.CompareCheckpoint(game_); divergence && !diverged_) diverged_ = divergence;
        if (game_.report().levelStarted) levelStarts_.push_back({tick, game_.vars().LevelNo});
        // Keyframes are taken only at multiples of snapshotEvery_, which keeps keyframes_[k] at
        // tick k * snapshotEvery_, the index Seek computes.
        if (tick % snapshotEvery_ == 0) keyframes_.push_back({game_.Snapshot(), driver_.position()});
        if (progress && tick % kProgressEvery == 0) {
            progress->ticks.store(tick, std::memory_order_relaxed);
            if (progress->stop.load(std::memory_order_relaxed)) break;
        }
    }
    totalTicks_ = driver_.tick();
    // The replay is cut only when the limit stopped a game still being played with script ticks
    // left; a game that ended on its own is not cut.
    cut_ = totalTicks_ == maxTicks_ && game_.Playing() && totalTicks_ < TickCount(script_);
    // A cut pass skips this check, since every checkpoint past maxTicks_ would otherwise count as
    // unreached.
    if (!diverged_ && !cut_) diverged_ = driver_.UnreachedCheckpoint(game_);
    nameGivenAt_ = driver_.nameGivenAt();
    Restore(keyframes_.front());
}

void ReplayPlayer::Restore(const Keyframe& keyframe)
{
    game_.Restore(keyframe.game);
    driver_.SetPosition(keyframe.at);
}

bool ReplayPlayer::Step()
{
    // totalTicks_ bounds stepping, so after a cut pass Step stops where the first pass did.
    if (CurrentTick() >= totalTicks_ || !driver_.Step(game_)) return false;
    driver_.LeaveWhereTheScriptSays(game_);
    driver_.CompareCheckpoint(game_);  // only moves past it: the first pass has judged it
    return true;
}

void ReplayPlayer::Seek(std::uint64_t tick)
{
    tick = std::min(tick, totalTicks_);
    const std::size_t nearest = static_cast<std::size_t>(tick / snapshotEvery_);
    // Restores only when the target is behind the current tick or past the next keyframe. With
    // snapshotEvery_ 256, going from tick 300 to 700 gives nearest 2 (tick 512); 300 < 512, so
    // keyframe 2 is restored and 188 ticks are played. Going from 300 to 400 just plays 100 ticks.
    if (CurrentTick() > tick || CurrentTick() < nearest * snapshotEvery_) Restore(keyframes_[nearest]);
    game_.TakePictures(false);
    while (CurrentTick() < tick && Step()) {
    }
    // Puts back the setting TakePictures last asked for.
    game_.TakePictures(takePictures_);
}

ReplayScript ReplayPlayer::TakeOver() const
{
    // Trims the runs to the first upTo ticks. For example, runs 40 R and 30 L with upTo 50 become
    // 40 R and 10 L, and runs past that point are dropped.
    ReplayScript prefix = script_;
    const std::uint64_t upTo = CurrentTick();
    prefix.runs.clear();
    std::uint64_t ticks = 0;
    for (const TickRun& run : script_.runs) {
        if (ticks == upTo) break;
        TickRun part = run;
        part.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(run.count, upTo - ticks));
        ticks += part.count;
        if (part.count > 0) prefix.runs.push_back(part);
    }
    std::erase_if(prefix.checkpoints, [upTo](const Checkpoint& c) { return c.tick > upTo; });
    // The name is kept only if it came by the take-over tick; otherwise "named 0" makes the replay
    // give no name.
    if (nameGivenAt_ != 0 && nameGivenAt_ <= upTo) {
        prefix.nameTick = nameGivenAt_;
    } else {
        prefix.nameTick = 0;
        prefix.name.clear();
    }
    prefix.exited = false;
    return prefix;
}

}  // namespace ozzle
