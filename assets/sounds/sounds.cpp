/*
 * Names the resource folder the sound effects are read from.
 */
#include "sounds/sounds.h"

namespace ozzle::sounds {

QString Folder() { return QStringLiteral(":/sounds"); }

}  // namespace ozzle::sounds
