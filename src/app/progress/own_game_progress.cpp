/*
 * Passes each level the game finishes to the store as it happens and remembers which bests it set.
 * Once the game's recording has a name, each of those bests can then point at it.
 */
#include "app/progress/own_game_progress.h"

namespace ozzle {

OwnGameProgress::OwnGameProgress(ProgressStore& store, QString setHash, const Game& game, bool atLevelStart)
    : store_(store), setHash_(std::move(setHash)), results_(game, atLevelStart)
{
}

void OwnGameProgress::Tick(const Game& after, int tickInterval)
{
    const std::optional<LevelResult> result = results_.Tick(after);
    if (!result) return;
    const ProgressStore::Bests bests = store_.Finished(setHash_, *result, tickInterval);
    if (bests.Any()) bests_.emplace_back(result->level, bests);
}

void OwnGameProgress::Recorded(const QString& fileName)
{
    for (const auto& [level, bests] : bests_) store_.ShownBy(setHash_, level, bests, fileName);
    bests_.clear();
}

}  // namespace ozzle
