// Feeds arbitrary text to the replay reader. A replay it accepts must write
// out and read back to the same game: the same header, the same input tick by
// tick (the writer may split runs around checkpoints), the same checkpoints;
// and writing that again gives the same text.
#include "replay/replay_writer.h"

#include <cstdlib>
#include <string_view>

using namespace ozzle;

namespace {

// Whether two lists of runs give the same input at every tick.
bool SameTicks(const std::vector<TickRun>& a, const std::vector<TickRun>& b)
{
    std::size_t i = 0, j = 0;
    std::uint64_t leftA = 0, leftB = 0;
    for (;;) {
        while (leftA == 0 && i < a.size()) leftA = a[i++].count;
        while (leftB == 0 && j < b.size()) leftB = b[j++].count;
        if (leftA == 0 || leftB == 0) return leftA == leftB;
        TickRun runA = a[i - 1], runB = b[j - 1];
        runA.count = runB.count = 0;
        if (!(runA == runB)) return false;
        const std::uint64_t both = std::min(leftA, leftB);
        leftA -= both;
        leftB -= both;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedReplay parsed = ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.script) {
        if (parsed.error.what.empty() || parsed.error.line < 0) std::abort();
        return 0;
    }
    const std::string text = WriteReplay(*parsed.script, "fuzzed");
    const ParsedReplay again = ParseReplay(text);
    if (!again.script) std::abort();
    ReplayScript a = *parsed.script, b = *again.script;
    if (!SameTicks(a.runs, b.runs)) std::abort();
    a.runs.clear();
    b.runs.clear();
    // A name loses what a header line cannot hold ('#', line breaks); the
    // text written again shows whether what is left stays.
    a.name = b.name;
    if (!(a == b)) std::abort();
    if (WriteReplay(*again.script, "fuzzed") != text) std::abort();
    return 0;
}
