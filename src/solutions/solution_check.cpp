/*
 * Plays a recorded replay on a fresh Game and judges a level's stored solution by it. PlaySolution
 * parses the replay, checks that it is for level n and seeds the generator. It then feeds each
 * run's input one tick at a time until the level is done, the hero dies or the runs end.
 * CheckSolution combines that play with a comparison of the stored fingerprint against the level
 * as it now is, and SolutionCheckText and PlayText put the result into words.
 */
#include "solutions/solution_check.h"

#include "game/game.h"
#include "replay/replay_file.h"

namespace ozzle {
namespace {

// The fields follow SolutionPlay's order: finishes is false, then tick, why, failure, figure and
// detail.
SolutionPlay Failure(std::uint64_t tick, std::string why, SolutionFailure failure, int figure = 0, std::string detail = {})
{
    return {false, tick, std::move(why), failure, figure, std::move(detail)};
}

std::string PlayText(const SolutionPlay& play)
{
    if (play.finishes) return "the hero reaches the exit at tick " + std::to_string(play.tick);
    // Tick 0 means the replay failed before any tick was played (unreadable or for the wrong
    // level), so no tick is named.
    if (play.tick == 0) return play.why;
    return "at tick " + std::to_string(play.tick) + " " + play.why;
}

}  // namespace

SolutionPlay PlaySolution(const LevelSet& set, int n, const std::string& replay, std::optional<std::uint32_t> rng,
                          const SolutionWatcher& watch)
{
    const ParsedReplay parsed = ParseReplay(replay);
    if (!parsed.script)
        return Failure(0, "its replay cannot be read (line " + std::to_string(parsed.error.line) + ": " +
                              parsed.error.what + ")",
                       SolutionFailure::Unreadable, parsed.error.line, parsed.error.what);
    const ReplayScript& script = *parsed.script;
    if (script.level != n)
        return Failure(0, "its replay starts at level " + std::to_string(script.level), SolutionFailure::WrongLevel,
                       script.level);

    Game game(set);
    // An rng given by the caller overrides the generator state the replay itself recorded.
    game.random().SetState(rng.value_or(script.rng));
    game.StartGame(n);
    std::uint64_t tick = 0;
    for (const TickRun& run : script.runs) {
        for (std::uint32_t i = 0; i < run.count; ++i) {
            game.Tick(InputOf(run));
            // The tick counter starts at 1 for the first tick played, so the watcher and the
            // result both see the tick just played.
            ++tick;
            if (watch) watch(game, tick);
            const GameVariables& vars = game.vars();
            // Finishing is checked before dying, so a tick on which both happen counts as
            // finished.
            if (vars.LevelDone) return {true, tick, {}, SolutionFailure::None, 0, {}};
            if (vars.Dying) {
                // The countdown kills as it takes its step, with none left.
                const bool timeOut = vars.TimeLeft <= 0 && vars.TimeTick == 0;
                // A suicide run is reported as such even when the time also ran out on the same
                // tick.
                if (run.suicide)
                    return Failure(tick, "the Suicide command ended the hero's life", SolutionFailure::Suicide);
                if (timeOut) return Failure(tick, "the time ran out", SolutionFailure::TimeOut);
                return Failure(tick, "the hero died", SolutionFailure::Died);
            }
        }
    }
    return Failure(tick, "the replay ends before the level is finished (" +
                             std::to_string(game.vars().ApplesLeft) + " apples left)",
                   SolutionFailure::EndsEarly, static_cast<int>(game.vars().ApplesLeft));
}

SolutionCheck CheckSolution(const LevelSet& set, int n, const std::optional<LevelSolution>& solution,
                            std::optional<std::uint32_t> rng)
{
    if (!solution) return {};
    SolutionCheck check;
    check.play = PlaySolution(set, n, solution->replay, rng);
    // The hash alone decides staleness: a changed level is Stale whether or not the replay still
    // finishes, and the play is kept so the text can say which.
    if (solution->recordSha256 != LevelRecordSha256(set.Level(n)))
        check.verdict = SolutionVerdict::Stale;
    else
        check.verdict = check.play.finishes ? SolutionVerdict::Verified : SolutionVerdict::Fails;
    return check;
}

std::string SolutionCheckText(const SolutionCheck& check)
{
    switch (check.verdict) {
    case SolutionVerdict::Verified: return "verified: " + PlayText(check.play);
    case SolutionVerdict::Fails:
        // A zero tick marks a failure before play began, worded without a tick.
        return check.play.tick == 0 ? "fails: " + check.play.why
                                    : "fails at tick " + std::to_string(check.play.tick) + ": " + check.play.why;
    case SolutionVerdict::Stale:
        return std::string("stale: the level has changed since its solution was recorded; ") +
               (check.play.finishes ? "the solution still finishes it (" + PlayText(check.play) + ")"
                                    : "the solution no longer finishes it (" + PlayText(check.play) + ")");
    case SolutionVerdict::Missing: break;
    }
    return "missing";
}

LevelSolution SolutionFor(const LevelRecord& level, std::string replay)
{
    // Reading a block back appends a line break to every replay line, so ending the replay in one
    // keeps the stored solution equal to what a save and reload give.
    if (!replay.empty() && replay.back() != '\n') replay += '\n';
    return {LevelRecordSha256(level), std::move(replay)};
}

}  // namespace ozzle
