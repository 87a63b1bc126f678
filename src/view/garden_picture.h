// A level's whole garden (32 × 25 cells) drawn with the game's sprites, as the
// game shows it when the level starts: the editor's Export Picture and
// `ozzle-levels render` both make their PNGs here.
#pragma once

#include "world/cell_geometry.h"
#include "world/level_set.h"

#include <QImage>

#include <optional>
#include <string>

namespace ozzle {

inline constexpr int kGameCellPixels = kCellPixels;  // the game's own cell: the picture at scale 1

// The garden with each cell `cellPixels` square (the game's 48 scaled; a
// whole multiple stays sharp). Null when the sprites are missing.
QImage GardenPicture(const LevelMap& map, int cellPixels = kGameCellPixels);

// The same as the bytes of a PNG file; nothing when the sprites are missing.
std::optional<std::string> GardenPng(const LevelMap& map, int cellPixels = kGameCellPixels);

}  // namespace ozzle
