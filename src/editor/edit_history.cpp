/*
 * Keeps two stacks of whole snapshots: Record pushes the state before a step, drops the oldest
 * past kSteps and empties redo; Undo and Redo pop one stack and push the caller's state onto the
 * other.
 */
#include "edit_history.h"

namespace ozzle {

void EditHistory::Record(EditState before)
{
    undo_.push_back(std::move(before));
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<EditState> EditHistory::Undo(EditState current)
{
    if (undo_.empty()) return std::nullopt;
    EditState before = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(std::move(current));
    return before;
}

std::optional<EditState> EditHistory::Redo(EditState current)
{
    if (redo_.empty()) return std::nullopt;
    EditState after = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(std::move(current));
    return after;
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
}

}  // namespace ozzle
