// The file the program is started with, by a double-click in a file manager
// or as `ozzle FILE` in a terminal: a level file becomes the current set, as
// Levels, Open would make it; a recording is watched, on the level set it
// was made on when that set can be found.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace ozzle {

class MainWindow;

enum class LaunchFileKind { LevelFile, Recording };

// A recording by its ".ozr" ending or, without it, by its first line; any
// other file is taken for a level file (its load says what is wrong with it).
LaunchFileKind KindOf(const QString& path);

// The folders a recording's level set is looked for in: the recording's own,
// the player's own sets, the sets that come with the game, the data folder.
QStringList LevelFoldersFor(const QString& recordingPath);

// The level file in one of `folders` (not below them) whose set has the
// fingerprint `sha256` (LevelSetSha256); empty when none has.
QString FindLevelFile(const std::string& sha256, const QStringList& folders);

// Opens or watches `path` in a window that has just started up.
void OpenAtStart(MainWindow& window, const QString& path);

}  // namespace ozzle
