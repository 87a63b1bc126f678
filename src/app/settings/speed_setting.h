// The game speed: the interval of the timer that drives every tick, kept in
// the settings store as "Speed", in milliseconds.
#pragma once

#include "app/settings/settings_store.h"
#include "game/tick_pace.h"

#include <QString>

namespace ozzle {

inline constexpr int kFastestTickInterval = 10;
inline constexpr int kSlowestTickInterval = 200;

// The interval a stored text stands for: its leading whole number, kept within
// 10..200 (a 0 would stop the timer); text without digits gives the default.
int TickIntervalFromText(const QString& text);

// ReadSpeed: the stored interval, or the default when none is stored.
int ReadSpeed(const SettingsStore& store);
// The value WriteSpeed writes.
SettingValues SpeedValues(int tickInterval);
// WriteSpeed: false when the store could not be written.
bool WriteSpeed(const SettingsStore& store, int tickInterval);

// The speed dialog's slider shows 210 - interval: right is faster.
constexpr int SliderPositionOf(int tickInterval) { return 210 - tickInterval; }
constexpr int TickIntervalOf(int sliderPosition) { return 210 - sliderPosition; }

inline const QString kSpeedValue = QStringLiteral("Speed");

}  // namespace ozzle
