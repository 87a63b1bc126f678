/*
 * Builds a pixel-sized Liberation Sans, with a sans-serif hint for when it is missing.
 */
#include "app/fonts.h"

namespace ozzle {

QFont SansFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace ozzle
