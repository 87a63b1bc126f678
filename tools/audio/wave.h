// WAVE files of 8-bit mono PCM, the form every sound effect of the game takes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ozzle::audio {

constexpr int kEffectRate = 11025;  // samples per second

// A RIFF "WAVE" file with one PCM channel of 8-bit unsigned samples (128 is silence).
std::vector<unsigned char> EncodeWave(const std::vector<std::uint8_t>& samples, int rate = kEffectRate);

struct WaveInfo {
    int format = 0;  // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::vector<std::uint8_t> data;  // the "data" chunk as stored
};

// Reads the chunks of a RIFF WAVE file. On a malformed file returns false and
// says why in `error`.
bool DecodeWave(const std::vector<unsigned char>& bytes, WaveInfo& info, std::string& error);

}  // namespace ozzle::audio
