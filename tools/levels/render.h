// Draws a level's whole garden (32 × 25 cells of 48 × 48 pixels) with the
// game's sprites, as the game shows it at the level's start.
#pragma once

#include "world/level_set.h"

#include <string>

namespace ozzle {

// Writes the picture to `path` (PNG), never over `input` (the level file it
// was drawn from). Returns an error text, empty on success.
std::string RenderLevel(const LevelMap& map, const std::string& path, const std::string& input);

}  // namespace ozzle
