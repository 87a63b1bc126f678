// The keys the game reads, as held at the moment a tick samples them. Key
// events keep a set of the keys that are down; losing the focus empties it.
// Which keys stand for which direction is the player's choice (key_bindings.h);
// another device (a gamepad) may hold directions too: a direction counts when
// either holds it at the moment of the sample.
//
// X11 sends a held key's auto-repeat as a release followed at once by a press,
// and Qt marks the pair as a repeat only when it sees both together. A release
// therefore counts only once no press of the same key has followed it within a
// few milliseconds; a tick that comes in between still sees the key held.
#pragma once

#include "app/input/key_bindings.h"
#include "game/game.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <set>

namespace ozzle {

class KeyboardSampler {
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back

    // How long a release waits for the press that would make it an auto-repeat.
    static constexpr qint64 kRepeatGapMs = 8;

    explicit KeyboardSampler(Clock clock = {});

    // The keys for the directions and Space (the defaults until set). Keys
    // held at the change are forgotten.
    void SetBindings(const KeyBindings& bindings);
    // What another device holds at the moment of a sample.
    void SetOtherDevice(std::function<HeldKeys()> held) { other_ = std::move(held); }

    // From the key events; keys the game does not read are ignored.
    void Press(int qtKey, bool autoRepeat);
    void Release(int qtKey, bool autoRepeat);
    // Focus lost: nothing is held any more.
    void Clear();

    // The keys held now.
    HeldKeys Sample();

private:
    bool IsGameKey(int qtKey) const;
    bool IsHeld(int qtKey, qint64 now) const;

    Clock clock_;
    KeyBindings bindings_ = KeyBindings::Defaults();
    std::function<HeldKeys()> other_;
    std::set<int> down_;
    std::map<int, qint64> releasedAt_;  // released, not yet known to be a real release
};

}  // namespace ozzle
