// Watching a replay in the window: a seekable player of the recording whose
// game the window shows. The window's own game is kept in the replay's state
// (all but its high-score table, which a replay never touches), so the view,
// the gauges and the labels show the replay as they show a game, and Take
// Over can play on from exactly there. What the replayed ticks show and play
// reaches the window as a game's tick report does (TakeShown); the player's
// keys reach nothing.
#pragma once

#include "game/game.h"
#include "replay/replay_player.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

namespace ozzle {

class ReplayWatch : public QObject {
    Q_OBJECT
public:
    // `live` is the window's game.
    ReplayWatch(const LevelSet& levels, ReplayScript script, Game& live);
    // With a player whose first pass is done (made on another thread).
    ReplayWatch(std::unique_ptr<ReplayPlayer> player, Game& live);
    // The window's game goes back to where it stood before the replay
    // (its generator included), unless the player took over.
    ~ReplayWatch() override;

    // One tick of the window's timer: as many ticks of the replay as the
    // speed asks for (at ¼× one every fourth), while it plays.
    void TimerTick();
    void TogglePlay();
    void SetPlaying(bool playing);
    void StepOne();  // paused: one tick forward
    void SetSpeed(int quarters);  // 1 (¼×) … 64 (16×)
    // Anywhere up to where the replay stops; the picture follows at once.
    void Seek(std::uint64_t tick);

    bool Playing() const { return playing_; }
    int Speed() const { return quarters_; }
    std::uint64_t CurrentTick() const { return player_->CurrentTick(); }
    std::uint64_t TotalTicks() const { return player_->TotalTicks(); }
    // The last tick it plays: its end, or the checkpoint that did not match.
    std::uint64_t StopTick() const { return stop_; }
    const ReplayPlayer& player() const { return *player_; }
    // The replay's game still goes on at this tick: the player may take over.
    bool CanTakeOver() const { return player_->game().Playing(); }
    // The recording up to this tick, for the game that goes on from here;
    // the window's game stays in the replay's state.
    ReplayScript TakeOver();
    // What the replay has to show since the last call: the sounds, labels and
    // last picture of the ticks played, or everything after a seek. Only what
    // a game shows: a replay's own flow (its name dialog, its end) stays in it.
    TickReport TakeShown();

signals:
    // The tick or the play state moved: the bar shows it, the window what
    // there is to show.
    void changed();
    // Playing has come to the checkpoint where the game no longer plays as
    // it was recorded.
    void diverged(std::uint64_t tick);

private:
    // The window's game takes the replay's state, keeping its own table.
    void Mirror();
    void Stopped();
    void Played();  // a tick was played: what it shows joins the rest

    std::unique_ptr<ReplayPlayer> player_;
    Game& live_;
    TickReport shown_;
    GameSnapshot before_;  // the window's game before the replay
    bool takenOver_ = false;
    std::uint64_t stop_ = 0;
    bool playing_ = false;
    int quarters_ = 4;
    int owed_ = 0;  // quarters of a tick not yet played
};

}  // namespace ozzle
