/*
 * Runs a replay's first pass on its own thread. The constructor starts the pass; the player it
 * builds comes back through a queued `ready` on the owner's thread. Stop sets the shared stop flag
 * and waits for the thread.
 */
#include "app/replays/replay_preparation.h"

#include <algorithm>

namespace ozzle {

ReplayPreparation::ReplayPreparation(const LevelSet& levels, ReplayScript script)
    : ticksToPlay_(std::min(TickCount(script), ReplayPlayer::kMaxTicks))
{
    thread_ = std::thread([this, &levels, script = std::move(script)]() mutable {
        auto player = std::make_unique<ReplayPlayer>(levels, std::move(script), ReplayPlayer::kMaxTicks,
                                                     &progress_);
        // A pass that Stop interrupted hands over no player.
        if (progress_.stop.load()) return;
        player_ = std::move(player);
        // Delivered only while this object lives; the window takes the player there.
        QMetaObject::invokeMethod(this, [this] { emit ready(); }, Qt::QueuedConnection);
    });
}

void ReplayPreparation::Stop()
{
    progress_.stop.store(true);
    if (thread_.joinable()) thread_.join();
}

}  // namespace ozzle
