/*
 * Walks the chunks of a RIFF WAVE file in a byte span and checks every length against the RIFF
 * size. It fills WaveInfo from the format chunk and copies the data chunk. Other chunks are
 * skipped. A data chunk must come after a format chunk, and the file is refused unless both
 * appear.
 */
#include "audio/wave_reader.h"

#include <algorithm>

namespace ozzle {
namespace {

std::uint32_t Get32(std::span<const std::uint8_t> in, std::size_t at)
{
    // Little-endian, so the bytes 44 AC 00 00 read as 44100.
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

int Get16(std::span<const std::uint8_t> in, std::size_t at)
{
    return in[at] | (in[at + 1] << 8);
}

bool TagIs(std::span<const std::uint8_t> in, std::size_t at, const char* tag)
{
    // Bounds are checked first, so a tag that would run past the end counts as absent.
    return in.size() >= at + 4 && std::equal(tag, tag + 4, in.begin() + static_cast<long>(at));
}

}  // namespace

bool ReadWave(std::span<const std::uint8_t> bytes, WaveInfo& info, std::string& error)
{
    info = WaveInfo{};
    if (!TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // The RIFF size counts from byte 8. Chunks end at 8 plus that size, and any bytes after that
    // are ignored.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(Get32(bytes, 4));
    if (riffEnd > bytes.size()) {
        error = "RIFF size runs past the end of the file";
        return false;
    }
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= riffEnd) {
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > riffEnd) {
            error = "chunk runs past the end of the RIFF data";
            return false;
        }
        if (TagIs(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "format chunk too short";
                return false;
            }
            // The fields sit at body offsets 0, 2, 4, 12 and 14. The byte rate at offset 8 is not
            // read.
            info.format = Get16(bytes, body);
            info.channels = Get16(bytes, body + 2);
            info.rate = static_cast<int>(Get32(bytes, body + 4));
            info.blockAlign = Get16(bytes, body + 12);
            info.bitsPerSample = Get16(bytes, body + 14);
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return false;
            }
            // A later fmt or data chunk replaces what an earlier one set.
            info.data.assign(bytes.begin() + static_cast<long>(body), bytes.begin() + static_cast<long>(body + size));
            haveData = true;
        }
        // An odd-sized chunk carries a pad byte, so a 7-byte chunk at 12 moves on to 12 + 8 + 7 +
        // 1 = 28.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no format chunk";
        return false;
    }
    return true;
}

}  // namespace ozzle
