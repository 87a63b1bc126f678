// The Level Statistics as the designer reads them, in the language the game
// speaks: the same lines `ozzle-levels stats` prints in English, each built
// from the statistics' figures as whole phrases a translator can reorder.
#pragma once

#include "solutions/level_statistics.h"
#include "solutions/solution_check.h"

#include <QString>
#include <QStringList>

namespace ozzle {

// Why a solution played does not finish its level: "the hero died", ...
QString ShownFailure(const SolutionPlay& play);

// "verified: the hero reaches the exit at tick 870", "fails at tick 312: the hero died", ...
QString ShownSolutionCheck(const SolutionCheck& check);

// The lines for level n (1..10), as StatisticsLines words them in English.
QStringList ShownStatisticsLines(int n, const LevelRecord& level, const LevelStatistics& statistics,
                                 const SolutionCheck& solution);

}  // namespace ozzle
