// Feeds arbitrary bytes to the level-file reader. Whatever it accepts must
// hold only known codes and must write back to exactly the same bytes.
#include "world/level_file.h"
#include "world/tiles.h"

#include <cstdlib>
#include <vector>

using namespace ozzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const DecodedLevelFile decoded = DecodeLevelFile(bytes);
    if (decoded.status != DecodedLevelFile::Status::Ok) return 0;
    const LevelSet set = InterpretFields(decoded.fields);
    for (const auto& level : set.Levels) {
        for (std::uint8_t code : level.Map.cells)
            if (!IsTileCode(code)) std::abort();
        if (level.Password.size() > kMaxTextLength) std::abort();
    }
    if (EncodeLevelFile(decoded.fields) != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) std::abort();
    // The set as the game holds it writes a file that reads back as the same set.
    if (InterpretFields(DecodeLevelFile(EncodeLevelFile(set)).fields) != set) std::abort();
    return 0;
}
