#include "view/garden_picture.h"

#include "view/sprite_sheet.h"
#include "view/tile_sprites.h"

#include <QBuffer>
#include <QPainter>

namespace ozzle {

QImage GardenPicture(const LevelMap& map, int cellPixels)
{
    SpriteSheet sprites;
    if (!sprites.LoadGameSprites()) return {};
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

std::optional<std::string> GardenPng(const LevelMap& map, int cellPixels)
{
    const QImage picture = GardenPicture(map, cellPixels);
    if (picture.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

}  // namespace ozzle
