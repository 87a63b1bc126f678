// The level files a player can choose among: the default set and the others
// that come with the game, then his own, each with its level A.
#pragma once

#include "world/level_set.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ozzle {

struct LevelFileEntry {
    QString path;   // absolute
    QString name;   // the file's name without ".pbl"
    LevelMap levelA;
};

// Every level file (any case of ".pbl") in `folders`, in that order and by
// name within each, each path once; files that do not load are left out.
QList<LevelFileEntry> LevelFilesIn(const QStringList& folders);

// The folders the chooser lists: the data folder (default.pbl), the sets
// that come with the game and the player's own.
QStringList ChooserLevelFolders();

}  // namespace ozzle
