/*
 * Turns press and release events for the arrow keys and Space into a HeldKeys snapshot each time
 * Sample is called. A key counts as held while it is down and for kRepeatGapMs after its last
 * release, so a short gap between a release and the next press does not drop it. Press clears any
 * pending release time, Release stamps the clock only for a key that was down, and Sample first
 * drops release times past the gap. Times come from the given clock, or from one steady timer for
 * the whole process when none is given.
 */
#include "app/keyboard_sampler.h"

#include <QElapsedTimer>
#include <Qt>

namespace ozzle {
namespace {

qint64 SteadyMilliseconds()
{
    // The timer starts on the first call, so times count from then; only their differences are
    // used.
    static QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

}  // namespace

// An empty Clock falls back to SteadyMilliseconds.
KeyboardSampler::KeyboardSampler(Clock clock) : clock_(clock ? std::move(clock) : Clock(SteadyMilliseconds)) {}

bool KeyboardSampler::IsGameKey(int qtKey)
{
    return qtKey == Qt::Key_Right || qtKey == Qt::Key_Left || qtKey == Qt::Key_Up || qtKey == Qt::Key_Down ||
           qtKey == Qt::Key_Space;
}

void KeyboardSampler::Press(int qtKey, bool /*autoRepeat*/)
{
    if (!IsGameKey(qtKey)) return;
    releasedAt_.erase(qtKey);
    down_.insert(qtKey);
}

void KeyboardSampler::Release(int qtKey, bool autoRepeat)
{
    // An auto-repeat release is ignored, so a key kept down with auto-repeat stays in down_.
    if (!IsGameKey(qtKey) || autoRepeat) return;
    // A release of a key that is not down (for example, after Clear) records no time.
    if (down_.erase(qtKey) > 0) releasedAt_[qtKey] = clock_();
}

void KeyboardSampler::Clear()
{
    down_.clear();
    releasedAt_.clear();
}

bool KeyboardSampler::IsHeld(int qtKey, qint64 now) const
{
    if (down_.contains(qtKey)) return true;
    const auto released = releasedAt_.find(qtKey);
    // With a release at 1000, the key is still held up to 1000 + kRepeatGapMs - 1 and is no longer
    // held from 1000 + kRepeatGapMs.
    return released != releasedAt_.end() && now - released->second < kRepeatGapMs;
}

HeldKeys KeyboardSampler::Sample()
{
    const qint64 now = clock_();
    // Uses the same >= bound as IsHeld, so pruning changes no answer and keeps releasedAt_ from
    // growing.
    std::erase_if(releasedAt_, [now](const auto& entry) { return now - entry.second >= kRepeatGapMs; });
    HeldKeys keys;
    keys.right = IsHeld(Qt::Key_Right, now);
    keys.left = IsHeld(Qt::Key_Left, now);
    keys.up = IsHeld(Qt::Key_Up, now);
    keys.down = IsHeld(Qt::Key_Down, now);
    keys.space = IsHeld(Qt::Key_Space, now);
    return keys;
}

}  // namespace ozzle
