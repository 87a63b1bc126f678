// The player's choice of keys: up to two for each of the game's controls.
// The four directions and Space are held keys, sampled at each tick; Pause
// and Suicide are the menu shortcuts of their items. Kept in the settings.
#pragma once

#include "app/settings/settings_store.h"
#include "game/game.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <set>

namespace ozzle {

enum class Control { Right, Left, Up, Down, Space, Pause, Suicide };
inline constexpr int kControlCount = 7;
inline constexpr int kKeysPerControl = 2;

// "Right", "Space to finish a level", … as the Controls dialog names them.
QString ControlName(Control control);
// Held while the hero walks (the directions and Space), rather than chosen once.
bool IsHeldControl(Control control);

struct KeySlot {
    Control control;
    int slot;  // 0 or 1
};

class KeyBindings {
public:
    // Today's keys plus W, A, S and D for the directions.
    static KeyBindings Defaults();

    QKeySequence Key(Control control, int slot) const;
    void SetKey(Control control, int slot, const QKeySequence& key);
    // The control's keys that are set, first slot first.
    QList<QKeySequence> Keys(Control control) const;

    // Who has this key already; nothing when it is free.
    std::optional<KeySlot> Holder(const QKeySequence& key) const;
    // The held control a key press stands for (modifiers do not matter).
    std::optional<Control> HeldControlOf(int qtKey) const;

    // Stored as one value per slot; a value that is missing or unreadable
    // keeps the default for that slot. A read that leaves one key in two
    // places keeps the defaults altogether.
    static KeyBindings Read(const SettingsStore& settings);
    // What a save writes: every slot, "None" for an empty one.
    SettingValues Values() const;

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<std::array<QKeySequence, kKeysPerControl>, kControlCount> keys_{};
};

// The settings name of a slot: "Key Right 1", "Key Pause 2", …
QString KeySettingName(Control control, int slot);

}  // namespace ozzle
