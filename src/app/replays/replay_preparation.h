// The first pass of a long replay, made away from the window's thread: a
// replay of a million ticks takes a couple of seconds to play through, and
// the window must go on answering meanwhile (and show how far it has come).
#pragma once

#include "replay/replay_player.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <thread>

namespace ozzle {

class ReplayPreparation : public QObject {
    Q_OBJECT
public:
    // Starts the pass at once. `levels` must stay unchanged until `ready` or
    // the preparation is dropped.
    ReplayPreparation(const LevelSet& levels, ReplayScript script);
    ~ReplayPreparation() override { Stop(); }

    // Stops a pass under way and waits for its thread (a few milliseconds).
    void Stop();

    // How far the pass has come, of how many ticks it may play at most.
    std::uint64_t TicksDone() const { return progress_.ticks.load(std::memory_order_relaxed); }
    std::uint64_t TicksToPlay() const { return ticksToPlay_; }

    // After `ready`: the player, standing at tick 0 (once).
    std::unique_ptr<ReplayPlayer> TakePlayer() { return std::move(player_); }

signals:
    // On the window's thread: the pass is done.
    void ready();

private:
    PassProgress progress_;
    std::uint64_t ticksToPlay_;
    std::unique_ptr<ReplayPlayer> player_;
    std::thread thread_;
};

}  // namespace ozzle
