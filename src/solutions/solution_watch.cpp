#include "solutions/solution_watch.h"

namespace ozzle {

SolutionToWatch SolutionToWatchFor(const LevelSet& levels, int n, const LevelSolutions& solutions)
{
    const std::optional<LevelSolution>& solution = solutions.Level(n);
    const SolutionCheck check = CheckSolution(levels, n, solution);
    SolutionToWatch watch{check.verdict, std::nullopt, check.play.tick};
    if (check.verdict != SolutionVerdict::Verified) return watch;
    watch.script = ParseReplay(solution->replay).script;  // it played, so it parses
    // The solution is bound to its level's fingerprint, which was checked; the
    // level file it was recorded in may since hold other levels, or be this
    // one under another name. The viewer must not call it another file's.
    if (watch.script) watch.script->levelFileSha256.reset();
    return watch;
}

}  // namespace ozzle
