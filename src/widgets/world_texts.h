// The core's texts as the player reads them, in the language the game
// speaks. The core words them in English for the command-line tools and marks
// its fixed texts; these build the shown sentence from the same parts.
#pragma once

#include "world/level_checks.h"

#include <QString>

namespace ozzle {

// "Rock, rounded top-left".
QString ShownTileLabel(int code);
// "column 3, row 4".
QString ShownCell(MapCell cell);
// "Level B has no hero start": the finding of level n as one sentence.
QString ShownFinding(int n, const LevelFinding& finding);

}  // namespace ozzle
