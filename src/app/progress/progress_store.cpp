/*
 * Keeps the progress for each level file as named text values, read through read_ and written
 * through save_. These are one LevelProgress JSON value per set hash, a separate reached-levels
 * list, and a ProgressSets list of every hash written. Each change reads the set's current
 * progress, alters it and writes the whole value back. Finished records bests with their replay
 * names cleared, ShownBy fills those names in later, and Forget clears a name from every set.
 */
#include "app/progress/progress_store.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace ozzle {
namespace {

const QString kSetsName = QStringLiteral("ProgressSets");
const QString kProgressPrefix = QStringLiteral("LevelProgress/");

QStringList SetsFromText(const QString& text, QStringList sets = {})
{
    // Non-strings and names already present are skipped, and the entries of `sets` come first, so
    // a merge keeps the stored order and appends the new names.
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array())
        if (value.isString() && !sets.contains(value.toString())) sets << value.toString();
    return sets;
}

QString SetsText(const QStringList& sets)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(sets)).toJson(QJsonDocument::Compact));
}

LevelProgress Merged(const LevelProgress& mine, const LevelProgress& stored)
{
    // The merge starts from mine, so ties keep mine's value and replay; stored wins only with a
    // strictly higher score or fewer ticks. With mine at 500 points and stored at 700, the merge
    // takes 700 and the stored replay.
    LevelProgress merged = mine;
    merged.reached = mine.reached || stored.reached;
    merged.finished = mine.finished || stored.finished;
    if (stored.bestScore && (!mine.bestScore || *stored.bestScore > *mine.bestScore)) {
        merged.bestScore = stored.bestScore;
        merged.bestScoreReplay = stored.bestScoreReplay;
    }
    if (stored.fastest && (!mine.fastest || stored.fastest->ticks < mine.fastest->ticks)) {
        merged.fastest = stored.fastest;
        merged.fastestReplay = stored.fastestReplay;
    }
    return merged;
}

}  // namespace

bool IsProgressValue(const QString& name) { return name == kSetsName || name.startsWith(kProgressPrefix); }

QString MergedProgressValue(const QString& name, const QString& mine, const QString& stored)
{
    // The sets list merges as a union; any other name is parsed as progress, so unreadable text on
    // either side counts as no progress.
    if (name == kSetsName) return SetsText(SetsFromText(mine, SetsFromText(stored)));
    SetProgress merged = ProgressFromText(mine);
    const SetProgress other = ProgressFromText(stored);
    for (int n = 1; n <= kLevelCount; ++n) merged.Level(n) = Merged(merged.Level(n), other.Level(n));
    return ProgressText(merged);
}

QString ProgressName(const QString& setHash) { return kProgressPrefix + setHash; }
QString ReachedLevelsName(const QString& setHash) { return QStringLiteral("ReachedLevels/") + setHash; }

SetProgress ProgressStore::For(const QString& setHash) const
{
    // Both values come from one read; the reached-levels list only adds reached marks on top of
    // the stored progress.
    const QHash<QString, QString> stored = read_({ProgressName(setHash), ReachedLevelsName(setHash)});
    SetProgress progress = ProgressFromText(stored.value(ProgressName(setHash)));
    for (const int level : LevelListFromText(stored.value(ReachedLevelsName(setHash)))) progress.Level(level).reached = true;
    return progress;
}

QStringList ProgressStore::Sets() const { return SetsFromText(read_({kSetsName}).value(kSetsName)); }

void ProgressStore::Write(const QString& setHash, const SetProgress& progress)
{
    QList<std::pair<QString, QString>> values{{ProgressName(setHash), ProgressText(progress)}};
    // The hash joins ProgressSets in the same save as its first progress, so KeptRecordings and
    // Forget see it.
    QStringList sets = Sets();
    if (!sets.contains(setHash)) {
        sets << setHash;
        values.append({kSetsName, SetsText(sets)});
    }
    save_(values);
}

void ProgressStore::Reached(const QString& setHash, int level)
{
    if (level < 1 || level > kLevelCount) return;
    SetProgress progress = For(setHash);
    if (progress.Level(level).reached) return;
    progress.Level(level).reached = true;
    Write(setHash, progress);
}

ProgressStore::Bests ProgressStore::Finished(const QString& setHash, const LevelResult& result, int tickInterval)
{
    if (result.level < 1 || result.level > kLevelCount) return {};
    SetProgress progress = For(setHash);
    LevelProgress& level = progress.Level(result.level);
    const LevelProgress before = level;
    Bests bests;
    level.reached = level.finished = true;
    // Equal points or ticks do not count as a best, so the older replay stays; with 40 ticks
    // stored and a 40-tick result, nothing is set.
    if (!level.bestScore || result.points > *level.bestScore) {
        level.bestScore = result.points;
        level.bestScoreReplay.clear();  // until the game's recording has its name
        bests.score = true;
    }
    if (!level.fastest || result.ticks < level.fastest->ticks) {
        level.fastest = Finish{result.ticks, tickInterval};
        level.fastestReplay.clear();
        bests.fastest = true;
    }
    // A repeat finish that beats nothing on an already finished level writes nothing.
    if (level != before) Write(setHash, progress);
    return bests;
}

void ProgressStore::ShownBy(const QString& setHash, int level, Bests bests, const QString& recording)
{
    if (level < 1 || level > kLevelCount || !bests.Any()) return;
    SetProgress progress = For(setHash);
    LevelProgress& kept = progress.Level(level);
    // The name goes only to the bests that are flagged and still held; the set is written back
    // even when nothing changed.
    if (bests.score && kept.bestScore) kept.bestScoreReplay = recording;
    if (bests.fastest && kept.fastest) kept.fastestReplay = recording;
    Write(setHash, progress);
}

QSet<QString> ProgressStore::KeptRecordings() const
{
    QSet<QString> kept;
    const QStringList sets = Sets();
    QStringList names;
    for (const QString& set : sets) names << ProgressName(set);
    const QHash<QString, QString> stored = read_(names);
    for (const QString& name : names) {
        const SetProgress progress = ProgressFromText(stored.value(name));
        for (const LevelProgress& level : progress.levels)
            for (const QString& file : {level.bestScoreReplay, level.fastestReplay})
                if (!file.isEmpty()) kept.insert(file);
    }
    return kept;
}

void ProgressStore::Forget(const QString& recording)
{
    // An empty name would match every best that has no replay, so it is refused.
    if (recording.isEmpty()) return;
    for (const QString& set : Sets()) {
        // Each set is read and saved on its own, and only when it held the name; ProgressSets
        // itself is not changed.
        SetProgress progress = ProgressFromText(read_({ProgressName(set)}).value(ProgressName(set)));
        bool changed = false;
        for (LevelProgress& level : progress.levels)
            for (QString* file : {&level.bestScoreReplay, &level.fastestReplay})
                if (*file == recording) {
                    file->clear();
                    changed = true;
                }
        if (changed) save_({{ProgressName(set), ProgressText(progress)}});
    }
}

}  // namespace ozzle
