/*
 * Keeps a practice game's current level rewindable. Each tick goes to the recorder, its input is
 * packed into one byte, and any high-score name is kept by tick. A snapshot is taken every every_
 * ticks counted from the level's start. StateAt restores the nearest earlier snapshot into
 * scratch_ and replays the packed inputs on it. RewindTo then cuts the recorder, inputs, snapshots
 * and names back to that tick so all four agree again. Reaching a new level drops everything kept
 * for the old one.
 */
#include "replay/rewinder.h"

#include <algorithm>

namespace ozzle {
namespace {

// One tick's keys and commands in a byte: a practice game can be long, and
// its inputs are kept for as long as its level lasts.
enum InputBit : std::uint8_t {
    // Each flag has its own bit, so the seven fit a byte. Packed and Unpacked must agree on these
    // values.
    kRight = 1, kLeft = 2, kUp = 4, kDown = 8, kSpace = 16, kSuicide = 32, kPaused = 64,
};

std::uint8_t Packed(const TickInput& input)
{
    const HeldKeys& k = input.keys;
    return static_cast<std::uint8_t>((k.right ? kRight : 0) | (k.left ? kLeft : 0) | (k.up ? kUp : 0) |
                                     (k.down ? kDown : 0) | (k.space ? kSpace : 0) | (input.suicide ? kSuicide : 0) |
                                     (input.paused ? kPaused : 0));
}

// The reverse of Packed. highScoreName is not in the byte, so StateAt adds it back from names_.
TickInput Unpacked(std::uint8_t bits)
{
    TickInput input;
    input.keys = {(bits & kRight) != 0, (bits & kLeft) != 0, (bits & kUp) != 0, (bits & kDown) != 0,
                  (bits & kSpace) != 0};
    input.suicide = (bits & kSuicide) != 0;
    input.paused = (bits & kPaused) != 0;
    return input;
}

}  // namespace

Rewinder::Rewinder(const LevelSet& levels, const Game& started, std::optional<std::string> levelFileSha256)
    : scratch_(levels), recorder_(StartOf(started, std::move(levelFileSha256)))
{
    NewLevel(started);
}

void Rewinder::NewLevel(const Game& game)
{
    level_ = game.vars().LevelNo;
    // snapshots_[0] is the state after exactly levelStart_ ticks, and every_ returns to its least
    // spacing.
    levelStart_ = recorder_.Ticks();
    every_ = kSnapshotEvery;
    snapshots_.assign(1, game.Snapshot());
    inputs_.clear();
    names_.clear();
}

void Rewinder::Tick(const TickInput& input, const Game& after)
{
    recorder_.Tick(input, after);
    // The last level's end (level 11) is no level to go back to the start of.
    if (after.vars().LevelNo != level_ && after.vars().LevelNo <= kLevelCount) {
        NewLevel(after);
        return;
    }
    inputs_.push_back(Packed(input));
    if (input.highScoreName) names_[Ticks()] = *input.highScoreName;
    // Example: with every_ 64 and levelStart_ 100, snapshots come after ticks 164, 228 and so on,
    // so snapshots_[k] sits at levelStart_ + k * every_.
    if ((Ticks() - levelStart_) % every_ != 0) return;
    snapshots_.push_back(after.Snapshot());
    if (snapshots_.size() <= kMostSnapshots) return;
    // Every other one goes: twice as far apart from now on.
    for (std::size_t k = 1; 2 * k < snapshots_.size(); ++k) snapshots_[k] = std::move(snapshots_[2 * k]);
    // Example: 513 snapshots keep indices 0, 2 … 512 as 257 entries. Once every_ doubles,
    // snapshots_[k] still sits at levelStart_ + k * every_.
    snapshots_.resize((snapshots_.size() + 1) / 2);
    every_ *= 2;
}

std::uint64_t Rewinder::Hold(std::uint64_t tick) const { return std::clamp(tick, levelStart_, Ticks()); }

GameSnapshot Rewinder::StateAt(std::uint64_t tick)
{
    tick = Hold(tick);
    // The last snapshot at or before tick. Example: levelStart_ 100, every_ 64 and tick 230 give
    // 130 / 64 = 2, the snapshot after 228 ticks, so two ticks are replayed.
    const std::size_t nearest = static_cast<std::size_t>((tick - levelStart_) / every_);
    scratch_.Restore(snapshots_[nearest]);
    for (std::uint64_t played = levelStart_ + nearest * every_; played < tick; ++played) {
        TickInput input = Unpacked(inputs_[static_cast<std::size_t>(played - levelStart_)]);
        // names_ is keyed by the tick count after the naming tick, hence played + 1.
        if (const auto name = names_.find(played + 1); name != names_.end()) input.highScoreName = name->second;
        scratch_.Tick(input);
    }
    return scratch_.Snapshot();
}

GameSnapshot Rewinder::RewindTo(std::uint64_t tick)
{
    tick = Hold(tick);
    GameSnapshot state = StateAt(tick);
    // StateAt runs first so that scratch_ holds the state at tick when the recorder is cut there.
    recorder_.CutAt(tick, scratch_);
    inputs_.resize(static_cast<std::size_t>(tick - levelStart_));
    // Snapshots after tick are dropped; the one at or before it stays, so snapshots_ is never
    // emptied.
    snapshots_.resize(static_cast<std::size_t>((tick - levelStart_) / every_) + 1);
    // Names given up to and including tick are kept.
    names_.erase(names_.upper_bound(tick), names_.end());
    return state;
}

}  // namespace ozzle
