#include "edit_history.h"

namespace ozzle {

void EditHistory::Record(const LevelSet& before)
{
    undo_.push_back(before);
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<LevelSet> EditHistory::Undo(const LevelSet& current)
{
    if (undo_.empty()) return std::nullopt;
    LevelSet before = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(current);
    return before;
}

std::optional<LevelSet> EditHistory::Redo(const LevelSet& current)
{
    if (redo_.empty()) return std::nullopt;
    LevelSet after = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(current);
    return after;
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
}

}  // namespace ozzle
