/*
 * Reads the benchmark gardens from their level source once and shares the result.
 */
#include "bench_gardens.h"

#include "world/level_file.h"
#include "world/level_source.h"

#include <stdexcept>

namespace ozzle::bench {

const LevelSet& Gardens()
{
    // The lambda runs on the first call only; if it throws, the static stays unset and the next
    // call tries again.
    static const LevelSet gardens = [] {
        const ParsedSource parsed = ReadLevelSourceFile(OZZLE_BENCH_GARDENS);
        if (!parsed.fields) throw std::runtime_error("cannot read " OZZLE_BENCH_GARDENS ": " + parsed.error.what);
        return InterpretFields(*parsed.fields);
    }();
    return gardens;
}

}  // namespace ozzle::bench
