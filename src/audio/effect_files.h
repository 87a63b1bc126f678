// The sound effects as files: ozzle-audio renders each under this name, and
// the game loads them by the same. Plain C++, in the library the sound tool
// shares with the game.
#pragma once

#include "game/sound_effects.h"

#include <string>

namespace ozzle {

// "SOUNDA.wav" for Sound::AppleTaken (1) … "SOUNDP.wav" for Sound::MonsterSquashed (16):
// "SOUND", the effect's number as a capital letter, ".wav".
std::string EffectFileName(Sound effect);

}  // namespace ozzle
