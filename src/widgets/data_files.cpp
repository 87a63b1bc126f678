/*
 * Resolves where run-time files live, each as a folder path with a trailing slash so callers only
 * append a bare name; a lookup tries the start directory first and the data folder second.
 */
#include "widgets/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ozzle {

QString CurrentStartDir()
{
    return QDir::currentPath() + QLatin1Char('/');
}

// Beside the program in a build; share/ozzle next to its bin folder once installed.
QString DataFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/ozzle"));
    // A folder named bin without a share/ozzle tree beside it, as in a build, falls back to the
    // program folder itself.
    if (QFileInfo(programFolder).fileName() == QStringLiteral("bin") && QFileInfo::exists(installed))
        return installed + QLatin1Char('/');
    return programFolder + QLatin1Char('/');
}

QString ShippedLevelFolder()
{
    return DataFolder() + QStringLiteral("levels/");
}

QString PlayerLevelFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/levels");
    if (!QDir().mkpath(folder)) return {};
    return folder + QLatin1Char('/');
}

QString FindDataFile(const QString& startDir, const QString& name)
{
    const QString inStartDir = startDir + name;
    if (QFileInfo(inStartDir).isFile()) return inStartDir;
    const QString inDataFolder = DataFolder() + name;
    if (QFileInfo(inDataFolder).isFile()) return inDataFolder;
    return {};
}

}  // namespace ozzle
