// The game's fonts. Liberation Sans stands in for "Arial" and "MS Sans Serif".
#pragma once

#include <QFont>

namespace ozzle {

// A sans-serif font whose em is `pixels` high.
QFont SansFont(int pixels, bool bold = false);

}  // namespace ozzle
