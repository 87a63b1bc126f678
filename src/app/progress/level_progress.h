// What the player has done on each level of one level file: reached,
// finished, his best score on it and his fastest finish, and the recordings
// that show those two. Kept as JSON text, one value per level file.
#pragma once

#include "world/level_set.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace ozzle {

// A level done in `ticks` ticks (to the hero entering the exit) at a game
// speed of `tickInterval` milliseconds a tick.
struct Finish {
    std::uint64_t ticks = 0;
    int tickInterval = 0;

    // How long it took, to the tick, in milliseconds.
    std::uint64_t Milliseconds() const { return ticks * static_cast<std::uint64_t>(tickInterval); }
    bool operator==(const Finish&) const = default;
};

struct LevelProgress {
    bool reached = false;
    bool finished = false;
    std::optional<std::int32_t> bestScore;  // the points the level added in one game
    QString bestScoreReplay;                // the recording of that game; empty when none is kept
    std::optional<Finish> fastest;          // counted in ticks: the speed does not make a finish faster
    QString fastestReplay;

    bool operator==(const LevelProgress&) const = default;
};

struct SetProgress {
    std::array<LevelProgress, kLevelCount> levels;

    // Level n, 1..10.
    LevelProgress& Level(int n) { return levels[static_cast<std::size_t>(n - 1)]; }
    const LevelProgress& Level(int n) const { return levels[static_cast<std::size_t>(n - 1)]; }
    bool operator==(const SetProgress&) const = default;
};

// The stored text, and back. What cannot be read back (a garbled value, a
// field of the wrong type, a level outside A..J, a speed of 0) is left out:
// the player loses that mark, the rest stays.
QString ProgressText(const SetProgress& progress);
SetProgress ProgressFromText(const QString& text);

// A JSON list of level numbers (the reached levels' own value), in order and
// each once; anything else in it is left out.
QList<int> LevelListFromText(const QString& text);

}  // namespace ozzle
