/*
 * Turns the stored "Speed" text into a tick interval, and writes an interval back as that one
 * value, each through one opening of the store.
 */
#include "app/settings/speed_setting.h"

#include "app/settings/settings_store.h"

#include <algorithm>

namespace ozzle {

int TickIntervalFromText(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    long long value = 0;
    bool anyDigit = false;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        anyDigit = true;
        // Capping at a million on each digit keeps a long run of digits from overflowing; any
        // capped value still clamps down to 200.
        value = std::min(value * 10 + (text[at].unicode() - u'0'), 1'000'000LL);  // enough to clamp
    }
    if (!anyDigit) return kDefaultTickInterval;
    if (negative) value = -value;
    // The sign is applied before clamping, so " +250ms" gives 250 and then 200, "-5" gives 10, and
    // "abc" has no digit and gives the default.
    return static_cast<int>(std::clamp<long long>(value, kFastestTickInterval, kSlowestTickInterval));
}

int ReadSpeed(const SettingsStore& store)
{
    return TickIntervalFromText(store.ReadText(kSpeedValue));
}

SettingValues SpeedValues(int tickInterval)
{
    return {{kSpeedValue, QString::number(tickInterval)}};
}

bool WriteSpeed(const SettingsStore& store, int tickInterval)
{
    return store.WriteTexts(SpeedValues(tickInterval)).Succeeded();
}

}  // namespace ozzle
