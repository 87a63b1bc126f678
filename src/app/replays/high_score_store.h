// The high-score table in the settings store: "HiName0".."HiName9" and
// "HiScore0".."HiScore9", the digit being the entry's number minus one.
#pragma once

#include "app/settings/settings_store.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ozzle {

struct HighScoreTable;

// A stored score text read as a whole number: leading blanks, an optional sign,
// then decimal digits (or hexadecimal ones after "$"). When anything else
// follows, the digits read so far count, without their sign (0 if none).
std::int32_t ScoreFromText(const QString& text);

// The names of the twenty values, for a load that reads them with others.
QStringList HighScoreValueNames();
// The table as values to write, all twenty.
SettingValues HighScoreValues(const HighScoreTable& table);

// LoadHiScore: stored names and scores (as read: name to text) replace the
// entries' current ones; an absent or empty value leaves the entry as it is.
// A name longer than the name dialog allows is cut to that length. Not sorted again.
void LoadHiScore(const QHash<QString, QString>& stored, HighScoreTable& table);
void LoadHiScore(const SettingsStore& store, HighScoreTable& table);

// SaveHiScore: writes all ten entries through one opening of the store.
SettingsWriteReport SaveHiScore(const SettingsStore& store, const HighScoreTable& table);

// The table and the recordings its entries show ("HiReplay0".."HiReplay9"),
// as two copies of the game save them at once: the entries this copy added
// since it last read or wrote the table go into the table the file holds now
// (below the scores they do not beat), and those it took out (pushed down and
// off, or cleared) go from it, so neither copy's new scores are lost.
SettingsMerge HighScoreMerge();

}  // namespace ozzle
