/*
 * Plays a replay in step with the window's timer. It steps the player and copies its state into
 * the window's game after each batch, so the window shows the replay as a game. The window's game
 * is restored on destruction unless the player took over. Playing never goes past stop_, which is
 * the end or the first divergent checkpoint, whichever comes first, and every move emits changed.
 */
#include "app/replays/replay_watch.h"

#include <algorithm>
#include <utility>

namespace ozzle {

namespace {
// Speed is counted in quarter ticks, so one replay tick costs four.
constexpr int kQuartersPerTick = 4;
}  // namespace

ReplayWatch::ReplayWatch(const LevelSet& levels, ReplayScript script, Game& live)
    : ReplayWatch(std::make_unique<ReplayPlayer>(levels, std::move(script)), live)
{
}

ReplayWatch::ReplayWatch(std::unique_ptr<ReplayPlayer> player, Game& live)
    : player_(std::move(player)), live_(live), before_(live.Snapshot())
{
    const std::optional<Divergence>& diverged = player_->Diverged();
    // A divergence beyond the end is clamped, so stop_ never exceeds TotalTicks.
    stop_ = diverged ? std::min(diverged->tick, player_->TotalTicks()) : player_->TotalTicks();
    player_->TakePictures(true);
}

ReplayWatch::~ReplayWatch()
{
    if (!takenOver_) live_.Restore(before_);
}

ReplayScript ReplayWatch::TakeOver()
{
    takenOver_ = true;
    return player_->TakeOver();
}

void ReplayWatch::Mirror()
{
    GameSnapshot state = player_->game().Snapshot();
    state.highScores = live_.highScores();
    live_.Restore(state);
}

TickReport ReplayWatch::TakeShown()
{
    return std::exchange(shown_, {});
}

void ReplayWatch::Played()
{
    shown_.AddShown(player_->game().report());
}

void ReplayWatch::TimerTick()
{
    if (!playing_) return;
    // Quarters accumulate across timer ticks. At speed 1, owed_ reaches 4 on the fourth timer tick
    // and one replay tick plays; at speed 64, sixteen replay ticks play in one timer tick.
    owed_ += quarters_;
    while (owed_ >= kQuartersPerTick && playing_) {
        owed_ -= kQuartersPerTick;
        // A failed Step ends this batch, and it reaches Stopped only if the stop tick was reached.
        if (CurrentTick() >= stop_ || !player_->Step()) break;
        Played();
    }
    // The state is mirrored once per batch, not once per replayed tick.
    Mirror();
    if (CurrentTick() >= stop_) Stopped();
    emit changed();
}

// At the end, or at the checkpoint that did not match: the replay waits there.
void ReplayWatch::Stopped()
{
    playing_ = false;
    owed_ = 0;
    // Only a diverged replay standing on its stop tick reports the divergence.
    if (player_->Diverged() && CurrentTick() == stop_) emit diverged(stop_);
}

void ReplayWatch::TogglePlay()
{
    SetPlaying(!playing_);
}

void ReplayWatch::SetPlaying(bool playing)
{
    // At the end, Play starts again from the beginning.
    if (playing && CurrentTick() >= stop_) Seek(0);
    playing_ = playing;
    owed_ = 0;
    emit changed();
}

void ReplayWatch::StepOne()
{
    if (playing_ || CurrentTick() >= stop_) return;
    if (player_->Step()) Played();
    Mirror();
    if (CurrentTick() >= stop_) Stopped();
    emit changed();
}

void ReplayWatch::SetSpeed(int quarters)
{
    quarters_ = std::clamp(quarters, 1, 64);
    emit changed();
}

void ReplayWatch::Seek(std::uint64_t tick)
{
    // A seek past stop_ is clamped to it. Everything is queued for showing, because a jump skips
    // the ticks' own reports.
    player_->Seek(std::min(tick, stop_));
    shown_.AddShown(ReportOfEverything(player_->game()));
    Mirror();
    emit changed();
}

}  // namespace ozzle
