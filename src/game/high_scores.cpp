/*
 * Fills the default high-score table and inserts a score at its rank, shifting the lower entries
 * down one place.
 */
#include "game/high_scores.h"

namespace ozzle {

HighScoreTable HighScoreTable::Default()
{
    HighScoreTable table;
    for (int k = 1; k <= kHighScoreCount; ++k)
        table.Entries[static_cast<std::size_t>(k - 1)] = {"Ozzle", (11 - k) * 100};
    return table;
}

void HighScoreTable::InsertHighScore(const std::string& name, std::int32_t score)
{
    // The first entry it beats; ties stay above the newcomer.
    std::size_t place = 0;
    while (place < Entries.size() && score <= Entries[place].HiScore) ++place;
    if (place == Entries.size()) return;
    // Copies from the bottom up so that each entry moves before it is overwritten; the old tenth
    // entry is lost.
    for (std::size_t k = Entries.size() - 1; k > place; --k) Entries[k] = Entries[k - 1];
    Entries[place] = {name, score};
}

}  // namespace ozzle
