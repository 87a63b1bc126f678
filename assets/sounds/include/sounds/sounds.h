// Where the program finds its sound effects (rendered from assets/sounds by ozzle-audio).
#pragma once

#include <QString>

namespace ozzle::sounds {

// The resource folder of SOUNDA.wav … SOUNDP.wav: ":/sounds".
QString Folder();

}  // namespace ozzle::sounds
