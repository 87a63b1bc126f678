// Feeds arbitrary text to the level-source parser. A source it accepts must
// write out and parse back to the same fields.
#include "world/level_source.h"

#include <cstdlib>
#include <string_view>

using namespace ozzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedSource parsed = ParseLevelSource(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.fields) return 0;
    const ParsedSource again = ParseLevelSource(WriteLevelSource(*parsed.fields));
    if (!again.fields || *again.fields != *parsed.fields) std::abort();
    return 0;
}
