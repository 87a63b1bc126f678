/*
 * Remembers, for each level set, the levels with a password that the player has reached, and gives
 * back those passwords. The levels are kept as a JSON list of level numbers under
 * "ReachedLevels/<hash>", where the hash is the first 32 characters of LevelSetSha256's text. Note
 * reads the stored list, appends the new level and saves the whole list through save_. For reads
 * the list and converts each level's Windows-1252 password to text.
 */
#include "app/reached_passwords.h"

#include "app/settings_store.h"
#include "world/level_file.h"
#include "world/level_set.h"
#include "world/windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace ozzle {

namespace {

// Kept as a JSON list of level numbers, so that any password text survives.
QList<int> ReadLevels(const SettingsStore& settings, const QString& hash)
{
    QList<int> levels;
    const QJsonDocument document = QJsonDocument::fromJson(settings.ReadText(ReachedPasswordsName(hash)).toUtf8());
    for (const QJsonValue& value : document.array()) {
        const int level = value.toInt();
        // A value outside 1..kLevelCount is dropped, as is one already listed. toInt gives 0 for a
        // non-number, so that is dropped too. A damaged value therefore yields fewer levels, not
        // an error.
        if (level >= 1 && level <= kLevelCount && !levels.contains(level)) levels.append(level);
    }
    // Sorted so that For returns the passwords in level order.
    std::sort(levels.begin(), levels.end());
    return levels;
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
    return QStringLiteral("ReachedLevels/") + hash;
}

void ReachedPasswords::Note(const LevelSet& levels, int level)
{
    // Repeated notes of the same level return before the store is touched. Because lastLevel_ is
    // set before the password check, a level without a password is also not looked at again until
    // another level is noted.
    if (level == lastLevel_ || level < 1 || level > kLevelCount) return;
    lastLevel_ = level;
    if (levels.Level(level).Password.empty()) return;
    lastHash_ = LevelSetHash(levels);
    QList<int> reached = ReadLevels(settings_, lastHash_);
    // When the level is already stored, nothing is written. Otherwise the whole list, with the new
    // level at its end, replaces the stored value.
    if (reached.contains(level)) return;
    reached.append(level);
    QJsonArray list;
    for (const int n : reached) list.append(n);
    save_({{ReachedPasswordsName(lastHash_), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))}});
}

QStringList ReachedPasswords::For(const LevelSet& levels) const
{
    QStringList passwords;
    for (const int level : ReadLevels(settings_, LevelSetHash(levels))) {
        const QString password = QString::fromStdString(Utf8FromWindows1252(levels.Level(level).Password));
        // Two levels with the same password give it only once, and an empty password is skipped.
        if (!password.isEmpty() && !passwords.contains(password)) passwords.append(password);
    }
    return passwords;
}

}  // namespace ozzle
