/*
 * Draws each garden picture at most once while the cache keeps it: a key made from the map's cells
 * and the width finds a kept copy before any drawing.
 */
#include "app/chooser/garden_picture_cache.h"

#include "view/garden_picture.h"

namespace ozzle {

GardenPictureCache& GardenPictureCache::Shared()
{
    static GardenPictureCache cache;
    return cache;
}

QImage GardenPictureCache::Picture(const LevelMap& map, int width)
{
    // The key is the raw cell bytes followed by the width in decimal, so the same garden in two
    // level files shares one entry.
    QByteArray key(reinterpret_cast<const char*>(map.cells.data()), static_cast<qsizetype>(map.cells.size()));
    key.append(QByteArray::number(width));
    if (const QImage* kept = pictures_.object(key)) return *kept;
    const QImage picture = GardenPictureOfWidth(map, width);
    ++drawn_;
    // A null picture is never kept, so it is drawn again on the next call; a kept one costs its
    // byte size against the cache's limit.
    if (!picture.isNull()) pictures_.insert(key, new QImage(picture), static_cast<qsizetype>(picture.sizeInBytes()));
    return picture;
}

}  // namespace ozzle
