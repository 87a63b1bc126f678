/*
 * Reads gamepad mapping files line by line and gives each line to SDL's game controller mapping
 * table, counting the lines SDL accepts and collecting one message for each it refuses.
 * LoadControllerDatabase reads the player's file first and the file named in the environment
 * second, then prints every problem to stderr. Lines for another platform are left out by
 * comparing their platform field with SDL_GetPlatform.
 */
#include "app/pad/controller_database.h"

#include "world/safe_file_reader.h"

#include <SDL.h>

#include <QDir>
#include <QList>

#include <cstdio>

namespace ozzle {
namespace {

// Databases gathered from every platform run to a few thousand lines; no real one comes near this.
constexpr std::size_t kMaxDatabaseBytes = 8u << 20;

const QString kPlatformField = QStringLiteral("platform:");

// A line naming another platform is meant for it, not wrong: such databases
// hold the mappings of all platforms side by side.
bool ForAnotherPlatform(const QString& line)
{
    // In a line holding "platform:Linux," the text between the colon and the next comma is trimmed
    // and compared. A line with no platform field applies to every platform.
    const int at = line.indexOf(kPlatformField);
    if (at < 0) return false;
    const int start = at + kPlatformField.size();
    const int end = line.indexOf(QLatin1Char(','), start);
    const QString platform = line.mid(start, end < 0 ? -1 : end - start).trimmed();
    return platform != QLatin1String(SDL_GetPlatform());
}

}  // namespace

MappingsAdded AddControllerMappings(const QString& path, bool mustExist)
{
    MappingsAdded result;
    std::string contents;
    // A failed read ends this file with no mappings added. A missing file is reported only when
    // mustExist is set, so an absent player file stays silent.
    const ReadResult read = ReadRegularFile(QDir::toNativeSeparators(path).toStdString(), kMaxDatabaseBytes, contents);
    if (!read.Succeeded()) {
        if (read.failure != ReadFailure::Missing || mustExist)
            result.problems.append(QStringLiteral("%1: %2").arg(path, QString::fromStdString(read.error)));
        return result;
    }
    const QList<QByteArray> lines = QByteArray::fromStdString(contents).split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = QString::fromUtf8(lines[index]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || ForAnotherPlatform(line)) continue;
        if (SDL_GameControllerAddMapping(line.toUtf8().constData()) < 0)
            result.problems.append(
                QStringLiteral("%1 line %2: %3, skipped").arg(path).arg(index + 1).arg(QString::fromUtf8(SDL_GetError())));
        else
            ++result.added;
    }
    return result;
}

MappingsAdded LoadControllerDatabase(const QString& configFolder)
{
    MappingsAdded all = AddControllerMappings(QDir(configFolder).filePath(QLatin1String(kControllerDatabaseName)), false);
    const QString named = qEnvironmentVariable("SDL_GAMECONTROLLERCONFIG_FILE");
    if (!named.isEmpty()) {
        const MappingsAdded more = AddControllerMappings(named, true);
        all.added += more.added;
        all.problems += more.problems;
    }
    for (const QString& problem : all.problems) std::fprintf(stderr, "Gamepad mappings: %s\n", qPrintable(problem));
    return all;
}

}  // namespace ozzle
