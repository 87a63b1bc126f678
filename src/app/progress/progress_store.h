// The player's progress on every level file he has played, kept in the
// settings store: one value per level file ("LevelProgress/<content hash>",
// keyed by the file's content as the reached passwords are) and the list of
// those files ("ProgressSets"). Each change is written at once, through the
// window's own write (one opening of the store, its error box). The levels
// reached before this store existed ("ReachedLevels/<hash>") count as reached.
#pragma once

#include "app/progress/level_progress.h"
#include "game/level_results.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace ozzle {

class ProgressStore {
public:
    // Reads the named values (absent ones as empty text); writes values, in order.
    using Read = std::function<QHash<QString, QString>(const QStringList& names)>;
    using Save = std::function<void(const QList<std::pair<QString, QString>>& values)>;

    ProgressStore(Read read, Save save) : read_(std::move(read)), save_(std::move(save)) {}

    // The progress on the level file with this content hash.
    SetProgress For(const QString& setHash) const;

    // A level was reached in one of the player's own games.
    void Reached(const QString& setHash, int level);

    // What a finished level beat.
    struct Bests {
        bool score = false;
        bool fastest = false;
        bool Any() const { return score || fastest; }
    };
    // A level was finished in one of the player's own games at a game speed
    // of `tickInterval` ms: it is reached and finished, and the result is kept
    // where it beats the best (a higher score; fewer ticks, whatever the speed).
    Bests Finished(const QString& setHash, const LevelResult& result, int tickInterval);
    // The game that made `bests` on `level` is recorded as `recording` (a file
    // name of the replays folder): it shows them, until a better one does.
    void ShownBy(const QString& setHash, int level, Bests bests, const QString& recording);

    // Every recording that shows a best, on any level file: the replays folder keeps them.
    QSet<QString> KeptRecordings() const;
    // A recording that could not be written (or is gone) shows nothing any more.
    void Forget(const QString& recording);

private:
    QStringList Sets() const;
    void Write(const QString& setHash, const SetProgress& progress);

    Read read_;
    Save save_;
};

// The settings names of a level file's progress and of its reached levels.
QString ProgressName(const QString& setHash);
QString ReachedLevelsName(const QString& setHash);

// Several copies of the game may play the same level file at once. At each
// save the settings store merges a progress value into what its file holds by
// then (a SettingsMerge that covers IsProgressValue): the marks of both, the
// better of both bests with the recording that shows it (this copy's on a
// tie, so a recording it forgot stays forgotten), and both lists of files.
bool IsProgressValue(const QString& name);
QString MergedProgressValue(const QString& name, const QString& mine, const QString& stored);

}  // namespace ozzle
