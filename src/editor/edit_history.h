// Undo and redo of the editor's changes: the whole set with its solutions and
// hints as they were before each step (a paint stroke, an exchange, a cleared
// level, level settings, a new set, a level moved, a hint, a kept solution).
// Snapshots are the set itself, so a step comes back exactly, spaces at the
// end of a password included. A step that wrote another level file (a level
// copied or moved there) also keeps that file's contents, to be written back.
#pragma once

#include "solutions/level_moves.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace ozzle {

// Another level file a step changed, and what it held.
struct OtherFileState {
    std::string path;
    LevelsAndSolutions contents;

    bool operator==(const OtherFileState&) const = default;
};

// What one step puts back: this set and its solutions, and another file's contents.
struct EditState {
    LevelsAndSolutions current;
    std::optional<OtherFileState> other;

    bool operator==(const EditState&) const = default;
};

class EditHistory {
public:
    static constexpr std::size_t kSteps = 200;  // the oldest steps are forgotten

    // A step is about to change `before`: it can be undone; redo is forgotten.
    void Record(EditState before);
    // The state before the last step, or nothing; `current` becomes redoable.
    std::optional<EditState> Undo(EditState current);
    // The state after the last undone step, or nothing; `current` becomes undoable.
    std::optional<EditState> Redo(EditState current);
    // A set from elsewhere (a file, a locked set given up): nothing to undo.
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The other file the next undo or redo writes back, if any.
    const OtherFileState* NextUndoOther() const { return undo_.empty() || !undo_.back().other ? nullptr : &*undo_.back().other; }
    const OtherFileState* NextRedoOther() const { return redo_.empty() || !redo_.back().other ? nullptr : &*redo_.back().other; }

private:
    std::deque<EditState> undo_;
    std::deque<EditState> redo_;
};

}  // namespace ozzle
