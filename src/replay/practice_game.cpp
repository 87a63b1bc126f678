/*
 * Practice runs through a Rewinder made in Begin: Played feeds it each tick, RewindStep restores
 * the game from it, and End takes its text and drops it. While none runs, the others give false, 0
 * or empty.
 */
#include "replay/practice_game.h"

#include <algorithm>

namespace ozzle {

void PracticeGame::Begin(std::optional<std::string> levelFileSha256)
{
    level_ = game_.vars().LevelNo;
    rewinder_.emplace(game_.levelSet(), game_, std::move(levelFileSha256));
}

std::uint64_t PracticeGame::Ticks() const { return rewinder_ ? rewinder_->Ticks() : 0; }
std::uint64_t PracticeGame::LevelStart() const { return rewinder_ ? rewinder_->LevelStart() : 0; }

bool PracticeGame::RewindStep()
{
    if (!rewinder_ || !game_.Playing()) return false;
    // Never back before the level's first tick: with 1 tick played since it, back is min(2, 1) =
    // 1, and at the start it is 0 and nothing moves.
    const std::uint64_t back = std::min(kRewindPerTick, rewinder_->Ticks() - rewinder_->LevelStart());
    if (back == 0) return false;
    game_.Restore(rewinder_->RewindTo(rewinder_->Ticks() - back));
    return true;
}

bool PracticeGame::Played(const TickInput& input, bool highScoreDialogWanted)
{
    if (!rewinder_) return false;
    rewinder_->Tick(input, game_);
    return highScoreDialogWanted || !game_.Playing() || game_.vars().LevelNo != level_;
}

std::string PracticeGame::End(bool exited)
{
    if (!rewinder_) return {};
    if (exited) rewinder_->Left();
    std::string text = rewinder_->Text(kPracticeCaption);
    rewinder_.reset();
    return text;
}

}  // namespace ozzle
