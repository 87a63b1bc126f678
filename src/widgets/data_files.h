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

// The level sets that come with the game: the data folder's "levels"
// (with a trailing separator).
QString ShippedLevelFolder();

// The player's own level sets: "levels" in the program's folder of the
// user's data (XDG data home), made when it is missing; with a trailing
// separator. Empty when it cannot be made.
QString PlayerLevelFolder();

// `startDir` + `name` if that file exists, else the data folder's copy if it
// exists, else empty.
QString FindDataFile(const QString& startDir, const QString& name);

}  // namespace ozzle
