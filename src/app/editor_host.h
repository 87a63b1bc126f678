// The window's part of the level editor: it makes the editor (once), gives it
// the menu commands (only while the editor shows), the mouse and the keys, and
// does what the editor asks of the window: dialogs, the file commands, the
// title screen, a test game and the way back from it.
#pragma once

#include "world/level_set.h"

#include <functional>
#include <memory>
#include <optional>

class QStatusBar;

namespace ozzle {

class LevelEditor;
struct WindowParts;

class EditorHost {
public:
    struct Window {
        std::function<bool()> editing;             // the window shows the editor
        std::function<void()> leaveForTitle;       // the edit password was not given
        std::function<void(int level)> startGame;  // the game of a test that has begun
        std::function<void()> showEditor;          // a test is over: the editor's mode again
    };

    EditorHost(WindowParts& parts, QStatusBar& statusBar, Window window);
    ~EditorHost();

    LevelEditor& editor();  // made at once when it is not yet
    LevelEditor* made() const { return editor_.get(); }

    // A menu command of the editor's; nothing unless the editor shows.
    void Do(const std::function<void(LevelEditor&)>& command);

    // "Test Level", "Test From Cursor" (from a cell), "Record Solution" (recorded).
    void StartTest(int level, std::optional<MapCell> from = std::nullopt, bool record = false);
    // The test game has ended or was left: the editor as it was, with the
    // solution a Record Solution test finished.
    void BackFromTest();

private:
    WindowParts& parts_;
    QStatusBar& statusBar_;
    Window window_;
    std::unique_ptr<LevelEditor> editor_;
};

}  // namespace ozzle
