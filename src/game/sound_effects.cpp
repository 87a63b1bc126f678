/*
 * Streams the effect as IsSound and SoundName give it, else its bare number.
 */
#include "game/sound_effects.h"

#include <ostream>

namespace ozzle {

std::ostream& operator<<(std::ostream& out, Sound effect)
{
    if (IsSound(effect)) return out << SoundName(effect);
    return out << "Sound(" << SoundNumber(effect) << ")";
}

}  // namespace ozzle
