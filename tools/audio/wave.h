// WAVE files of 8-bit mono PCM, the form every sound effect of the game takes.
// They are read back with the game's own reader (audio/wave_reader.h).
#pragma once

#include <cstdint>
#include <vector>

namespace ozzle::audio {

constexpr int kEffectRate = 11025;  // samples per second

// A RIFF "WAVE" file with one PCM channel of 8-bit unsigned samples (128 is silence).
std::vector<unsigned char> EncodeWave(const std::vector<std::uint8_t>& samples, int rate = kEffectRate);

}  // namespace ozzle::audio
