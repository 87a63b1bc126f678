/*
 * Builds an effect's file name from its number, so 3 gives SOUNDC.wav.
 */
#include "audio/effect_files.h"

namespace ozzle {

std::string EffectFileName(Sound effect)
{
    std::string name = "SOUND";
    name += static_cast<char>('A' + SoundNumber(effect) - 1);
    name += ".wav";
    return name;
}

}  // namespace ozzle
