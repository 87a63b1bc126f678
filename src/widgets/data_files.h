// Where the program finds the files it reads at run time. The start directory
// (the current one at start-up) comes first, so files beside where the game is
// started (a build's bin/, a player's own default.pbl) win over the installed
// ones; a program started from a desktop menu runs in the home folder, so the
// program's data folder is tried next.
#pragma once

#include <QString>

namespace ozzle {

// The help, an HTML file of our own.
inline const QString kHelpFileName = QStringLiteral("Ozzle.html");

// The current directory with a trailing separator.
QString CurrentStartDir();

// The folder the build and the install put the program's data in.
QString DataFolder();

// `startDir` + `name` if that file exists, else the data folder's copy if it
// exists, else empty.
QString FindDataFile(const QString& startDir, const QString& name);

}  // namespace ozzle
