// The editor without a mouse: the map cursor, painting with Space and Delete,
// stepping and jumping through the palette, the tools by their shortcuts and
// the file commands through the menus' letters; and Check Level's findings,
// one of which puts the cursor on its cell.
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "app/main_menus.h"
#include "app/screen/view_options.h"
#include "editor/check_level_dialog.h"
#include "editor/editor_layout.h"
#include "editor/map_painting.h"
#include "world/level_checks.h"
#include "world/level_store.h"
#include "world/tiles.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace ozzle {
namespace {

void Key(EditorUnderTest& ed, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&ed.window().Parts().screen->canvas(), key, modifiers);
}

void Type(EditorUnderTest& ed, char letter)
{
    QTest::keyClick(&ed.window().Parts().screen->canvas(), letter);
}

void Repeat(EditorUnderTest& ed, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i) Key(ed, key, modifiers);
}

void ShowActive(MainWindow& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardAndChecksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void cursorMovesWithinTheMapAndShiftSelects()
    {
        EditorUnderTest ed;
        QCOMPARE(ed.editor().Cursor(), (MapCell{0, 0}));
        Key(ed, Qt::Key_Left);  // stays on the map
        Key(ed, Qt::Key_Up);
        QCOMPARE(ed.editor().Cursor(), (MapCell{0, 0}));
        Repeat(ed, Qt::Key_Right, 40);
        Repeat(ed, Qt::Key_Down, 30);
        QCOMPARE(ed.editor().Cursor(), (MapCell{31, 24}));
        Repeat(ed, Qt::Key_Left, 2, Qt::ShiftModifier);
        Key(ed, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(ed.editor().Selection(), std::optional(CellArea{29, 23, 31, 24}));
        Key(ed, Qt::Key_Left);  // a plain move drops the selection
        QVERIFY(!ed.editor().Selection());
        QCOMPARE(ed.window().Parts().keys.Sample(), HeldKeys{});  // the game's keys saw none of it
    }

    // Once the keyboard has shown the map cursor, a click moves it: the cells
    // it leaves show no frame on the screen, at any zoom.
    void theCursorLeavesNoFrameBehind_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void theCursorLeavesNoFrameBehind()
    {
        QFETCH(int, zoom);
        EditorUnderTest ed;
        MainWindow& window = ed.window();
        ShowActive(window);
        window.Parts().viewOptions->ChooseZoom(zoom);
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * zoom);
        const auto onScreen = [&](QPoint canvas) { return window.Parts().screen->canvas().scaler().placement().origin + canvas * zoom; };
        // Each step is painted before the next, as the player's clicks are.
        const auto painted = [] { QTest::qWait(30); };
        Click(window, onScreen(PaletteCell(tcSoil)));
        Key(ed, Qt::Key_Right);  // the cursor shows at (1, 0)
        painted();
        const std::vector<MapCell> clicked = {{5, 5}, {9, 7}, {12, 7}};
        for (const MapCell cell : clicked) {
            Click(window, onScreen(CellCentre(cell.column, cell.row)));
            painted();
        }
        QCOMPARE(ed.editor().Cursor(), clicked.back());
        Click(window, onScreen(PaletteCell(tcRock)));  // the palette's frame moves
        painted();

        // What the screen shows, against the whole window drawn afresh.
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto same = [&](const QRect& canvasArea) {
            const QRect shown = window.Parts().screen->canvas().scaler().WidgetRect(canvasArea);
            const QRect area(window.Parts().screen->canvas().mapTo(&window, shown.topLeft()), shown.size());
            return screen.copy(area) == fresh.copy(area);
        };
        for (const MapCell cell : {MapCell{1, 0}, clicked[0], clicked[1], clicked[2]})
            QVERIFY2(same(CellRect(cell)),
                     qPrintable(QStringLiteral("cell %1, %2 on the screen is not as drawn afresh").arg(cell.column).arg(cell.row)));
        QVERIFY2(same(editor_layout::kPalettePanel), "the palette on the screen is not as drawn afresh");
    }

    void paletteStepsAndJumpsByFirstLetter()
    {
        EditorUnderTest ed;
        QCOMPARE(ed.editor().SelectedTile(), int(tcHeroStart));
        Key(ed, Qt::Key_PageUp);  // wraps to the palette's last cell
        QCOMPARE(ed.editor().SelectedTile(), int(tcEggCracked));
        Key(ed, Qt::Key_PageDown);
        Key(ed, Qt::Key_PageDown);
        QCOMPARE(ed.editor().SelectedTile(), int(tcMonster));
        Type(ed, 'w');
        QCOMPARE(ed.editor().SelectedTile(), int(tcWallH));
        Type(ed, 'w');
        QCOMPARE(ed.editor().SelectedTile(), int(tcWallV));
        Type(ed, 'e');
        QCOMPARE(ed.editor().SelectedTile(), int(tcDoorClosed));  // "Exit door" after the walls
        QCOMPARE(ed.editor().view().highlight(), QPoint(14 + 17 * 4, 77 + 17 * 10));
    }

    // A small level built and saved with the keyboard alone: a hedge frame
    // with the rectangle tool, an apple, the start and the door, then File →
    // Save As through the menu's letters.
    void buildAndSaveALevelWithTheKeyboardOnly()
    {
        EditorUnderTest ed;
        ShowActive(ed.window());
        ed.window().Parts().screen->canvas().setFocus();
        QTest::keyClick(&ed.window(), Qt::Key_3, Qt::ControlModifier);  // the rectangle
        QCOMPARE(ed.editor().Tool(), EditorTool::Rectangle);
        Type(ed, 'h');
        QCOMPARE(ed.editor().SelectedTile(), int(tcHedge));
        Repeat(ed, Qt::Key_Down, 2);
        Repeat(ed, Qt::Key_Right, 5, Qt::ShiftModifier);
        Repeat(ed, Qt::Key_Down, 4, Qt::ShiftModifier);
        Key(ed, Qt::Key_Space);
        QTest::keyClick(&ed.window(), Qt::Key_1, Qt::ControlModifier);  // the pencil
        Key(ed, Qt::Key_Escape);
        Repeat(ed, Qt::Key_Left, 2);
        Repeat(ed, Qt::Key_Up, 2);
        Type(ed, 'a');
        Key(ed, Qt::Key_Space);  // an apple at (3, 4)
        Key(ed, Qt::Key_Left);
        Type(ed, 'o');
        QCOMPARE(ed.editor().SelectedTile(), int(tcFakeRock));  // "Odd rock" comes after the apple
        Type(ed, 'o');
        Key(ed, Qt::Key_Space);  // the start at (2, 4)
        Key(ed, Qt::Key_Right);
        Key(ed, Qt::Key_Right);
        Type(ed, 'e');
        Type(ed, 'e');
        Key(ed, Qt::Key_Space);  // the door at (4, 4)
        Key(ed, Qt::Key_Up);
        Key(ed, Qt::Key_Delete);  // an inner cell stays ground

        LevelMap& map = ed.map();
        for (int c = 0; c <= 5; ++c) {
            QCOMPARE(map.at(c, 2), std::uint8_t(tcHedge));
            QCOMPARE(map.at(c, 6), std::uint8_t(tcHedge));
        }
        QCOMPARE(map.at(0, 4), std::uint8_t(tcHedge));
        QCOMPARE(map.at(3, 4), std::uint8_t(tcApple));
        QCOMPARE(map.at(2, 4), std::uint8_t(tcHeroStart));
        QCOMPARE(map.at(4, 4), std::uint8_t(tcDoorClosed));
        QCOMPARE(map.at(0, 0), std::uint8_t(tcEmpty));  // the blank level's start moved away
        QCOMPARE(map.at(1, 0), std::uint8_t(tcEmpty));

        const QString path = ed.folder.file(QStringLiteral("keys.pbl"));
        ed.test.script->fileNames = {path};
        QTest::keyClick(&ed.window(), Qt::Key_F, Qt::AltModifier);
        QMenu& file = ed.window().Parts().menus->menu(MenuName::EditorFile);
        QTRY_VERIFY(file.isVisible());
        QTest::keyClick(&file, Qt::Key_A);  // "Save &As.."
        QTRY_VERIFY(!ed.store().Modified);
        LevelStore reread;
        QVERIFY(reread.LoadLevels(path.toStdString()).Succeeded());
        QCOMPARE(reread.Levels.Level(1).Map, map);
    }

    // Check Level lists the findings; choosing one puts the cursor on its
    // cell, a finding of the whole level leaves the cursor where it was.
    void choosingAFindingMovesTheCursor()
    {
        LevelSet set = BlankLevelSet();
        LevelMap& map = set.Level(3).Map;
        map.set(9, 7, tcDoorClosed);  // a second door
        map.set(12, 12, tcKey);       // a key without a gate
        EditorUnderTest ed(set);
        ed.window().Parts().menus->action(Item::EditLevelC).trigger();
        ed.window().Parts().menus->action(Item::CheckLevel).trigger();
        CheckLevelDialog& dialog = ed.editor().checkLevelDialog();
        QVERIFY(dialog.isVisible());
        QVERIFY(!ed.window().isEnabled());
        const std::vector<LevelFinding> findings = CheckLevel(ed.store().Levels.Level(3));
        QCOMPARE(dialog.list().count(), int(findings.size()));
        int keyRow = -1, noAppleRow = -1;
        for (int row = 0; row < int(findings.size()); ++row) {
            QString text = QString::fromStdString(FindingText(3, findings[std::size_t(row)]));
            text[0] = text[0].toUpper();  // "Level C has …": a sentence
            QCOMPARE(dialog.list().item(row)->text(), text);
            if (findings[std::size_t(row)].kind == FindingKind::KeyWithoutGate) keyRow = row;
            if (findings[std::size_t(row)].kind == FindingKind::NoApples) noAppleRow = row;
        }
        QVERIFY(keyRow >= 0 && noAppleRow >= 0);

        dialog.list().setCurrentRow(noAppleRow);
        QTest::keyClick(&dialog.list(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QVERIFY(ed.window().isEnabled());
        QCOMPARE(ed.editor().Cursor(), (MapCell{0, 0}));

        ed.window().Parts().menus->action(Item::CheckLevel).trigger();
        dialog.list().setCurrentRow(keyRow);
        QTest::keyClick(&dialog.list(), Qt::Key_Return);
        QCOMPARE(ed.editor().Cursor(), (MapCell{12, 12}));
        QVERIFY(ed.window().isEnabled());
    }

    // A long finding is read whole: its lines wrap in the list (no sideways
    // scrolling), and the dialog can be made larger.
    void findingsWrapInAResizableDialog()
    {
        LevelSet set = BlankLevelSet();
        set.Level(1).Map.set(30, 24, tcApple);
        set.Level(1).Time = 1;  // "… has time 1: the hero dies before he can finish (the shortest walk …)"
        set.Level(1).Map.set(20, 3, tcKey);  // "… has a key at column 20, row 3 but no gate"
        EditorUnderTest ed(set);
        ShowActive(ed.window());
        ed.window().Parts().menus->action(Item::CheckLevel).trigger();
        CheckLevelDialog& dialog = ed.editor().checkLevelDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget& list = dialog.list();
        QVERIFY(list.count() >= 2);
        int tallest = 0;
        for (int row = 0; row < list.count(); ++row) {
            QVERIFY2(list.item(row)->text().startsWith(QStringLiteral("Level A ")), qPrintable(list.item(row)->text()));
            tallest = std::max(tallest, list.visualItemRect(list.item(row)).height());
        }
        QTRY_VERIFY(list.horizontalScrollBar()->maximum() == 0);
        QVERIFY2(tallest >= 2 * list.fontMetrics().height(), "the long finding is not wrapped onto a second line");

        QVERIFY(dialog.minimumWidth() < dialog.maximumWidth());
        QVERIFY(dialog.minimumHeight() < dialog.maximumHeight());
        QVERIFY(dialog.isSizeGripEnabled());
        const int narrow = list.width();
        dialog.resize(dialog.width() + 200, dialog.height() + 100);
        QTRY_VERIFY(list.width() >= narrow + 200);
        dialog.reject();
    }

    void aSoundLevelHasNoFindings()
    {
        LevelSet set = BlankLevelSet();
        set.Level(1).Map.set(3, 0, tcApple);
        EditorUnderTest ed(set);
        ed.window().Parts().menus->action(Item::CheckLevel).trigger();
        CheckLevelDialog& dialog = ed.editor().checkLevelDialog();
        QCOMPARE(dialog.list().count(), 1);
        QCOMPARE(dialog.list().item(0)->text(), QStringLiteral("No problems found."));
        QTest::keyClick(&dialog.list(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(ed.window().isEnabled());
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::KeyboardAndChecksTest)
#include "keyboard_and_checks_test.moc"
