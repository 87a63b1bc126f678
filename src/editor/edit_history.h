// Undo and redo of the editor's changes to the level set: the whole set as it
// was before each step (a paint stroke, an exchange, a cleared level, level
// settings, a new set). Snapshots are the set itself, so a step comes back
// exactly, spaces at the end of a password included.
#pragma once

#include "world/level_set.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace ozzle {

class EditHistory {
public:
    static constexpr std::size_t kSteps = 200;  // the oldest steps are forgotten

    // A step is about to change `before`: it can be undone; redo is forgotten.
    void Record(const LevelSet& before);
    // The set before the last step, or nothing; `current` becomes redoable.
    std::optional<LevelSet> Undo(const LevelSet& current);
    // The set after the last undone step, or nothing; `current` becomes undoable.
    std::optional<LevelSet> Redo(const LevelSet& current);
    // A set from elsewhere (a file, a locked set given up): nothing to undo.
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::deque<LevelSet> undo_;
    std::deque<LevelSet> redo_;
};

}  // namespace ozzle
