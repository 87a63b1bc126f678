/*
 * Converts a level file's progress to compact JSON and back. The JSON is one object keyed by level
 * letter, each entry holding only the fields that are set, so untouched levels and unset bests
 * take no space. Reading drops each field that fails its checks and leaves the default in its
 * place. LevelListFromText reads a separate list of reached level numbers.
 */
#include "app/progress/level_progress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ozzle {
namespace {

QString Letter(int n) { return QString(QChar(LevelLetter(n))); }

QJsonObject LevelObject(const LevelProgress& level)
{
    QJsonObject object;
    if (level.reached) object[QStringLiteral("reached")] = true;
    if (level.finished) object[QStringLiteral("finished")] = true;
    // A replay name is written only together with its score, and is read back only when the score
    // is there.
    if (level.bestScore) {
        object[QStringLiteral("bestScore")] = *level.bestScore;
        if (!level.bestScoreReplay.isEmpty()) object[QStringLiteral("bestScoreReplay")] = level.bestScoreReplay;
    }
    if (level.fastest) {
        // Ticks as text: a double holds them exactly only up to 2^53.
        object[QStringLiteral("fastestTicks")] = QString::number(level.fastest->ticks);
        object[QStringLiteral("fastestTickInterval")] = level.fastest->tickInterval;
        if (!level.fastestReplay.isEmpty()) object[QStringLiteral("fastestReplay")] = level.fastestReplay;
    }
    return object;
}

LevelProgress LevelFrom(const QJsonObject& object)
{
    LevelProgress level;
    level.reached = object.value(QStringLiteral("reached")).toBool();
    level.finished = object.value(QStringLiteral("finished")).toBool();
    // A bestScore that is missing or not a number leaves both the score and its replay unset.
    if (const QJsonValue best = object.value(QStringLiteral("bestScore")); best.isDouble()) {
        level.bestScore = best.toInt();
        level.bestScoreReplay = object.value(QStringLiteral("bestScoreReplay")).toString();
    }
    bool ticksRead = false;
    // A missing or non-numeric fastestTicks leaves ticksRead false; a zero tick count or interval
    // is also dropped, so a finish never reads back with a speed of 0.
    const qulonglong ticks = object.value(QStringLiteral("fastestTicks")).toString().toULongLong(&ticksRead);
    const int interval = object.value(QStringLiteral("fastestTickInterval")).toInt();
    if (ticksRead && ticks > 0 && interval > 0) {
        level.fastest = Finish{ticks, interval};
        level.fastestReplay = object.value(QStringLiteral("fastestReplay")).toString();
    }
    return level;
}

}  // namespace

QString ProgressText(const SetProgress& progress)
{
    QJsonObject object;
    for (int n = 1; n <= kLevelCount; ++n)
        if (const QJsonObject level = LevelObject(progress.Level(n)); !level.isEmpty()) object[Letter(n)] = level;
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

SetProgress ProgressFromText(const QString& text)
{
    SetProgress progress;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (int n = 1; n <= kLevelCount; ++n)
        if (const QJsonValue level = object.value(Letter(n)); level.isObject()) progress.Level(n) = LevelFrom(level.toObject());
    return progress;
}

QList<int> LevelListFromText(const QString& text)
{
    QList<int> levels;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        // toInt gives 0 for non-numbers, and the range check drops that; duplicates are skipped,
        // then the list is sorted, so [3, 1, 3, "x"] reads as 1, 3.
        const int level = value.toInt();
        if (level >= 1 && level <= kLevelCount && !levels.contains(level)) levels.append(level);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace ozzle
