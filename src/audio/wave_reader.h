// Reads the chunks of a RIFF WAVE file. Plain C++, shared by the game's effect
// bank and the sound tool (tools/audio), which checks the files it writes with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ozzle {

struct WaveInfo {
    int format = 0;  // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::vector<std::uint8_t> data;  // the "data" chunk as stored
};

// The format and the data of a RIFF WAVE file. On a malformed file returns
// false and says why in `error`; what the format allows is the caller's choice.
bool ReadWave(std::span<const std::uint8_t> bytes, WaveInfo& info, std::string& error);

}  // namespace ozzle
