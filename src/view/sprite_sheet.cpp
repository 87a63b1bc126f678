/*
 * Turns magenta pixels transparent and cuts a loaded strip into equal squares that Draw paints by
 * index. Load reads the picture and hands it to Cut, and LoadGameSprites passes the game strip's
 * count and cell size. Cut empties the sheet before checking, so a failed load leaves nothing to
 * draw.
 */
#include "view/sprite_sheet.h"

#include "view/tile_sprites.h"
#include "world/cell_geometry.h"

#include <QPainter>

#include <art/pictures.h>

namespace ozzle {

QImage WithMagentaTransparent(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(255, 0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha is forced opaque before comparing, so magenta matches whatever its alpha was, and
        // it becomes fully transparent black.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    // Premultiplied is what the raster painter blends fastest.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage InDisplayFormat(const QImage& picture)
{
    if (picture.isNull()) return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}

bool SpriteSheet::Load(const QString& resource, int count, int size)
{
    return Cut(QImage(resource), count, size);
}

bool SpriteSheet::LoadGameSprites(pictures::TileLook look)
{
    return Load(pictures::Tiles(look).sprites, kSpriteCount, kCellPixels);
}

bool SpriteSheet::Cut(const QImage& strip, int count, int size)
{
    sprites_.clear();
    size_ = size;
    // For example, 90 sprites of 48 pixels need a strip at least 4320 wide and 48 high.
    if (strip.isNull() || count <= 0 || size <= 0 || strip.width() < count * size || strip.height() < size)
        return false;
    const QImage keyed = WithMagentaTransparent(strip);
    sprites_.reserve(static_cast<std::size_t>(count));
    // Sprite k starts at x = k * size: with size 48, sprite 2 starts at x = 96.
    for (int k = 0; k < count; ++k) sprites_.push_back(keyed.copy(k * size, 0, size, size));
    return true;
}

void SpriteSheet::Draw(QPainter& painter, int index, QPoint topLeft) const
{
    // Any index is ignored on an empty sheet, since count() is then 0.
    if (index < 0 || index >= count()) return;
    painter.drawImage(topLeft, sprites_[static_cast<std::size_t>(index)]);
}

}  // namespace ozzle
