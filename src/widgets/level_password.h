// Which level a typed password opens: the Level Password dialog's rule,
// which the level chooser follows too.
#pragma once

#include <QString>

namespace ozzle {

struct LevelSet;

// The level a password opens, 1..10, or 0: levels are tried from J down to A
// and the last match wins, so of several levels sharing a password the one
// nearest to A is taken. An empty text opens nothing. Level passwords are
// 8-bit Windows-1252 and compared exactly.
int LevelForPassword(const LevelSet& levels, const QString& typed);

}  // namespace ozzle
