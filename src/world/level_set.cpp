/*
 * Builds the blank level set, the same for each of the ten levels, and cuts short texts to their
 * first ten characters.
 */
#include "world/level_set.h"

#include "world/tiles.h"

namespace ozzle {

std::string ShortText(std::string_view text)
{
    return std::string(text.substr(0, kMaxTextLength));
}

LevelSet BlankLevelSet()
{
    LevelSet set;
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelRecord& level = set.Level(n);
        level.Map.cells.fill(tcEmpty);
        level.Map.set(0, 0, tcHeroStart);
        level.Map.set(1, 0, tcDoorClosed);
        // Level 3, for example, gets the prefix followed by 'C'.
        level.Password = std::string(kBlankPasswordPrefix) + LevelLetter(n);
        level.Time = kBlankTime;
        level.Bonus = kBlankBonus;
    }
    return set;
}

}  // namespace ozzle
