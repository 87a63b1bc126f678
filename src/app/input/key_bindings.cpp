/*
 * Stores two key slots per control and converts them to and from the settings store. Names shown
 * to the player are translated from kNames, while the settings names built from kSettingWords stay
 * untranslated, so the stored file reads the same in every language. Read starts from Defaults,
 * overrides slot by slot, and falls back to Defaults if any key appears twice. Values writes every
 * slot back with "None" for an empty one, which Read turns back into an empty slot.
 */
#include "app/input/key_bindings.h"

#include "app/settings/settings_store.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace ozzle {

namespace {

constexpr std::array<const char*, kControlCount> kNames = {
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Right"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Left"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Up"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Down"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Space to finish a level"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Pause"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Suicide"),
    QT_TRANSLATE_NOOP("ozzle::KeyBindings", "Rewind (in a practice)"),
};
// Settings words, indexed by Control in the same order as kNames.
constexpr std::array<const char*, kControlCount> kSettingWords = {
    "Right", "Left", "Up", "Down", "Space", "Pause", "Suicide", "Rewind",
};

std::size_t Index(Control control)
{
    return static_cast<std::size_t>(control);
}

}  // namespace

QString ControlName(Control control)
{
    return QCoreApplication::translate("ozzle::KeyBindings", kNames[Index(control)]);
}

bool IsHeldControl(Control control)
{
    return control != Control::Pause && control != Control::Suicide;
}

QString KeySettingName(Control control, int slot)
{
    // Slots count from 1 in the name: Control::Pause with slot 1 gives "Key Pause 2".
    return QStringLiteral("Key %1 %2").arg(QLatin1String(kSettingWords[Index(control)])).arg(slot + 1);
}

KeyBindings KeyBindings::Defaults()
{
    KeyBindings keys;
    // The keys are parsed as PortableText, so the defaults do not depend on the platform's key
    // names.
    const auto set = [&keys](Control control, const char* first, const char* second) {
        keys.SetKey(control, 0, QKeySequence::fromString(QLatin1String(first), QKeySequence::PortableText));
        keys.SetKey(control, 1, QKeySequence::fromString(QLatin1String(second), QKeySequence::PortableText));
    };
    set(Control::Right, "Right", "D");
    set(Control::Left, "Left", "A");
    set(Control::Up, "Up", "W");
    set(Control::Down, "Down", "S");
    set(Control::Space, "Space", "");
    set(Control::Pause, "Ctrl+P", "");
    set(Control::Suicide, "Ctrl+S", "");
    set(Control::Rewind, "Backspace", "");
    return keys;
}

QKeySequence KeyBindings::Key(Control control, int slot) const
{
    // There is no range check: slot must be 0 or 1.
    return keys_[Index(control)][static_cast<std::size_t>(slot)];
}

void KeyBindings::SetKey(Control control, int slot, const QKeySequence& key)
{
    keys_[Index(control)][static_cast<std::size_t>(slot)] = key;
}

QList<QKeySequence> KeyBindings::Keys(Control control) const
{
    QList<QKeySequence> keys;
    // Empty slots are skipped, so a control with only slot 1 set gives a one-element list.
    for (const QKeySequence& key : keys_[Index(control)])
        if (!key.isEmpty()) keys.append(key);
    return keys;
}

std::optional<KeySlot> KeyBindings::Holder(const QKeySequence& key) const
{
    // An empty key never has a holder, so empty slots never clash. Otherwise the first match in
    // control order, then slot order, is returned.
    if (key.isEmpty()) return std::nullopt;
    for (int c = 0; c < kControlCount; ++c)
        for (int slot = 0; slot < kKeysPerControl; ++slot)
            if (keys_[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)] == key)
                return KeySlot{static_cast<Control>(c), slot};
    return std::nullopt;
}

std::optional<Control> KeyBindings::HeldControlOf(int qtKey) const
{
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        if (!IsHeldControl(control)) continue;
        for (const QKeySequence& key : keys_[static_cast<std::size_t>(c)])
            if (!key.isEmpty() && key[0].key() == static_cast<Qt::Key>(qtKey)) return control;
    }
    return std::nullopt;
}

KeyBindings KeyBindings::Read(const SettingsStore& settings)
{
    QStringList names;  // every slot's, read through one opening of the store
    for (int c = 0; c < kControlCount; ++c)
        for (int slot = 0; slot < kKeysPerControl; ++slot) names.append(KeySettingName(static_cast<Control>(c), slot));
    const QHash<QString, QString> stored = settings.ReadTexts(names);
    KeyBindings keys = Defaults();
    for (int c = 0; c < kControlCount; ++c)
        for (int slot = 0; slot < kKeysPerControl; ++slot) {
            const auto control = static_cast<Control>(c);
            const QString text = stored.value(KeySettingName(control, slot));
            // A missing or empty value keeps the default for the slot.
            if (text.isEmpty()) continue;
            if (text == QLatin1String("None")) {
                keys.SetKey(control, slot, QKeySequence());
                continue;
            }
            const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
            // Only a single chord with a known key is taken. "Ctrl+P, Ctrl+Q" has a count of 2 and
            // is dropped, which leaves the default.
            if (key.count() == 1 && key[0].key() != Qt::Key_unknown && key[0].key() != 0)
                keys.SetKey(control, slot, key);
        }
    // A hand-edited file may give one key to two controls.
    std::set<QString> seen;
    for (int c = 0; c < kControlCount; ++c)
        for (const QKeySequence& key : keys.Keys(static_cast<Control>(c)))
            if (!seen.insert(key.toString(QKeySequence::PortableText)).second) return Defaults();
    return keys;
}

SettingValues KeyBindings::Values() const
{
    SettingValues values;
    for (int c = 0; c < kControlCount; ++c)
        for (int slot = 0; slot < kKeysPerControl; ++slot) {
            const auto control = static_cast<Control>(c);
            const QKeySequence key = Key(control, slot);
            values.append({KeySettingName(control, slot),
                           key.isEmpty() ? QStringLiteral("None") : key.toString(QKeySequence::PortableText)});
        }
    return values;
}

}  // namespace ozzle
