// Pictures made by the tests: every sprite a solid colour of its own, so a
// pixel tells which sprite was drawn there, and banners with a coloured
// lettering strip, a magenta hole and spare rows that must never show.
#pragma once

#include "view/sprite_sheet.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace ozzle::testing {

inline constexpr QRgb kMagenta = 0xffff00ff;

// Sprite 35 is all magenta, as in the game's strip.
inline QRgb SpriteColour(int k)
{
    if (k == 35) return kMagenta;
    return qRgb(20 + 2 * k, 220 - 2 * k, (k * 53) % 200 + 30);
}

inline QImage SpriteStrip(int count = 90, int size = 48)
{
    QImage strip(count * size, size, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int k = 0; k < count; ++k) painter.fillRect(k * size, 0, size, size, QColor::fromRgb(SpriteColour(k)));
    return strip;
}

inline SpriteSheet TestSprites()
{
    SpriteSheet sheet;
    sheet.Cut(SpriteStrip(), 90, 48);
    return sheet;
}

// 336 x 55: rows 0..47 lettering colour with the left 48 columns magenta,
// rows 48..54 a colour that must never be seen.
inline constexpr QRgb kSpareRows = 0xff123456;
inline QImage Banner(QRgb lettering)
{
    QImage banner(336, 55, QImage::Format_RGB32);
    banner.fill(kSpareRows);
    QPainter painter(&banner);
    painter.fillRect(0, 0, 336, 48, QColor::fromRgb(lettering));
    painter.fillRect(0, 0, 48, 48, QColor::fromRgb(kMagenta));
    return banner;
}

}  // namespace ozzle::testing
