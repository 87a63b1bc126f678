// The high-score table in the settings store: "HiName0".."HiName9" and
// "HiScore0".."HiScore9", the digit being the entry's number minus one.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace ozzle {

class SettingsStore;
struct HighScoreTable;

// A stored score text read as a whole number: leading blanks, an optional sign,
// then decimal digits (or hexadecimal ones after "$"). When anything else
// follows, the digits read so far count, without their sign (0 if none).
std::int32_t ScoreFromText(const QString& text);

// LoadHiScore: stored names and scores replace the entries' current ones; an
// absent or empty value leaves the entry as it is. Not sorted again.
void LoadHiScore(const SettingsStore& store, HighScoreTable& table);

// SaveHiScore: writes all ten entries. Stops at the first value the store
// refuses and returns its name.
std::optional<QString> SaveHiScore(const SettingsStore& store, const HighScoreTable& table);

}  // namespace ozzle
