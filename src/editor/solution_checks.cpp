/*
 * Re-runs CheckSolution for each level's stored solution on a std::async thread, keeping at most
 * one job per level. A set that arrives while that level's job runs is parked in queued_, newest
 * only. A 20 ms QTimer polls from the owning thread: a finished job either restarts with the
 * queued set or records its outcome, giving the solution the checked level's fingerprint when its
 * replay still finishes. Every state change passes through Show, which stores it and calls shown_.
 */
#include "solution_checks.h"

#include <chrono>

namespace ozzle {

SolutionChecks::SolutionChecks(LevelSolutions& solutions, Shown shown) : solutions_(solutions), shown_(std::move(shown))
{
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
}

SolutionChecks::~SolutionChecks()
{
    // Each running job is waited for before the members it reports into are destroyed.
    for (auto& job : running_)
        if (job) job->result.wait();
}

bool SolutionChecks::Busy() const
{
    for (const auto& job : running_)
        if (job) return true;
    for (const auto& set : queued_)
        if (set) return true;
    return false;
}

void SolutionChecks::RecheckAll(const LevelSet& set)
{
    for (int n = 1; n <= kLevelCount; ++n) Recheck(set, n);
}

void SolutionChecks::Recheck(const LevelSet& set, int level)
{
    if (!solutions_.Level(level)) {
        queued_[Index(level)].reset();  // a check still running finds no solution and is dropped
        Show(level, SolutionState::None);
        return;
    }
    Show(level, SolutionState::Checking);
    if (running_[Index(level)])
        queued_[Index(level)] = set;  // only the newest copy matters
    else
        Start(set, level);
}

void SolutionChecks::Start(const LevelSet& set, int level)
{
    const LevelSolution& solution = *solutions_.Level(level);
    Running job;
    job.replay = solution.replay;
    job.levelSha256 = LevelRecordSha256(set.Level(level));
    // The lambda copies set, level and solution, so the thread never touches solutions_ or the
    // caller's set. The fingerprint is taken from that same copy.
    job.result = std::async(std::launch::async, [set, level, solution] { return CheckSolution(set, level, solution); });
    running_[Index(level)] = std::move(job);
    if (!poll_.isActive()) poll_.start();
}

void SolutionChecks::Poll()
{
    for (int n = 1; n <= kLevelCount; ++n) {
        std::optional<Running>& job = running_[Index(n)];
        // wait_for with zero time only tests readiness, so polling never blocks.
        if (!job || job->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        Running done = std::move(*job);
        job.reset();
        const SolutionCheck check = done.result.get();
        // When a newer set is queued, this result is dropped and the newer copy checked instead.
        // If the solution is gone by then, Finish finds none and returns.
        if (std::optional<LevelSet> newer = std::exchange(queued_[Index(n)], std::nullopt)) {
            if (solutions_.Level(n)) {
                Start(*newer, n);
                continue;
            }
        }
        Finish(n, done, check);
    }
    // The timer stops once nothing is running or queued, and Start restarts it.
    if (!Busy()) poll_.stop();
}

// A solution that still finishes its changed level is a solution of the level
// as it is now: it takes the new fingerprint. One that does not is stale.
void SolutionChecks::Finish(int level, const Running& job, const SolutionCheck& check)
{
    std::optional<LevelSolution>& solution = solutions_.Level(level);
    if (!solution || solution->replay != job.replay) return;  // replaced meanwhile; its own check follows
    if (check.play.finishes) {
        solution->recordSha256 = job.levelSha256;
        Show(level, SolutionState::Verified);
    } else {
        Show(level, SolutionState::Stale);
    }
}

void SolutionChecks::Show(int level, SolutionState state)
{
    states_[Index(level)] = state;
    // shown_ may be empty, and the state is stored either way.
    if (shown_) shown_(level, state);
}

}  // namespace ozzle
