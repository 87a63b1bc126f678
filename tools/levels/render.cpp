/*
 * Draws a level map into a PNG file and returns an error text, or an empty string on success. The
 * sprite strip is loaded and its magenta key is made transparent. Each cell then gets empty
 * ground, with the tile's own sprite on top. The picture is encoded in memory and only then
 * written with WriteFileSafely.
 */
#include "render.h"

#include "world/cell_geometry.h"
#include "world/safe_file_writer.h"
#include "view/tile_sprites.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QString>

namespace ozzle {
namespace {

// The sprite strip with its magenta key turned transparent.
QImage LoadSprites()
{
    QImage strip(QStringLiteral(":/pictures/sprites.png"));
    // A null strip is returned unchanged so that the caller reports it as missing.
    if (strip.isNull()) return strip;
    // ARGB32 gives every scanline one QRgb per pixel, so setting a pixel to 0 makes it fully
    // transparent.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y) {
        // The mask drops the alpha byte, so only the RGB value is compared with the key.
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == 0xFF00FFu) line[x] = 0;
    }
    return strip;
}

}  // namespace

std::string RenderLevel(const LevelMap& map, const std::string& path)
{
    const QImage sprites = LoadSprites();
    if (sprites.isNull()) return "the sprite strip :/pictures/sprites.png is missing";
    QImage picture(kMapColumns * kCellPixels, kMapRows * kCellPixels, QImage::Format_RGB32);
    QPainter painter(&picture);
    const auto draw = [&](int sprite, int column, int row) {
        // The sprite index picks the horizontal offset in the strip. If kCellPixels were 48,
        // sprite 3 would start at x=144.
        painter.drawImage(column * kCellPixels, row * kCellPixels, sprites, sprite * kCellPixels, 0, kCellPixels, kCellPixels);
    };
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            const int code = map.at(column, row);
            // Empty ground under everything, then the cell's own picture; the
            // start cell shows the hero standing on the ground.
            draw(SpriteOf(tcEmpty), column, row);
            // Codes that are not tiles keep only the ground.
            if (!IsTileCode(code)) continue;
            draw(SpriteOf(code), column, row);
        }
    // Painting has to end before the image is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return "cannot make the PNG picture";
    // The PNG is fully built before anything is written, so a failed encode leaves the file
    // untouched.
    const WriteResult written = WriteFileSafely(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written.Succeeded()) return "cannot write " + path + ": " + written.error;
    return {};
}

}  // namespace ozzle
