/*
 * Converts the high-score table to and from named text values in the settings store, pairing each
 * entry index with a name value and a score value. Names pass through Windows-1252; scores are
 * written as decimal and read back leniently.
 */
#include "app/high_score_store.h"

#include "app/settings_store.h"
#include "game/high_scores.h"
#include "view/view_layout.h"
#include "widgets/windows1252_text.h"

#include <limits>

namespace ozzle {
namespace {

QString NameValue(int index) { return QStringLiteral("HiName%1").arg(index); }
QString ScoreValue(int index) { return QStringLiteral("HiScore%1").arg(index); }

// Returns the digit's value in the given base, or -1: with base 10, "a" is rejected because its
// value 10 is not below the base.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') value = u - u'0';
    else if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::int32_t ScoreFromText(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') ++at;
    bool negative = false;
    // A sign is read, but it is applied only if the whole rest parses.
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
        // Stops at a non-digit or before the value would pass the 32-bit maximum; for example,
        // "2147483648" stops at the last digit with 214748364.
        if (digit < 0 || value * base + digit > kLargest) break;
        value = value * base + digit;
    }
    const bool clean = at == text.size();
    // Examples: " -12" gives -12, "$1F" gives 31, "-12x" gives 12.
    return static_cast<std::int32_t>(clean && negative ? -value : value);
}

QStringList HighScoreValueNames()
{
    QStringList names;
    // Names and scores alternate in index order: HiName0, HiScore0, HiName1 and so on.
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
        if (!name.isEmpty()) entry.HiName = Windows1252FromQString(name);
        const QString score = stored.value(ScoreValue(index));
        if (!score.isEmpty()) entry.HiScore = ScoreFromText(score);
    }
}

void LoadHiScore(const SettingsStore& store, HighScoreTable& table)
{
    // Reads every name and score value in one request, then fills the table.
    LoadHiScore(store.ReadTexts(HighScoreValueNames()), table);
}

SettingsWriteReport SaveHiScore(const SettingsStore& store, const HighScoreTable& table)
{
    // Whatever the store reports about the write is passed back unchanged.
    return store.WriteTexts(HighScoreValues(table));
}

}  // namespace ozzle
