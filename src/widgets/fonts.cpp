/*
 * Builds the sans-serif fonts by pixel size; the style hint covers a missing face.
 */
#include "widgets/fonts.h"

namespace ozzle {

QFont SansFont(int pixels, bool bold)
{
    QFont font{QLatin1String(kSansFace)};
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace ozzle
