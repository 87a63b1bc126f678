// The ten best scores with their players' names, best first. Entry 10's score
// is the one a finished game has to beat to get in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ozzle {

struct HighScoreEntry {
    std::string HiName;
    std::int32_t HiScore = 0;

    bool operator==(const HighScoreEntry&) const = default;
};

inline constexpr int kHighScoreCount = 10;

// The name entered for a player who left the name dialog empty.
inline constexpr char kShyOne[] = "Shy One";

struct HighScoreTable {
    std::array<HighScoreEntry, kHighScoreCount> Entries;  // [0] is entry 1, the best

    // The table a first run shows: ten "Ozzle" with 1000, 900, … 100.
    static HighScoreTable Default();
    void ResetHighScores() { *this = Default(); }

    // The score to beat: entry 10's.
    std::int32_t TenthScore() const { return Entries.back().HiScore; }
    bool Qualifies(std::int32_t score) const { return score > TenthScore(); }

    // Enters a score below every entry it does not beat; the old tenth drops
    // out. The caller only passes scores that qualify.
    void InsertHighScore(const std::string& name, std::int32_t score);

    bool operator==(const HighScoreTable&) const = default;
};

}  // namespace ozzle
