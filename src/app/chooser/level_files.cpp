/*
 * Lists the level files found in the given folders, each paired with its level A's map for the
 * file icon. ChooserLevelFolders gives the folders in order: the data folder, the shipped sets,
 * then the player's own.
 */
#include "app/chooser/level_files.h"

#include "widgets/data_files.h"
#include "world/level_store.h"

#include <QDir>
#include <QFileInfo>

namespace ozzle {

QList<LevelFileEntry> LevelFilesIn(const QStringList& folders)
{
    QList<LevelFileEntry> files;
    QStringList seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Empty or missing folders are skipped.
        if (folder.isEmpty() || !dir.exists()) continue;
        for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.pbl")}, QDir::Files, QDir::Name)) {
            const QString path = file.absoluteFilePath();
            // Paths are compared absolute, so a folder named twice adds its files once.
            if (seen.contains(path)) continue;
            seen << path;
            LevelStore store;
            // Each file is fully loaded only to read level A; a file that fails is dropped.
            if (!store.LoadLevels(path.toStdString()).Succeeded()) continue;
            files.append({path, file.completeBaseName(), store.Levels.Level(1).Map});
        }
    }
    return files;
}

QStringList ChooserLevelFolders()
{
    return {DataFolder(), ShippedLevelFolder(), PlayerLevelFolder()};
}

}  // namespace ozzle
