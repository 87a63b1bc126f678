// Each level's solution, played again in the background after the level
// changes, so the editor can show at the level's letter whether it is still
// verified. A check plays a copy of the set in a worker thread (well under a
// second); painting goes on meanwhile, and a change made during a check
// queues one more check with the newest copy.
#pragma once

#include "editor/editor_status.h"
#include "solutions/solution_check.h"
#include "solutions/solutions_file.h"
#include "world/level_set.h"

#include <QTimer>

#include <array>
#include <functional>
#include <future>
#include <optional>

namespace ozzle {

class SolutionChecks {
public:
    using Shown = std::function<void(int level, SolutionState state)>;

    // `solutions` are the set's, owned by the window; a level whose solution
    // still finishes it after a change gets the new level's fingerprint.
    SolutionChecks(LevelSolutions& solutions, Shown shown);
    ~SolutionChecks();  // waits for checks still running

    void Recheck(const LevelSet& set, int level);
    void RecheckAll(const LevelSet& set);

    SolutionState State(int level) const { return states_[Index(level)]; }
    bool Busy() const;

private:
    struct Running {
        std::future<SolutionCheck> result;
        std::string replay;       // the replay being played
        std::string levelSha256;  // the fingerprint of the level it is played on
    };
    static std::size_t Index(int level) { return static_cast<std::size_t>(level - 1); }
    void Start(const LevelSet& set, int level);
    void Poll();
    void Finish(int level, const Running& job, const SolutionCheck& check);
    void Show(int level, SolutionState state);

    LevelSolutions& solutions_;
    Shown shown_;
    std::array<SolutionState, kLevelCount> states_{};
    std::array<std::optional<Running>, kLevelCount> running_;
    std::array<std::optional<LevelSet>, kLevelCount> queued_;
    QTimer poll_;
};

}  // namespace ozzle
