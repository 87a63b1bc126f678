/*
 * Decides what becomes of a file named at start-up. A level file is opened through the window's
 * file commands, and a recording is watched through the replay desk. A recording whose script
 * carries a level-set fingerprint other than the current set's first has its set searched for by
 * hash in a few folders and opened when found. A recording is recognised by its extension, or else
 * by its first bytes.
 */
#include "app/launch/launch_file.h"

#include "app/level_file_commands.h"
#include "app/main_window.h"
#include "app/replays/replay_desk.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "widgets/data_files.h"
#include "world/level_file.h"
#include "world/level_store.h"
#include "world/safe_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ozzle {
namespace {

// The bytes a recording begins with, checked when the name lacks the extension.
const QByteArray kReplayFirstWord = QByteArrayLiteral("ozzle-replay");

}  // namespace

LaunchFileKind KindOf(const QString& path)
{
    // A ".ozr" name in any case is a recording without the file being read.
    if (QFileInfo(path).suffix().compare(QStringLiteral("ozr"), Qt::CaseInsensitive) == 0) return LaunchFileKind::Recording;
    QFile file(path);
    // A file that cannot be opened or is shorter than the marker falls through to LevelFile, whose
    // load reports the problem.
    if (file.open(QIODevice::ReadOnly) && file.read(kReplayFirstWord.size()) == kReplayFirstWord)
        return LaunchFileKind::Recording;
    return LaunchFileKind::LevelFile;
}

QStringList LevelFoldersFor(const QString& recordingPath)
{
    QStringList folders;
    for (const QString& folder :
         {QFileInfo(recordingPath).absolutePath(), PlayerLevelFolder(), ShippedLevelFolder(), DataFolder()}) {
        // Folders are compared in absolute form, so one folder reached two ways is searched once,
        // at its first place in the order.
        const QString absolute = QDir(folder).absolutePath();
        if (!folder.isEmpty() && !folders.contains(absolute)) folders << absolute;
    }
    return folders;
}

QString FindLevelFile(const std::string& sha256, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Names are sorted, so within a folder the first matching name wins; each candidate is
        // fully loaded and hashed.
        for (const QString& name : dir.entryList({QStringLiteral("*.pbl")}, QDir::Files, QDir::Name)) {
            LevelStore store;
            const QString path = dir.filePath(name);
            // A fresh store for each file keeps one file's levels from mixing into the next file's
            // hash.
            if (store.LoadLevels(path.toStdString()).Succeeded() && LevelSetSha256(store.Levels) == sha256) return path;
        }
    }
    return {};
}

void OpenAtStart(MainWindow& window, const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (KindOf(absolute) == LaunchFileKind::LevelFile) {
        window.Parts().files->OpenPath(absolute);
        return;
    }
    // A recording played on another set goes its own way from the first
    // tick: open the set it names first, when it is one the game can find.
    std::string ignored;
    // An unreadable recording skips the search and still goes to WatchFile.
    if (const std::optional<std::string> text = ReadTextFile(absolute.toStdString(), &ignored)) {
        const ParsedReplay parsed = ParseReplay(*text);
        // Nothing is opened for a script without a fingerprint, or with the current set's.
        const bool otherSet = parsed.script && parsed.script->levelFileSha256 &&
                              *parsed.script->levelFileSha256 != LevelSetSha256(window.Parts().levelStore.Levels);
        if (otherSet) {
            const QString levels = FindLevelFile(*parsed.script->levelFileSha256, LevelFoldersFor(absolute));
            // When no file matches, the recording plays on the set already open.
            if (!levels.isEmpty()) window.Parts().files->OpenPath(levels);
        }
    }
    window.Parts().replays->WatchFile(absolute);
}

}  // namespace ozzle
