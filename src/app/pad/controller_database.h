// The game controller database beyond what SDL reads by itself. SDL takes the
// mappings in SDL_GAMECONTROLLERCONFIG when it starts, but (in the SDL Debian 12
// ships) not the file SDL_GAMECONTROLLERCONFIG_FILE names; that file and the
// player's own gamecontrollerdb.txt beside the settings are added here, after
// SDL's game controller part has started and before any pad is opened, so a
// pad SDL does not know becomes a game controller.
#pragma once

#include <QString>
#include <QStringList>

namespace ozzle {

inline constexpr char kControllerDatabaseName[] = "gamecontrollerdb.txt";

struct MappingsAdded {
    int added = 0;         // mappings new or changed
    QStringList problems;  // "FILE line N: why" for each line skipped, or why the file was not read
};

// Adds the mappings of one file, line by line: blank lines, comments and the
// lines of other platforms are passed over, a line SDL refuses is skipped and
// told. A missing file is a problem only when `mustExist`.
MappingsAdded AddControllerMappings(const QString& path, bool mustExist);

// The player's file in `configFolder`, then the file SDL_GAMECONTROLLERCONFIG_FILE
// names, which thus wins where both map one pad; SDL_GAMECONTROLLERCONFIG wins
// over both. Every problem is told on stderr; none stops the game.
MappingsAdded LoadControllerDatabase(const QString& configFolder);

}  // namespace ozzle
