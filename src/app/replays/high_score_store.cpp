/*
 * Reads and writes the high-score table as settings texts, and merges it with the table that
 * another running copy of the game has saved. The merge builds entry lists, each entry with its
 * recording, from three versions: this copy's values, the stored file, and what this copy last
 * knew. It takes out of the file the entries this copy removed, enters the ones it added at their
 * score's place, and refills from the removed file entries when fewer than ten are left. The
 * result is then turned back into values.
 */
#include "app/replays/high_score_store.h"

#include "app/replays/high_score_recordings.h"
#include "app/settings/settings_store.h"
#include "game/high_scores.h"
#include "view/view_layout.h"
#include "widgets/windows1252_text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ozzle {
namespace {

QString NameValue(int index) { return QStringLiteral("HiName%1").arg(index); }
QString ScoreValue(int index) { return QStringLiteral("HiScore%1").arg(index); }

// An entry with the recording it shows: two entries are the same only when
// all three agree.
struct StoredEntry {
    std::string name;
    std::int32_t score = 0;
    QString replay;

    // The defaulted comparison uses name, score and recording, so equal scores under the same name
    // but with different recordings count as different entries in Without.
    bool operator==(const StoredEntry&) const = default;
};
using StoredEntries = std::vector<StoredEntry>;

// The entries as the game reads them from these texts.
StoredEntries EntriesOf(const SettingTexts& texts)
{
    QHash<QString, QString> stored;
    for (const QString& name : HighScoreValueNames() + HighScoreRecordings::ValueNames()) stored.insert(name, texts(name));
    // The default table supplies any entry whose name or score text is empty, because LoadHiScore
    // leaves such an entry as it is.
    HighScoreTable table = HighScoreTable::Default();
    LoadHiScore(stored, table);
    HighScoreRecordings replays;
    replays.Load(stored);
    StoredEntries entries;
    for (int index = 0; index < kHighScoreCount; ++index) {
        const HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(index)];
        entries.push_back({entry.HiName, entry.HiScore, replays.FileOf(index)});
    }
    return entries;
}

// `from` without one of each of `these`, in its own order.
StoredEntries Without(StoredEntries from, const StoredEntries& these)
{
    for (const StoredEntry& entry : these)
        if (const auto found = std::ranges::find(from, entry); found != from.end()) from.erase(found);
    return from;
}

SettingValues ValuesOf(const StoredEntries& entries)
{
    HighScoreTable table;
    QHash<QString, QString> files;
    const QStringList replayNames = HighScoreRecordings::ValueNames();
    for (int index = 0; index < kHighScoreCount; ++index) {
        const StoredEntry& entry = entries[static_cast<std::size_t>(index)];
        table.Entries[static_cast<std::size_t>(index)] = {entry.name, entry.score};
        files.insert(replayNames[index], entry.replay);
    }
    HighScoreRecordings replays;
    // Load filters the recording names again, so a merged text that is not a recording name is
    // written as empty.
    replays.Load(files);
    return HighScoreValues(table) + replays.Values();
}

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') value = u - u'0';
    else if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
    // A letter beyond the base counts as no digit; for example, 'a' in decimal text ends the
    // number.
    return value < base ? value : -1;
}

}  // namespace

std::int32_t ScoreFromText(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') ++at;
    bool negative = false;
    // Only '-' makes the result negative; a '+' is accepted and skipped.
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    int base = 10;
    if (at < text.size() && text[at] == u'$') {
        base = 16;
        ++at;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        // Reading stops at the first non-digit, or at the digit that would pass the int32 maximum.
        // For example, "3000000000" stops with 300000000 read.
        if (digit < 0 || value * base + digit > kLargest) break;
        value = value * base + digit;
    }
    // When reading stopped early, the sign is dropped: "-12x" gives 12, while "-12" gives -12.
    const bool clean = at == text.size();
    return static_cast<std::int32_t>(clean && negative ? -value : value);
}

QStringList HighScoreValueNames()
{
    QStringList names;
    for (int index = 0; index < kHighScoreCount; ++index) names << NameValue(index) << ScoreValue(index);
    return names;
}

SettingValues HighScoreValues(const HighScoreTable& table)
{
    SettingValues values;
    for (int index = 0; index < kHighScoreCount; ++index) {
        const HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(index)];
        values.append({NameValue(index), QStringFromWindows1252(entry.HiName)});
        values.append({ScoreValue(index), QString::number(entry.HiScore)});
    }
    return values;
}

void LoadHiScore(const QHash<QString, QString>& stored, HighScoreTable& table)
{
    for (int index = 0; index < kHighScoreCount; ++index) {
        HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(index)];
        // The dialog takes no longer name; a longer one was not typed here.
        const QString name = stored.value(NameValue(index)).left(layout::kHighNameMaxLength);
        // An empty or absent name keeps the entry's current name, and the same holds for the score
        // below.
        if (!name.isEmpty()) entry.HiName = Windows1252FromQString(name);
        const QString score = stored.value(ScoreValue(index));
        if (!score.isEmpty()) entry.HiScore = ScoreFromText(score);
    }
}

void LoadHiScore(const SettingsStore& store, HighScoreTable& table)
{
    LoadHiScore(store.ReadTexts(HighScoreValueNames()), table);
}

SettingsWriteReport SaveHiScore(const SettingsStore& store, const HighScoreTable& table)
{
    return store.WriteTexts(HighScoreValues(table));
}

SettingsMerge HighScoreMerge()
{
    SettingsMerge merge;
    merge.covers = [](const QString& name) {
        // The list of covered names is built once, on the first call.
        static const QStringList names = HighScoreValueNames() + HighScoreRecordings::ValueNames();
        return names.contains(name);
    };
    merge.merge = [](const SettingValues& mine, const SettingTexts& stored, const SettingTexts& known) {
        // ours is this copy's values where it gives them, and otherwise what it last knew.
        const SettingTexts ours = [&](const QString& name) {
            for (const auto& [given, text] : mine)
                if (given == name) return text;
            return known(name);
        };
        const StoredEntries now = EntriesOf(ours), before = EntriesOf(known);
        const StoredEntries file = EntriesOf(stored);
        // Without(before, now) is what this copy took out since it last knew the table, and those
        // entries go from the file's table. For example, a before of A,B and a now of N,A take out
        // B.
        StoredEntries table = Without(file, Without(before, now));
        // As the game enters a score: below every entry it does not beat.
        const auto enter = [&table](const StoredEntry& entry) {
            // The entry goes in before the first entry it beats, so an equal score lands below the
            // existing one, and a score that beats none goes at the end.
            table.insert(std::ranges::find_if(table, [&](const StoredEntry& e) { return entry.score > e.score; }), entry);
        };
        // An entry the file has already (this copy took the merged table in) comes in once.
        for (const StoredEntry& entry : Without(Without(now, before), table)) enter(entry);
        // Ten entries always: what was taken out comes back at the bottom when too few are left.
        for (const StoredEntry& entry : Without(file, table))
            if (table.size() < kHighScoreCount) enter(entry);
        // The table is cut to ten entries, and the lowest entries, pushed past the end by the
        // additions, go.
        table.resize(kHighScoreCount);
        return ValuesOf(table);
    };
    return merge;
}

}  // namespace ozzle
