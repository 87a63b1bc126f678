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

// The garden `width` pixels wide (at least one per cell) and as high as its
// shape makes it (25/32 of the width, rounded), smoothed: the size a file
// manager asks of a thumbnail. Null when the sprites are missing.
QImage GardenPictureOfWidth(const LevelMap& map, int width);

// A picture as the bytes of a PNG file; nothing for a null picture.
std::optional<std::string> PngOf(const QImage& picture);

// GardenPicture as the bytes of a PNG file; nothing when the sprites are missing.
std::optional<std::string> GardenPng(const LevelMap& map, int cellPixels = kGameCellPixels);

}  // namespace ozzle
