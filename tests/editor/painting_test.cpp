// The editor's map and palette under the mouse: where a click lands, what it
// paints, the hero's start and the exit door, dragging, and Modified.
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "editor/clear_level_dialog.h"
#include "editor/editor_view.h"
#include "editor/map_painting.h"
#include "view/sprite_sheet.h"
#include "view/tile_sprites.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace ozzle {

// Each slot builds its own EditorUnderTest, so no map, palette choice or Modified flag carries
// over from one test to the next.
class PaintingTest : public QObject {
    Q_OBJECT

    // Every cell of level A that differs from the blank level.
    static std::vector<MapCell> Changed(EditorUnderTest& ed)
    {
        std::vector<MapCell> changed;
        // Level A of the blank set is the baseline, so an empty result means the map is exactly as
        // BlankLevelSet made it.
        const LevelMap blank = BlankLevelSet().Level(1).Map;
        // Columns are the outer loop and rows the inner one, so the result is sorted by column,
        // then row; expected vectors must be written in that order.
        for (int c = 0; c < kMapColumns; ++c)
            for (int r = 0; r < kMapRows; ++r)
                if (ed.map().at(c, r) != blank.at(c, r)) changed.push_back({c, r});
        return changed;
    }

    // The palette cell is found from the code and clicked with the left button, so choosing also
    // moves the highlight as a user's click would.
    static void Choose(EditorUnderTest& ed, int code) { Click(ed.window(), PaletteCell(code)); }

private slots:
    // Runs before every slot so that settings stored by an earlier test cannot change what the
    // editor starts with.
    void init() { UseFreshSettings(); }

    void enteringStartsOnLevelAWithTheHeroChosen()
    {
        EditorUnderTest ed;
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QCOMPARE(ed.editor().EditLevel(), 1);
        QCOMPARE(ed.editor().SelectedTile(), int(tcHeroStart));
        // (14, 77) is the top-left palette cell, the one whose code is the hero's start.
        QCOMPARE(ed.editor().view().highlight(), QPoint(14, 77));
        QCOMPARE(ed.editor().view().levelLetter().text(), QStringLiteral("A"));
        QVERIFY(ed.editor().view().levelLetter().isVisibleTo(&ed.window()));
        QVERIFY(!ed.editor().Dragging());
        QVERIFY(ed.shown().empty());  // no edit password, no dialog
    }

    // The map's edges and the row rule: row r starts at y = 9 + 16r, because
    // the strip above the map covers its first pixel row.
    void clickLandsOnItsCell_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("column");  // -1: no cell
        QTest::addColumn<int>("row");
        // Column is (x - 120) / 16 and row is (y - 9) / 16; x 152 gives column 2, and y 8 lies one
        // pixel above row 0.
        QTest::newRow("top pixel row, under the strip") << QPoint(152, 8) << -1 << -1;
        QTest::newRow("first row's first pixel") << QPoint(152, 9) << 2 << 0;
        QTest::newRow("y 24 is still row 0") << QPoint(152, 24) << 2 << 0;
        QTest::newRow("y 25 is row 1") << QPoint(152, 25) << 2 << 1;
        QTest::newRow("first column") << QPoint(120, 25) << 0 << 1;
        QTest::newRow("left of the map") << QPoint(119, 100) << -1 << -1;
        // 631 = 120 + 16 * 31 + 15 is the last pixel of column 31, and y 100 gives row (100 - 9) /
        // 16 = 5.
        QTest::newRow("last column") << QPoint(631, 100) << 31 << 5;
        QTest::newRow("right strip") << QPoint(632, 100) << -1 << -1;
        // Row 24 starts at y 393, so 407 is its fifteenth pixel; 408 would be its last, but the
        // bottom strip covers it as the top strip covers row 0's first.
        QTest::newRow("last row") << QPoint(300, 407) << 11 << 24;
        QTest::newRow("bottom strip") << QPoint(300, 408) << -1 << -1;
    }
    void clickLandsOnItsCell()
    {
        QFETCH(QPoint, at);
        QFETCH(int, column);
        QFETCH(int, row);
        EditorUnderTest ed;
        Choose(ed, tcRock);
        // Cleared after choosing, so the check below sees only what the map click did.
        ed.store().Modified = false;
        Click(ed.window(), at);
        if (column < 0) {
            // A click off the map must neither paint nor mark the set modified.
            QVERIFY(Changed(ed).empty());
            QVERIFY(!ed.store().Modified);
        } else {
            QCOMPARE(Changed(ed), (std::vector<MapCell>{{column, row}}));
            QCOMPARE(int(ed.map().at(column, row)), int(tcRock));
            QVERIFY(ed.store().Modified);
        }
    }

    void rightButtonPaintsEmptyGround()
    {
        LevelSet set = BlankLevelSet();
        set.Level(1).Map.set(5, 5, tcRock);
        EditorUnderTest ed(set);
        Choose(ed, tcApple);
        // The right button paints empty ground whatever is chosen; PaintTile then reads tcEmpty
        // even though the apple is chosen.
        Click(ed.window(), CellCentre(5, 5), Qt::RightButton);
        QCOMPARE(int(ed.map().at(5, 5)), int(tcEmpty));
        QCOMPARE(ed.editor().PaintTile(), int(tcEmpty));
    }

    void paintingTheSameTileStillMarksTheSetModified()
    {
        EditorUnderTest ed;
        Choose(ed, tcEmpty);
        ed.store().Modified = false;
        // Cell (7, 7) is already empty in the blank level, so the map does not change, yet
        // Modified must still turn on.
        Click(ed.window(), CellCentre(7, 7));
        QVERIFY(ed.store().Modified);
    }

    // The hero's start (0, 0) and the exit door (1, 0) of the blank level
    // cannot be painted over, with any tile or button.
    void startAndDoorAreNeverPaintedOver_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("button");
        QTest::newRow("rock") << int(tcRock) << int(Qt::LeftButton);
        QTest::newRow("right button") << int(tcRock) << int(Qt::RightButton);
        QTest::newRow("the hero") << int(tcHeroStart) << int(Qt::LeftButton);
        QTest::newRow("the door") << int(tcDoorClosed) << int(Qt::LeftButton);
    }
    void startAndDoorAreNeverPaintedOver()
    {
        QFETCH(int, tile);
        QFETCH(int, button);
        EditorUnderTest ed;
        Choose(ed, tile);
        ed.store().Modified = false;
        // Both protected cells get the same tile and button; neither changes, Modified stays off,
        // and the press on them starts no drag.
        for (const MapCell cell : {MapCell{0, 0}, MapCell{1, 0}}) Click(ed.window(), CellCentre(cell.column, cell.row), Qt::MouseButton(button));
        QVERIFY(Changed(ed).empty());
        QVERIFY(!ed.store().Modified);
        QVERIFY(!ed.editor().Dragging());
    }

    // Placing the hero's start or the door moves it; a drag does not copy it.
    void startAndDoorAreMoved_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("old");
        QTest::newRow("hero's start") << int(tcHeroStart) << QPoint(0, 0);
        QTest::newRow("exit door") << int(tcDoorClosed) << QPoint(1, 0);
    }
    void startAndDoorAreMoved()
    {
        QFETCH(int, tile);
        QFETCH(QPoint, old);
        EditorUnderTest ed;
        Choose(ed, tile);
        // Placing the start or the door is a single placement: the press puts it at (10, 10) and
        // starts no drag, so the moves to (11, 10) and (12, 10) paint nothing.
        Press(ed.window(), CellCentre(10, 10));
        QVERIFY(!ed.editor().Dragging());
        Move(ed.window(), CellCentre(11, 10));
        Move(ed.window(), CellCentre(12, 10));
        Release(ed.window(), CellCentre(12, 10));
        QCOMPARE(int(ed.map().at(10, 10)), tile);
        QCOMPARE(int(ed.map().at(old.x(), old.y())), int(tcEmpty));
        QCOMPARE(int(ed.map().at(11, 10)), int(tcEmpty));
        // Two cells differ from the blank level: the new place and the emptied old one.
        QCOMPARE(Changed(ed).size(), std::size_t(2));
    }

    void levelWithoutStartOrDoorCanBeEditedAndGetsThem()
    {
        LevelSet set = BlankLevelSet();
        // With every cell soil, the level has neither a hero's start nor a door until the clicks
        // below place them.
        set.Level(1).Map.cells.fill(tcSoil);
        EditorUnderTest ed(set);
        Choose(ed, tcHeroStart);
        Click(ed.window(), CellCentre(3, 3));
        Choose(ed, tcDoorClosed);
        Click(ed.window(), CellCentre(4, 3));
        QCOMPARE(int(ed.map().at(3, 3)), int(tcHeroStart));
        QCOMPARE(int(ed.map().at(4, 3)), int(tcDoorClosed));
        // Only the two clicked cells stop being soil; no old position is emptied because none
        // existed.
        QCOMPARE(std::count(ed.map().cells.begin(), ed.map().cells.end(), tcSoil), kMapCells - 2);
    }

    // Each move paints the cell under the pointer, skipping places off the map
    // and the start and door; after the release nothing is painted.
    void dragPaintsEachCellItPasses()
    {
        EditorUnderTest ed;
        Choose(ed, tcTurf);
        // For an ordinary tile the press paints (3, 0) and starts a drag.
        Press(ed.window(), CellCentre(3, 0));
        QVERIFY(ed.editor().Dragging());
        Move(ed.window(), CellCentre(2, 0));
        Move(ed.window(), CellCentre(1, 0));  // the door
        Move(ed.window(), CellCentre(0, 0));  // the hero's start
        Move(ed.window(), QPoint(100, 12));   // over the palette
        Move(ed.window(), CellCentre(0, 1));
        Move(ed.window(), CellCentre(0, 3));  // row 2 skipped by a fast move
        Release(ed.window(), CellCentre(0, 3));
        // After the release, movement paints nothing, so (0, 4) stays as in the blank level.
        Move(ed.window(), CellCentre(0, 4));
        // Listed by column, then row; the door, the start, the palette and the skipped row 2 leave
        // no mark.
        QCOMPARE(Changed(ed), (std::vector<MapCell>{{0, 1}, {0, 3}, {2, 0}, {3, 0}}));
        QVERIFY(!ed.editor().Dragging());
    }

    void rightDragPaintsEmptyGroundButSparesStartAndDoor()
    {
        LevelSet set = BlankLevelSet();
        for (int c = 0; c < 4; ++c) set.Level(1).Map.set(c, 1, tcRock);
        set.Level(1).Map.set(0, 0, tcRock);
        // The start sits at (2, 0) and (0, 0) holds a rock, so the protection must follow where
        // the start really is, not a fixed cell.
        set.Level(1).Map.set(2, 0, tcHeroStart);
        EditorUnderTest ed(set);
        Press(ed.window(), CellCentre(0, 1), Qt::RightButton);
        for (const QPoint at : {CellCentre(1, 1), CellCentre(2, 1), CellCentre(3, 1), CellCentre(3, 0),
                                CellCentre(2, 0), CellCentre(1, 0), CellCentre(0, 0)})
            Move(ed.window(), at, Qt::RightButton);
        Release(ed.window(), CellCentre(0, 0), Qt::RightButton);
        for (int c = 0; c < 4; ++c) QCOMPARE(int(ed.map().at(c, 1)), int(tcEmpty));
        // Here (0, 0) is an ordinary rock, so the right drag empties it.
        QCOMPARE(int(ed.map().at(0, 0)), int(tcEmpty));
        QCOMPARE(int(ed.map().at(1, 0)), int(tcDoorClosed));
        QCOMPARE(int(ed.map().at(2, 0)), int(tcHeroStart));
    }

    void noPaintingWhileADialogIsOpen()
    {
        EditorUnderTest ed;
        Choose(ed, tcRock);
        // ClearLevel opens its dialog, and a map click while it is open is ignored.
        ed.editor().ClearLevel();
        Click(ed.window(), CellCentre(5, 5));
        QVERIFY(Changed(ed).empty());
        // Rejecting closes the dialog, and the same click then paints (5, 5).
        ed.editor().clearLevelDialog().reject();
        Click(ed.window(), CellCentre(5, 5));
        QCOMPARE(Changed(ed).size(), std::size_t(1));
    }

    // Palette cells at their borders: the gap pixel after an icon belongs to
    // it; cells 8 and 55 give empty ground; outside the cells nothing changes.
    void paletteChoosesByCell_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("code");  // -1: the choice stays
        QTest::addColumn<QPoint>("highlight");
        // Cells are 16 pixels on a 17-pixel pitch from (14, 77), five to a row: cell n is at (14 +
        // 17 * (n % 5), 77 + 17 * (n / 5)), so cell 8 is at (65, 94) and cell 55 at (14, 264).
        QTest::newRow("first cell, corner") << QPoint(14, 77) << 0 << QPoint(14, 77);
        QTest::newRow("gap right of cell 0") << QPoint(30, 77) << 0 << QPoint(14, 77);
        QTest::newRow("cell 1's first pixel") << QPoint(31, 77) << 1 << QPoint(31, 77);
        QTest::newRow("gap below cell 0") << QPoint(14, 93) << 0 << QPoint(14, 77);
        QTest::newRow("cell 5") << QPoint(14, 94) << 5 << QPoint(14, 94);
        // x 96 is the palette's last pixel column and still cell 4, which starts at 82; x 97 is
        // outside, although it is within 16 pixels of 82.
        QTest::newRow("last column at x 96") << QPoint(96, 77) << 4 << QPoint(82, 77);
        QTest::newRow("black cell 8") << PaletteCell(8) << int(tcEmpty) << QPoint(65, 94);
        QTest::newRow("black cell 55") << PaletteCell(55) << int(tcEmpty) << QPoint(14, 264);
        // Cell 59 is row 11, column 4, the last cell; y 280 is the palette's last pixel row and y
        // 281 is outside.
        QTest::newRow("last cell at y 280") << QPoint(96, 280) << 59 << QPoint(82, 264);
        QTest::newRow("x 97") << QPoint(97, 100) << -1 << QPoint();
        QTest::newRow("x 13") << QPoint(13, 100) << -1 << QPoint();
        QTest::newRow("y 76") << QPoint(50, 76) << -1 << QPoint();
        QTest::newRow("y 281") << QPoint(50, 281) << -1 << QPoint();
        QTest::newRow("the preview") << QPoint(50, 320) << -1 << QPoint();
    }
    void paletteChoosesByCell()
    {
        QFETCH(QPoint, at);
        QFETCH(int, code);
        QFETCH(QPoint, highlight);
        EditorUnderTest ed;
        Choose(ed, tcNut);  // 44: the choice before
        // Clicked with the right button: on the palette it chooses a tile instead of painting
        // empty ground.
        Click(ed.window(), at, Qt::RightButton);
        const EditorView& view = ed.editor().view();
        if (code < 0) {
            // A click outside the cells keeps the earlier choice, the nut (code 44, row 8, column
            // 4) at (82, 213).
            code = tcNut;
            highlight = QPoint(82, 213);
        }
        QCOMPARE(ed.editor().SelectedTile(), code);
        QCOMPARE(view.highlight(), highlight);

        // The chosen-tile preview must equal the tile's sprite drawn at the origin of a black 48
        // by 48 image, pixel for pixel.
        SpriteSheet sprites;
        QVERIFY(sprites.Load(QStringLiteral(":/pictures/sprites.png"), 90, 48));
        QImage blowup(48, 48, QImage::Format_RGB32);
        blowup.fill(Qt::black);
        QPainter painter(&blowup);
        sprites.Draw(painter, SpriteOf(code), QPoint(0, 0));
        painter.end();
        QCOMPARE(view.chosenSprite(), blowup);

        // The highlight is an 18 by 18 picture with a fuchsia frame checked at both edges and one
        // pixel in from them; inner pixels must match the palette at the highlight's position plus
        // the same offset.
        const QImage& high = view.highlightPicture();
        QCOMPARE(high.size(), QSize(18, 18));
        const QRgb fuchsia = qRgb(255, 0, 255);
        for (const QPoint frame : {QPoint(0, 0), QPoint(17, 17), QPoint(1, 16), QPoint(16, 1), QPoint(9, 0), QPoint(0, 9)})
            QCOMPARE(high.pixel(frame), fuchsia);
        for (const QPoint inside : {QPoint(2, 2), QPoint(15, 15), QPoint(9, 9)})
            QCOMPARE(high.pixel(inside), view.palettePicture().pixel(highlight + inside));
    }

    // The map is drawn from the icon strip: cell (c, r) at (120 + 16c, 8 + 16r).
    void mapIsDrawnFromTheIcons()
    {
        LevelSet set = BlankLevelSet();
        set.Level(1).Map.set(31, 24, tcApple);
        EditorUnderTest ed(set);
        // Canvas and icon strip are converted to one format so that their pixels compare directly.
        const QImage shot = ed.window().Parts().screen->canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage icons = ed.editor().view().icons().convertToFormat(QImage::Format_RGB32);
        // Code n is taken from x = 16n in the icon strip; code 0 at (0, 0) is the blank level's
        // hero start, and (31, 24) checks the far corner.
        for (const auto& [cell, code] : {std::pair{MapCell{31, 24}, int(tcApple)}, std::pair{MapCell{0, 0}, 0},
                                         std::pair{MapCell{5, 5}, int(tcEmpty)}})
            for (const QPoint in : {QPoint(3, 1), QPoint(8, 8), QPoint(15, 15)})
                QCOMPARE(shot.pixel(QPoint(120 + 16 * cell.column, 8 + 16 * cell.row) + in), icons.pixel(QPoint(16 * code, 0) + in));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::PaintingTest)
#include "painting_test.moc"
