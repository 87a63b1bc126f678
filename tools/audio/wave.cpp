/*
 * Builds a WAVE file in memory: a 44-byte RIFF header describing 8-bit mono PCM at the given rate,
 * then the samples, then one pad byte when their count is odd.
 */
#include "wave.h"

namespace ozzle::audio {

namespace {

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    // Values are written little-endian, with the least significant byte first, as RIFF requires.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void Put16(std::vector<unsigned char>& out, std::uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

}  // namespace

std::vector<unsigned char> EncodeWave(const std::vector<std::uint8_t>& samples, int rate)
{
    std::vector<unsigned char> out;
    out.reserve(44 + samples.size() + 1);
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = dataSize % 2;  // chunks are word-aligned
    PutTag(out, "RIFF");
    // The size counts everything after these first 8 bytes: "WAVE", the fmt chunk and the data
    // chunk with its pad. For 3 samples, that is 4 + 24 + 12 = 40.
    Put32(out, 4 + (8 + 16) + (8 + dataSize + pad));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate));  // bytes per second
    Put16(out, 1);  // block align
    Put16(out, 8);  // bits per sample
    PutTag(out, "data");
    // The data chunk's size leaves out the pad byte.
    Put32(out, dataSize);
    out.insert(out.end(), samples.begin(), samples.end());
    // The pad byte is 128, the silence value, so a reader that plays it hears nothing.
    if (pad) out.push_back(128);
    return out;
}

}  // namespace ozzle::audio
