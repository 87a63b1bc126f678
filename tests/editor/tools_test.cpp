// The drawing tools under the mouse and the keyboard: what each paints, that
// each action is one undo step, and the rule that the hero's start and the
// exit door are moved, never copied, by a paste or a fill.
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "app/main_menus.h"
#include "editor/editor_status.h"
#include "editor/map_tools.h"
#include "world/tiles.h"

#include <QAction>
#include <QStatusBar>
#include <QtTest>

#include <functional>

namespace ozzle {
namespace {

// Adds one for each cell equal to code, since the comparison yields 0 or 1; a code that is not on
// the map gives 0.
int CountOf(const LevelMap& map, int code)
{
    int count = 0;
    for (const std::uint8_t cell : map.cells) count += cell == code;
    return count;
}

// Scans each column from top to bottom before moving right, so with several matches it returns the
// leftmost column's topmost one; with none, nullopt, which the optional comparisons below then
// report as a mismatch.
std::optional<MapCell> FindCode(const LevelMap& map, int code)
{
    for (int c = 0; c < kMapColumns; ++c)
        for (int r = 0; r < kMapRows; ++r)
            if (map.at(c, r) == code) return MapCell{c, r};
    return std::nullopt;
}

// Fires the menu action itself, so a tool or command is reached by the same route as choosing it
// from the menu.
void Trigger(EditorUnderTest& ed, Item item)
{
    ed.window().Parts().menus->action(item).trigger();
}

void Choose(EditorUnderTest& ed, int code)
{
    // Clicks the palette cell that shows code; the left-button painting in these tests then lays
    // down that tile.
    Click(ed.window(), PaletteCell(code));
}

// The button is held through a single move, straight from one cell's centre to the other's, so a
// tool sees the far end at once with no cells reported in between.
void Drag(EditorUnderTest& ed, MapCell from, MapCell to, Qt::MouseButton button = Qt::LeftButton)
{
    Press(ed.window(), CellCentre(from.column, from.row), button);
    Move(ed.window(), CellCentre(to.column, to.row), button);
    Release(ed.window(), CellCentre(to.column, to.row), button);
}

// Switching to the selection tool first makes the drag mark a rectangle instead of painting with
// whatever tool was active.
void Select(EditorUnderTest& ed, MapCell from, MapCell to)
{
    Trigger(ed, Item::Select);
    Drag(ed, from, to);
}

// The cursor where a click puts it, without painting: the selection tool.
void PutCursor(EditorUnderTest& ed, MapCell at)
{
    // Without this the click would go to the current painting tool and write a tile where the
    // cursor should only go.
    Trigger(ed, Item::Select);
    Click(ed.window(), CellCentre(at.column, at.row));
}

// A blank level with the start at (0, 0) and the door at (1, 0), and a
// small pattern of rock and soil at columns 4-6, rows 4-5.
LevelSet Patterned()
{
    LevelSet set = BlankLevelSet();
    // Level 1 is the map ed.map() reads by default, as the hover test compares ed.map() with this
    // same level.
    LevelMap& map = set.Level(1).Map;
    // The pattern ends up as row 4: rock, soil, soil at columns 4 to 6; row 5: nut at column 4 and
    // empty ground at 5 and 6. The flip and move cases below depend on this layout.
    map.set(4, 4, tcRock);
    map.set(5, 4, tcSoil);
    map.set(6, 4, tcSoil);
    map.set(4, 5, tcNut);
    return set;
}

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function, so no setting left behind by one test can
    // reach the next.
    void init() { UseFreshSettings(); }

    // Each tool's action writes exactly the cells it should, is one undo step,
    // and undo gives the level back as it was.
    void eachToolPaintsItsCellsAsOneStep_data()
    {
        using Action = std::function<void(EditorUnderTest&)>;
        using Check = std::function<void(const LevelMap&)>;
        QTest::addColumn<Action>("action");
        QTest::addColumn<Check>("check");
        // The press paints (3, 3) and the move paints (4, 3); the only other rock is the one from
        // the pattern.
        QTest::newRow("pencil stroke") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcRock);
            Press(ed.window(), CellCentre(3, 3));
            Move(ed.window(), CellCentre(4, 3));
            Release(ed.window(), CellCentre(4, 3));
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcRock), 3);  // the pattern's rock and two
            QCOMPARE(map.at(4, 3), std::uint8_t(tcRock));
        });
        // The drag spans 4 columns and 2 rows, so five cells are written; the ends and the
        // midpoint (12, 11) lie exactly on the line and must be among them.
        QTest::newRow("line, diagonal") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcHedge);
            Trigger(ed, Item::Line);
            Drag(ed, {10, 10}, {14, 12});
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcHedge), 5);  // one cell per column of the longer side
            QCOMPARE(map.at(10, 10), std::uint8_t(tcHedge));
            QCOMPARE(map.at(12, 11), std::uint8_t(tcHedge));
            QCOMPARE(map.at(14, 12), std::uint8_t(tcHedge));
        });
        // The corners span columns 10 to 13 and rows 10 to 12, so the outline has 2×4 + 2×3 − 4 =
        // 10 cells. (13, 10) is a corner the drag never touched, which shows the two corners were
        // put in order.
        QTest::newRow("rectangle outline") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcFence);
            Trigger(ed, Item::Rectangle);
            Drag(ed, {13, 12}, {10, 10});  // corners in any order
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcFence), 10);
            QCOMPARE(map.at(11, 11), std::uint8_t(tcEmpty));
            QCOMPARE(map.at(13, 10), std::uint8_t(tcFence));
        });
        // Columns 3 to 6 and rows 3 to 5 cover the whole pattern, so if the right button paints
        // ground, no rock, soil or nut can be left.
        QTest::newRow("filled rectangle, right button paints ground") << Action([](EditorUnderTest& ed) {
            Trigger(ed, Item::FilledRectangle);
            Drag(ed, {3, 3}, {6, 5}, Qt::RightButton);
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcRock) + CountOf(map, tcSoil) + CountOf(map, tcNut), 0);
        });
        // The fill starts on (5, 4); the soil region it can reach is (5, 4) and (6, 4), bounded by
        // the rock at (4, 4) and by empty ground.
        QTest::newRow("flood fill stops at other tiles") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcWater);
            Trigger(ed, Item::Fill);
            Click(ed.window(), CellCentre(5, 4));  // the two soil cells
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcWater), 2);
            QCOMPARE(CountOf(map, tcSoil), 0);
        });
        // The count covers the two soil cells that were already there, so every empty cell has to
        // be reachable from (20, 20), while the start and the door stay unpainted.
        QTest::newRow("flood fill of the open ground") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcSoil);
            Trigger(ed, Item::Fill);
            Click(ed.window(), CellCentre(20, 20));
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcSoil), kMapCells - 4);  // all but the start, the door, the rock and the nut
        });
        // Once the pattern is cut, only the start and the door should remain that are not empty
        // ground.
        QTest::newRow("cut") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            Trigger(ed, Item::Cut);
        }) << Check([](const LevelMap& map) {
            QCOMPARE(CountOf(map, tcEmpty), kMapCells - 2);
        });
        // The copy's top-left cell lands on the cursor: (4, 4) goes to (20, 10), (6, 4) to (22,
        // 10) and (4, 5) to (20, 11).
        QTest::newRow("paste at the cursor") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            Trigger(ed, Item::Copy);
            PutCursor(ed, {20, 10});
            Trigger(ed, Item::Paste);
        }) << Check([](const LevelMap& map) {
            QCOMPARE(map.at(20, 10), std::uint8_t(tcRock));
            QCOMPARE(map.at(22, 10), std::uint8_t(tcSoil));
            QCOMPARE(map.at(20, 11), std::uint8_t(tcNut));
            QCOMPARE(map.at(4, 4), std::uint8_t(tcRock));  // the original stays
        });
        QTest::newRow("move by dragging the selection") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            // Pressing inside the selection at (5, 5) and letting go at (8, 9) shifts it by (+3,
            // +4): the rock goes to (7, 8), the nut to (7, 9), the soil to (8, 8) and (9, 8), and
            // the old cells are left empty.
            Drag(ed, {5, 5}, {8, 9});
        }) << Check([](const LevelMap& map) {
            QCOMPARE(map.at(7, 8), std::uint8_t(tcRock));
            QCOMPARE(map.at(7, 9), std::uint8_t(tcNut));
            QCOMPARE(map.at(4, 4), std::uint8_t(tcEmpty));
            QCOMPARE(CountOf(map, tcSoil), 2);
        });
        QTest::newRow("flip horizontally") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            // The flip mirrors columns 4 and 6 within the selection and leaves column 5 in place,
            // which swaps the rock and the soil on row 4.
            Trigger(ed, Item::FlipHorizontally);
        }) << Check([](const LevelMap& map) {
            QCOMPARE(map.at(6, 4), std::uint8_t(tcRock));
            QCOMPARE(map.at(4, 4), std::uint8_t(tcSoil));
            QCOMPARE(map.at(6, 5), std::uint8_t(tcNut));
        });
        QTest::newRow("flip vertically") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            // The flip swaps rows 4 and 5, so the nut moves up to (4, 4), the rock moves down to
            // (4, 5), and the soil at (5, 4) moves to (5, 5).
            Trigger(ed, Item::FlipVertically);
        }) << Check([](const LevelMap& map) {
            QCOMPARE(map.at(4, 4), std::uint8_t(tcNut));
            QCOMPARE(map.at(4, 5), std::uint8_t(tcRock));
            QCOMPARE(map.at(5, 5), std::uint8_t(tcSoil));
        });
    }
    void eachToolPaintsItsCellsAsOneStep()
    {
        QFETCH(std::function<void(EditorUnderTest&)>, action);
        QFETCH(std::function<void(const LevelMap&)>, check);
        // Every row starts from its own freshly patterned editor, so no undo history or clipboard
        // carries over from one row to the next.
        EditorUnderTest ed(Patterned());
        const LevelSet before = ed.store().Levels;
        // Clearing Modified here means the flag checked below can only have been set by the
        // action.
        ed.store().Modified = false;
        action(ed);
        check(ed.map());
        QVERIFY(ed.store().Modified);
        // A sum of two catches any tool that paints over, drops or duplicates the start or the
        // door. Which of the two is where is checked in the next test.
        QCOMPARE(CountOf(ed.map(), tcHeroStart) + CountOf(ed.map(), tcDoorClosed), 2);
        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, before);
        // If the action had been recorded as several steps, one undo would leave some of them
        // behind and CanUndo would still be true.
        QVERIFY(!ed.editor().history().CanUndo());  // it was a single step
        Trigger(ed, Item::Redo);
        // Redo must give back the same result as the action itself, so the row's check is run a
        // second time.
        check(ed.map());
    }

    // Whatever the tool, a level keeps one start and one door: a copy leaves
    // them behind, a cut carries them, a fill or a shape with one of them
    // chosen just moves it, and nothing paints over them.
    void startAndDoorAreMovedNeverCopied_data()
    {
        using Action = std::function<void(EditorUnderTest&)>;
        QTest::addColumn<Action>("action");
        QTest::addColumn<MapCell>("start");
        QTest::addColumn<MapCell>("door");
        // The selection takes in both the start and the door; because a copy leaves them where
        // they are, neither paste may add another.
        QTest::newRow("copy and paste twice") << Action([](EditorUnderTest& ed) {
            Select(ed, {0, 0}, {2, 1});
            Trigger(ed, Item::Copy);
            PutCursor(ed, {10, 10});
            Trigger(ed, Item::Paste);
            PutCursor(ed, {20, 10});
            Trigger(ed, Item::Paste);
        }) << MapCell{0, 0} << MapCell{1, 0};
        // A cut carries them along, and each paste moves them again, so only the second paste
        // counts: (0, 0) becomes (20, 12) and (1, 0) becomes (21, 12).
        QTest::newRow("cut and paste twice") << Action([](EditorUnderTest& ed) {
            Select(ed, {0, 0}, {2, 1});
            Trigger(ed, Item::Cut);
            PutCursor(ed, {10, 10});
            Trigger(ed, Item::Paste);
            PutCursor(ed, {20, 12});
            Trigger(ed, Item::Paste);
        }) << MapCell{20, 12} << MapCell{21, 12};
        // The pasted rock and soil would land on (0, 0) and (1, 0); the start and the door must
        // stay there even so.
        QTest::newRow("paste over the start") << Action([](EditorUnderTest& ed) {
            Select(ed, {4, 4}, {6, 5});
            Trigger(ed, Item::Copy);
            PutCursor(ed, {0, 0});
            Trigger(ed, Item::Paste);
        }) << MapCell{0, 0} << MapCell{1, 0};
        // The level holds a single start, so filling with it moves the one from (0, 0) to the
        // clicked cell instead of flooding the ground.
        QTest::newRow("fill with the start chosen") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcHeroStart);
            Trigger(ed, Item::Fill);
            Click(ed.window(), CellCentre(15, 15));
        }) << MapCell{15, 15} << MapCell{1, 0};
        // The fill begins right beside the door and spreads over all the open ground, but it must
        // leave the start and the door standing.
        QTest::newRow("fill around the door") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcSoil);
            Trigger(ed, Item::Fill);
            Click(ed.window(), CellCentre(2, 0));
        }) << MapCell{0, 0} << MapCell{1, 0};
        QTest::newRow("rectangle with the door chosen") << Action([](EditorUnderTest& ed) {
            Choose(ed, tcDoorClosed);
            Trigger(ed, Item::FilledRectangle);
            // The drag covers nine cells, yet only one door may result; the expected cell is the
            // corner where the drag ends.
            Drag(ed, {10, 10}, {12, 12});
        }) << MapCell{0, 0} << MapCell{12, 12};
        QTest::newRow("moving the selection carries the start") << Action([](EditorUnderTest& ed) {
            // A one-cell selection holding just the start is dragged, and the start has to go with
            // it.
            Select(ed, {0, 0}, {0, 0});
            Drag(ed, {0, 0}, {5, 7});
        }) << MapCell{5, 7} << MapCell{1, 0};
    }
    void startAndDoorAreMovedNeverCopied()
    {
        QFETCH(std::function<void(EditorUnderTest&)>, action);
        QFETCH(MapCell, start);
        QFETCH(MapCell, door);
        EditorUnderTest ed(Patterned());
        action(ed);
        // The exact counts rule out a copy left behind; FindCode then checks where each one ended
        // up.
        QCOMPARE(CountOf(ed.map(), tcHeroStart), 1);
        QCOMPARE(CountOf(ed.map(), tcDoorClosed), 1);
        // CTAD builds an optional<MapCell>, so MapCell's equality decides the comparison.
        QCOMPARE(FindCode(ed.map(), tcHeroStart), std::optional(start));
        QCOMPARE(FindCode(ed.map(), tcDoorClosed), std::optional(door));
    }

    void toolsAreAChoiceOfOneInTheirMenu()
    {
        // A default editor is used because this test only checks tool state and menu state, not
        // tiles.
        EditorUnderTest ed;
        Trigger(ed, Item::Rectangle);
        QCOMPARE(ed.editor().Tool(), EditorTool::Rectangle);
        QVERIFY(ed.window().Parts().menus->action(Item::Rectangle).isChecked());
        // Choosing Rectangle must clear the check mark from Pencil, since only one tool in the
        // menu can be checked at a time.
        QVERIFY(!ed.window().Parts().menus->action(Item::Pencil).isChecked());
        // Fill is reached from the keyboard with Ctrl+5.
        QCOMPARE(ed.window().Parts().menus->action(Item::Fill).shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
        Trigger(ed, Item::Rectangle);  // choosing it again keeps it chosen
        QVERIFY(ed.window().Parts().menus->action(Item::Rectangle).isChecked());
    }

    // The status bar names the tile under the mouse and its cell as the game
    // and ozzle-levels count them; the palette's cells name their tiles.
    void theMouseShowsTileNamesAndCells()
    {
        EditorUnderTest ed(Patterned());
        QVERIFY(ed.window().statusBar()->isVisibleTo(&ed.window()));
        // Moving with no button is a hover; (4, 5) holds the pattern's nut.
        Move(ed.window(), CellCentre(4, 5), Qt::NoButton);
        QCOMPARE(ed.editor().status().TileText(), QStringLiteral("Nut \u2014 column 4, row 5"));
        // The cell numbers in the text are the same numbers passed to CellCentre, which shows they
        // count from zero.
        Move(ed.window(), CellCentre(31, 24), Qt::NoButton);
        QCOMPARE(ed.editor().status().TileText(), QStringLiteral("Empty ground \u2014 column 31, row 24"));
        // Over the palette it is the canvas tooltip, not the status text, that names the tile.
        Move(ed.window(), PaletteCell(tcRockRoundTL), Qt::NoButton);
        QCOMPARE(ed.window().Parts().screen->canvas().toolTip(), QStringLiteral("Rock, rounded top-left"));
        Move(ed.window(), PaletteCell(tcDoorClosed), Qt::NoButton);
        QCOMPARE(ed.window().Parts().screen->canvas().toolTip(), QStringLiteral("Exit door"));
        QCOMPARE(ed.map(), Patterned().Level(1).Map);  // hovering paints nothing
        // Once the editor is left, the status bar is hidden and the canvas size is checked again.
        ed.window().Parts().menus->action(Item::ExitEditor).trigger();
        QVERIFY(!ed.window().statusBar()->isVisibleTo(&ed.window()));
        QCOMPARE(ed.window().Parts().screen->canvas().size(), QSize(638, 414));
    }

    // What changes under the resting mouse shows at once: the status bar
    // names the tile there now, not the one the mouse last moved over.
    void statusBarNamesWhatIsThereNow()
    {
        // name labels a failure, act performs the change, and named is the tile name expected in
        // the status text.
        struct Case {
            const char* name;
            std::function<void(EditorUnderTest&)> act;  // ends with the mouse over (8, 8)
            const char* named;
        };
        const auto over = [](EditorUnderTest& ed, int column, int row) {
            Move(ed.window(), CellCentre(column, row), Qt::NoButton);
        };
        // In most cases the change happens after the mouse is already resting on (8, 8), so the
        // status has to update without any further mouse move.
        const Case cases[] = {
            {"a pencil click", [&](EditorUnderTest& ed) { Choose(ed, tcRock); over(ed, 8, 8); Click(ed.window(), CellCentre(8, 8)); },
             "Rock"},
            {"a pencil stroke",
             [&](EditorUnderTest& ed) {
                 Choose(ed, tcRock);
                 over(ed, 7, 8);
                 Press(ed.window(), CellCentre(7, 8));
                 Move(ed.window(), CellCentre(8, 8));
                 Release(ed.window(), CellCentre(8, 8));
             },
             "Rock"},
            {"a flood fill",
             [&](EditorUnderTest& ed) {
                 Trigger(ed, Item::Fill);
                 Choose(ed, tcSoil);
                 over(ed, 8, 8);
                 Click(ed.window(), CellCentre(8, 8));
             },
             "Soil"},
            {"an undo",
             [&](EditorUnderTest& ed) {
                 Choose(ed, tcRock);
                 Click(ed.window(), CellCentre(8, 8));
                 over(ed, 8, 8);
                 Trigger(ed, Item::Undo);
             },
             "Empty ground"},
            {"a redo",
             [&](EditorUnderTest& ed) {
                 Choose(ed, tcRock);
                 Click(ed.window(), CellCentre(8, 8));
                 Trigger(ed, Item::Undo);
                 over(ed, 8, 8);
                 Trigger(ed, Item::Redo);
             },
             "Rock"},
            {"another level", [&](EditorUnderTest& ed) { ed.map(2).set(8, 8, tcNut); over(ed, 8, 8); Trigger(ed, Item::EditLevelB); },
             "Nut"},
        };
        // The cases run in a loop inside one test function, so QVERIFY2's message names the case
        // and the text that was actually shown.
        for (const Case& c : cases) {
            EditorUnderTest ed(Patterned());
            c.act(ed);
            const QString shown = ed.editor().status().TileText();
            const QString expected = QStringLiteral("%1 \u2014 column 8, row 8").arg(QString::fromUtf8(c.named));
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("after %1: \"%2\"").arg(QString::fromUtf8(c.name), shown)));
        }
    }
};

}  // namespace ozzle

// QTEST_MAIN sets up the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ozzle::ToolsTest)
#include "tools_test.moc"
