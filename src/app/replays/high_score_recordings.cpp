/*
 * Keeps one recording file name per high-score entry in an array of kHighScoreCount names. The
 * names move down when a score is inserted, and a name is cleared when its file is forgotten. They
 * are read and written as the values "HiReplay0" onward, and Load keeps only texts that match the
 * recording-name pattern.
 */
#include "app/replays/high_score_recordings.h"

#include "app/replays/recording_library.h"

#include <algorithm>

namespace ozzle {
namespace {

QString ReplayValue(int index) { return QStringLiteral("HiReplay%1").arg(index); }

}  // namespace

std::optional<int> InsertedPlace(const HighScoreTable& before, const HighScoreTable& after)
{
    const auto& old = before.Entries;
    const auto& now = after.Entries;
    // place is the first index where the tables differ. With three entries, old scores 90,80,70
    // and new scores 90,85,80 give place 1; the check below then compares the new 80 with the old
    // 80.
    const auto place = std::ranges::mismatch(old, now).in1 - old.begin();
    // The tables are identical, so no score was inserted.
    if (place == kHighScoreCount) return std::nullopt;
    // Below the new entry the old ones stand one place further down.
    if (!std::equal(now.begin() + place + 1, now.end(), old.begin() + place)) return std::nullopt;
    return static_cast<int>(place);
}

QSet<QString> HighScoreRecordings::Kept() const
{
    QSet<QString> kept;
    for (const QString& file : files_)
        if (!file.isEmpty()) kept.insert(file);
    return kept;
}

void HighScoreRecordings::ScoreEntered(const HighScoreTable& before, const HighScoreTable& after, const QString& fileName)
{
    const std::optional<int> place = InsertedPlace(before, after);
    if (!place) return;
    // The last name falls off the end, as its entry did, and the freed slot at place takes the new
    // file.
    std::shift_right(files_.begin() + *place, files_.end(), 1);
    files_[static_cast<std::size_t>(*place)] = fileName;
}

void HighScoreRecordings::Forget(const QString& fileName)
{
    // Every entry showing this file is cleared rather than removed, so the other names keep their
    // places.
    for (QString& file : files_)
        if (file == fileName) file.clear();
}

QStringList HighScoreRecordings::ValueNames()
{
    QStringList names;
    for (int index = 0; index < kHighScoreCount; ++index) names << ReplayValue(index);
    return names;
}

void HighScoreRecordings::Load(const QHash<QString, QString>& stored)
{
    // Only a name the program gives its recordings: a stored value never
    // reaches a file outside the replays folder.
    for (int index = 0; index < kHighScoreCount; ++index) {
        const QString file = stored.value(ReplayValue(index));
        files_[static_cast<std::size_t>(index)] = RecordingLibrary::IsRecordingName(file) ? file : QString();
    }
}

SettingValues HighScoreRecordings::Values() const
{
    SettingValues values;
    for (int index = 0; index < kHighScoreCount; ++index)
        values.push_back({ReplayValue(index), files_[static_cast<std::size_t>(index)]});
    return values;
}

}  // namespace ozzle
