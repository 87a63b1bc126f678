// Which recording shows how each high score was made: one file name per
// entry of the table, kept in the settings beside the entry ("HiReplay0" ..
// "HiReplay9") and read and written with it. The names move with the entries
// when a new score pushes them down, and go when the table is cleared.
#pragma once

#include "app/settings/settings_store.h"
#include "game/high_scores.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ozzle {

// The place (0 = entry 1) where a score went in, when `after` is `before`
// with one score inserted.
std::optional<int> InsertedPlace(const HighScoreTable& before, const HighScoreTable& after);

class HighScoreRecordings {
public:
    // The recording of entry `index` (0 = entry 1); empty when there is none.
    const QString& FileOf(int index) const { return files_.at(static_cast<std::size_t>(index)); }
    // Every file an entry shows: the folder keeps them.
    QSet<QString> Kept() const;

    // A game recorded as `fileName` has changed the table from `before` to
    // `after`: the file goes with its new entry, the others move down.
    void ScoreEntered(const HighScoreTable& before, const HighScoreTable& after, const QString& fileName);
    // A recording that could not be written is shown by no entry.
    void Forget(const QString& fileName);
    void Clear() { files_ = {}; }

    // The names of the ten values, read with the table's.
    static QStringList ValueNames();
    // From the values read (name to text); a text that is not a recording's name counts as none.
    void Load(const QHash<QString, QString>& stored);
    // The ten values to write, with the table's.
    SettingValues Values() const;

private:
    std::array<QString, kHighScoreCount> files_;
};

}  // namespace ozzle
