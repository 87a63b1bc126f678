/*
 * Writes, detects, reads and removes a recovery copy of a level set. The copy is three files in
 * one folder: the original file name, the solutions file SolutionsPathFor puts beside the copy,
 * and the encoded levels. Waiting looks only at the level file, which Keep writes last, so a Keep
 * that fails earlier writes no new level file.
 */
#include "app/level_recovery.h"

#include "app/settings/settings_store.h"
#include "solutions/solutions_file.h"
#include "world/level_file.h"
#include "world/level_store.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"

#include <QDir>
#include <QFile>

#include <string_view>

namespace ozzle {

LevelRecovery::LevelRecovery(QString folder) : folder_(folder.isEmpty() ? SettingsFolder() : std::move(folder))
{
    // The file names are appended directly, so the folder must end in a slash.
    if (!folder_.endsWith(QLatin1Char('/'))) folder_ += QLatin1Char('/');
}

QString LevelRecovery::SolutionsFile() const
{
    return QString::fromStdString(SolutionsPathFor(LevelFile().toStdString()));
}

// The level file last: a copy is offered once it is there, and then it is whole.
std::optional<QString> LevelRecovery::Keep(const LevelStore& store, const LevelSolutions& solutions) const
{
    // A failed mkpath shows up as a failed write below.
    QDir().mkpath(folder_);
    const WriteResult name = WriteFileSafely(NameFile().toStdString(), store.CurrentFileName);
    if (!name.Succeeded()) return QString::fromStdString(name.error);
    // Any earlier copy's solutions go first, so a set without solutions does not pick them up.
    QFile::remove(SolutionsFile());
    if (solutions != LevelSolutions{})
        if (const std::string error = SaveSolutionsFile(SolutionsFile().toStdString(), solutions); !error.empty())
            return QString::fromStdString(error);
    const std::vector<std::uint8_t> bytes = EncodeLevelFile(store.Levels);
    const WriteResult levels = WriteFileSafely(
        LevelFile().toStdString(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!levels.Succeeded()) return QString::fromStdString(levels.error);
    return std::nullopt;
}

bool LevelRecovery::Waiting() const
{
    return QFile::exists(LevelFile());
}

QString LevelRecovery::OriginalName() const
{
    // A missing name file gives an empty name, read as "Untitled".
    const std::optional<std::string> text = ReadTextFile(NameFile().toStdString());
    return text ? QString::fromStdString(*text) : QString();
}

void LevelRecovery::Discard() const
{
    // Each file is removed on its own; one that is not there is simply skipped.
    for (const QString& path : {LevelFile(), SolutionsFile(), NameFile()}) QFile::remove(path);
}

}  // namespace ozzle
