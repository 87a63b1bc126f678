/*
 * Remembers, for each level set, a sorted JSON list of reached level numbers under a name made of
 * a shared prefix and the set's hash. Note adds a level when play moves to a new one that has a
 * password and saves it; For turns the stored numbers back into that set's passwords. The two
 * merges let the store combine this copy's values with what the file holds when it writes.
 */
#include "app/settings/reached_passwords.h"

#include "app/progress/progress_store.h"
#include "app/settings/settings_store.h"
#include "world/level_file.h"
#include "world/level_set.h"
#include "world/windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace ozzle {

namespace {

// The name for an empty hash is the bare prefix, so startsWith on it matches every set's list.
const QString kReachedLevelsPrefix = ReachedLevelsName(QString());

// Kept as a JSON list of level numbers, so that any password text survives.
QList<int> LevelsOf(const QString& text, QList<int> levels = {})
{
    // Unites the text's levels with `levels`, skipping ones already there, then sorts: levels {2,
    // 3} and a text listing 3 and 1 give {1, 2, 3}.
    for (const int level : LevelListFromText(text))
        if (!levels.contains(level)) levels.append(level);
    std::sort(levels.begin(), levels.end());
    return levels;
}

QString TextOf(const QList<int>& levels)
{
    QJsonArray list;
    for (const int n : levels) list.append(n);
    // Compact output, so {1, 2, 3} is stored as "[1,2,3]".
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QList<int> ReadLevels(const SettingsStore& settings, const QString& hash)
{
    return LevelsOf(settings.ReadText(ReachedPasswordsName(hash)));
}

}  // namespace

// The first half of the set's fingerprint: the keys already in players'
// settings were written that way.
QString LevelSetHash(const LevelSet& levels)
{
    return QString::fromStdString(LevelSetSha256(levels).substr(0, 32));
}

QString ReachedPasswordsName(const QString& hash)
{
    return kReachedLevelsPrefix + hash;
}

SettingsMerge ReachedLevelsMerge()
{
    SettingsMerge merge;
    merge.covers = [](const QString& name) { return name.startsWith(kReachedLevelsPrefix); };
    merge.merge = [](const SettingValues& mine, const SettingTexts& stored, const SettingTexts&) {
        SettingValues merged;
        // Each name becomes the union of this copy's list and the one in the file, so a level
        // reached by either copy stays reached.
        for (const auto& [name, text] : mine) merged.append({name, TextOf(LevelsOf(text, LevelsOf(stored(name))))});
        return merged;
    };
    return merge;
}

SettingsMerge ProgressMerge()
{
    SettingsMerge merge;
    merge.covers = IsProgressValue;
    merge.merge = [](const SettingValues& mine, const SettingTexts& stored, const SettingTexts&) {
        SettingValues merged;
        for (const auto& [name, text] : mine) merged.append({name, MergedProgressValue(name, text, stored(name))});
        return merged;
    };
    return merge;
}

void ReachedPasswords::Note(const LevelSet& levels, int level)
{
    // Repeated calls on the same level return here at once; lastLevel_ is set before the password
    // check, so a level without a password is not looked up again every tick.
    if (level == lastLevel_ || level < 1 || level > kLevelCount) return;
    lastLevel_ = level;
    if (levels.Level(level).Password.empty()) return;
    lastHash_ = LevelSetHash(levels);
    QList<int> reached = ReadLevels(settings_, lastHash_);
    // Only a level not yet listed causes a save; the new one is appended at the end, and readers
    // sort again through LevelsOf.
    if (reached.contains(level)) return;
    reached.append(level);
    save_({{ReachedPasswordsName(lastHash_), TextOf(reached)}});
}

QStringList ReachedPasswords::For(const LevelSet& levels) const
{
    QStringList passwords;
    for (const int level : ReadLevels(settings_, LevelSetHash(levels))) {
        const QString password = QString::fromStdString(Utf8FromWindows1252(levels.Level(level).Password));
        // Levels that share one password text offer it once, in the order of their level numbers.
        if (!password.isEmpty() && !passwords.contains(password)) passwords.append(password);
    }
    return passwords;
}

}  // namespace ozzle
