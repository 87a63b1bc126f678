/*
 * Builds the window for each editor test on a chosen level set, and drives the tools with mouse
 * events sent straight to the game canvas at client pixel positions. The set helpers build level
 * sets and write them to disk with LevelStore's own save.
 */
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "world/tiles.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace ozzle {
namespace {

void Send(MainWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    GameCanvas& canvas = window.Parts().screen->canvas();
    // The local position is `at`, and the global position comes from the canvas. sendEvent
    // delivers the event at once, so a test needs no event loop between a press and a release.
    QMouseEvent event(type, QPointF(at), QPointF(canvas.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

}  // namespace

EditorUnderTest::EditorUnderTest(const LevelSet& set)
{
    // The set goes into the store before OpenEditor, so the editor opens on it and not on whatever
    // was loaded before.
    store().Levels = set;
    window().OpenEditor();
}

void Press(MainWindow& window, QPoint at, Qt::MouseButton button)
{
    // The pressed button also counts as held. A Move carries the held button and a Release holds
    // none, so Press, Move and Release read as one drag.
    Send(window, QEvent::MouseButtonPress, at, button, button);
}

void Move(MainWindow& window, QPoint at, Qt::MouseButton held)
{
    Send(window, QEvent::MouseMove, at, Qt::NoButton, held);
}

void Release(MainWindow& window, QPoint at, Qt::MouseButton button)
{
    Send(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Click(MainWindow& window, QPoint at, Qt::MouseButton button)
{
    Press(window, at, button);
    Release(window, at, button);
}

QPoint CellCentre(int column, int row)
{
    // The map starts at (120, 9) with 16-pixel cells. For example, CellCentre(4, 4) gives (120 +
    // 64 + 8, 9 + 64 + 8) = (192, 81).
    return {120 + 16 * column + 8, 9 + 16 * row + 8};
}

QPoint PaletteCell(int code)
{
    // The palette has five columns on a 17-pixel pitch, starting at (14, 77). For example, code 7
    // gives column 2, row 1, so (14 + 34 + 8, 77 + 17 + 8) = (56, 102).
    return {14 + 17 * (code % 5) + 8, 77 + 17 * (code / 5) + 8};
}

LevelSet WalkRightSet()
{
    LevelSet set = BlankLevelSet();
    LevelMap& map = set.Level(2).Map;
    map.set(0, 0, tcEmpty);
    map.set(1, 0, tcEmpty);
    map.set(5, 5, tcHeroStart);
    map.set(6, 5, tcApple);
    map.set(8, 5, tcDoorClosed);
    return set;
}

void WriteLevelFile(const QString& path, const LevelSet& set)
{
    LevelStore store;
    store.Levels = set;
    store.SaveLevels(path.toStdString());
}

}  // namespace ozzle
