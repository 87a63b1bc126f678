// What the editor tests share: a main window in the editor on a set the test
// chooses, and the mouse at exact client coordinates.
#pragma once

#include "app_test_support.h"

#include "app/main_window.h"
#include "app/editor_host.h"
#include "app/screen/screen.h"
#include "editor/level_editor.h"
#include "world/level_set.h"

#include <QPoint>

namespace ozzle {

// The main window in the editor, on level A of `set` (the blank set unless given).
struct EditorUnderTest {
    explicit EditorUnderTest(const LevelSet& set = BlankLevelSet());

    MainWindow& window() { return *test.window; }
    LevelEditor& editor() { return test.window->Parts().editor->editor(); }
    LevelStore& store() { return test.window->Parts().levelStore; }
    LevelMap& map(int level = 1) { return store().Levels.Level(level).Map; }
    std::vector<Shown>& shown() { return test.script->shown; }

    StartFolder folder;
    WindowUnderTest test{folder};
};

// Mouse events on the client area, as the window system delivers them.
void Press(MainWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Move(MainWindow& window, QPoint at, Qt::MouseButton held = Qt::LeftButton);
void Release(MainWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Click(MainWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// The middle of a map cell, and of a palette cell (code pr * 5 + pc).
QPoint CellCentre(int column, int row);
QPoint PaletteCell(int code);

// Level B: the hero at (5, 5), an apple at (6, 5), the door at (8, 5): holding
// Right finishes it. The other levels are blank.
LevelSet WalkRightSet();

// A level file with `set`, written by the game's own save.
void WriteLevelFile(const QString& path, const LevelSet& set);

}  // namespace ozzle
