// The pictures of gardens the chooser shows, each made once (as
// `ozzle-levels render --size` makes it) and kept: opening the chooser again,
// or on another level file holding the same garden, draws nothing anew.
#pragma once

#include "world/level_set.h"

#include <QCache>
#include <QImage>

namespace ozzle {

class GardenPictureCache {
public:
    // The one the program shares.
    static GardenPictureCache& Shared();

    // The garden `width` pixels wide; null when the sprites are missing.
    QImage Picture(const LevelMap& map, int width);

    void Clear() { pictures_.clear(); }
    // How many pictures had to be drawn so far.
    int Drawn() const { return drawn_; }

private:
    QCache<QByteArray, QImage> pictures_{32 * 1024 * 1024};  // cost: bytes
    int drawn_ = 0;
};

}  // namespace ozzle
