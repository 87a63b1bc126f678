/*
 * Converts the typed text to Windows-1252 bytes, then compares them with every level's stored
 * password, scanning all kLevelCount levels without returning early.
 */
#include "widgets/level_password.h"

#include "widgets/windows1252_text.h"
#include "world/level_set.h"

namespace ozzle {

int LevelForPassword(const LevelSet& levels, const QString& typed)
{
    if (typed.isEmpty()) return 0;
    const std::string password = Windows1252FromQString(typed);
    int level = 0;
    for (int n = kLevelCount; n >= 1; --n)
        if (levels.Level(n).Password == password) level = n;
    return level;
}

}  // namespace ozzle
