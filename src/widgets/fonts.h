// The game's fonts. Liberation Sans and Liberation Mono stand in for the
// design's "Arial"/"MS Sans Serif" and "Courier New".
#pragma once

#include <QFont>

namespace ozzle {

inline constexpr const char* kMonospacedFace = "Liberation Mono";  // for "Courier New"
inline constexpr const char* kSansFace = "Liberation Sans";        // for "Arial", "MS Sans Serif"

// A sans-serif font whose em is `pixels` high.
QFont SansFont(int pixels, bool bold = false);

}  // namespace ozzle
