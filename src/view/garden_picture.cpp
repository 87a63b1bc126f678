#include "view/garden_picture.h"

#include "view/sprite_sheet.h"
#include "view/tile_sprites.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace ozzle {
namespace {

// Cut once: the level chooser draws ten gardens at a time.
const SpriteSheet& GameSprites()
{
    static const SpriteSheet sprites = [] {
        SpriteSheet sheet;
        sheet.LoadGameSprites();
        return sheet;
    }();
    return sprites;
}

}  // namespace

QImage GardenPicture(const LevelMap& map, int cellPixels)
{
    const SpriteSheet& sprites = GameSprites();
    if (sprites.count() == 0) return {};
    QImage picture(kMapColumns * kGameCellPixels, kMapRows * kGameCellPixels, QImage::Format_RGB32);
    picture.fill(Qt::black);  // what the game's view shows where a sprite is see-through
    QPainter painter(&picture);
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            const int code = map.at(column, row);
            const QPoint at(column * kGameCellPixels, row * kGameCellPixels);
            // Empty ground under everything, then the cell's own picture; the
            // start cell shows the hero standing on the ground.
            sprites.Draw(painter, SpriteOf(tcEmpty), at);
            if (IsTileCode(code)) sprites.Draw(painter, SpriteOf(code), at);
        }
    painter.end();
    if (cellPixels == kGameCellPixels) return picture;
    // Whole multiples keep every pixel square; a smaller picture is smoothed.
    const Qt::TransformationMode mode =
        cellPixels % kGameCellPixels == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    return picture.scaled(kMapColumns * cellPixels, kMapRows * cellPixels, Qt::IgnoreAspectRatio, mode);
}

QImage GardenPictureOfWidth(const LevelMap& map, int width)
{
    width = std::max(width, kMapColumns);
    if (width % kMapColumns == 0) return GardenPicture(map, width / kMapColumns);  // square cells
    // Square cells a little larger first: far less to smooth than from the game's size.
    const QImage picture = GardenPicture(map, width / kMapColumns + 1);
    if (picture.isNull() || width == picture.width()) return picture;
    const int height = (width * kMapRows + kMapColumns / 2) / kMapColumns;
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<std::string> GardenPng(const LevelMap& map, int cellPixels)
{
    return PngOf(GardenPicture(map, cellPixels));
}

std::optional<std::string> PngOf(const QImage& picture)
{
    if (picture.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

}  // namespace ozzle
