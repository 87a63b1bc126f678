/*
 * Keeps the bound keys that are down, plus those released within the last kRepeatGapMs, and on
 * each Sample merges them with what another device holds.
 */
#include "app/input/keyboard_sampler.h"

#include <QElapsedTimer>
#include <Qt>

namespace ozzle {
namespace {

qint64 SteadyMilliseconds()
{
    // The timer starts on first use, so times count from the first call; only differences between
    // them are used.
    static QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

}  // namespace

KeyboardSampler::KeyboardSampler(Clock clock) : clock_(clock ? std::move(clock) : Clock(SteadyMilliseconds)) {}

void KeyboardSampler::SetBindings(const KeyBindings& bindings)
{
    bindings_ = bindings;
    Clear();
}

bool KeyboardSampler::IsGameKey(int qtKey) const
{
    return bindings_.HeldControlOf(qtKey).has_value();
}

void KeyboardSampler::Press(int qtKey, bool /*autoRepeat*/)
{
    if (!IsGameKey(qtKey)) return;
    // A press soon after a release cancels it, which makes the pair an auto-repeat.
    releasedAt_.erase(qtKey);
    down_.insert(qtKey);
}

void KeyboardSampler::Release(int qtKey, bool autoRepeat)
{
    if (!IsGameKey(qtKey) || autoRepeat) return;
    // Only a key that was down gets a release time.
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
    return released != releasedAt_.end() && now - released->second < kRepeatGapMs;
}

HeldKeys KeyboardSampler::Sample()
{
    const qint64 now = clock_();
    // For example, a key released at 100 is still held by a sample at 105; at 108 its entry is
    // dropped.
    std::erase_if(releasedAt_, [now](const auto& entry) { return now - entry.second >= kRepeatGapMs; });
    HeldKeys keys = other_ ? other_() : HeldKeys{};
    const auto hold = [&](int qtKey) {
        if (!IsHeld(qtKey, now)) return;
        // Every key in down_ and releasedAt_ passed IsGameKey under the current bindings, since
        // SetBindings empties both.
        switch (*bindings_.HeldControlOf(qtKey)) {
        case Control::Right: keys.right = true; break;
        case Control::Left: keys.left = true; break;
        case Control::Up: keys.up = true; break;
        case Control::Down: keys.down = true; break;
        case Control::Space: keys.space = true; break;
        default: break;
        }
    };
    for (const int qtKey : down_) hold(qtKey);
    for (const auto& [qtKey, at] : releasedAt_) hold(qtKey);
    return keys;
}

}  // namespace ozzle
