// Painting in the editor at 3x hits the same cells as at 1x: the mouse's
// device pixels are mapped back to the canvas before the editor sees them.
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "app/screen/view_options.h"
#include "world/tiles.h"

#include <QtTest>

namespace ozzle {

class ZoomPaintingTest : public QObject {
    Q_OBJECT

    // The level map after choosing a rock and dragging over a row of cells
    // from `from` to `to` (canvas pixels), at `zoom`.
    static LevelMap PaintedAt(int zoom, QPoint from, QPoint to)
    {
        EditorUnderTest ed;
        MainWindow& window = ed.window();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return {};
        window.Parts().viewOptions->ChooseZoom(zoom);
        const QSize expected = GameCanvas::kClientSize * zoom;
        if (!QTest::qWaitFor([&] { return window.Parts().screen->canvas().size() == expected; })) return {};
        const QPoint origin = window.Parts().screen->canvas().scaler().placement().origin;
        const auto onScreen = [&](QPoint canvas) { return origin + canvas * zoom; };
        Click(window, onScreen(PaletteCell(tcRock)));
        Press(window, onScreen(from));
        for (int x = from.x(); x <= to.x(); x += 4) Move(window, onScreen(QPoint(x, from.y())));
        Move(window, onScreen(to));
        Release(window, onScreen(to));
        return ed.map();
    }

private slots:
    void init() { UseFreshSettings(); }

    void paintingAt3xHitsTheCellsOf1x()
    {
        const QPoint from = CellCentre(3, 4);
        const QPoint to = CellCentre(9, 4);
        const LevelMap one = PaintedAt(1, from, to);
        const LevelMap three = PaintedAt(3, from, to);
        QCOMPARE(one.at(3, 4), int(tcRock));
        QCOMPARE(one.at(9, 4), int(tcRock));
        QCOMPARE(one.at(10, 4), int(tcEmpty));
        QCOMPARE(one, three);
    }

    // The cell under the last device pixel of a canvas pixel is that pixel's cell.
    void cellEdgesStayWhereTheyWere_data()
    {
        QTest::addColumn<QPoint>("device");  // at 3x, from the canvas's corner
        QTest::addColumn<int>("column");
        // Map cell 5 starts at canvas x = 120 + 80 = 200, device x = 600.
        QTest::newRow("first device pixel of cell 5") << QPoint(600, 3 * 49) << 5;
        QTest::newRow("last device pixel of cell 4") << QPoint(599, 3 * 49) << 4;
        QTest::newRow("last device pixel of cell 5") << QPoint(647, 3 * 49) << 5;
    }
    void cellEdgesStayWhereTheyWere()
    {
        QFETCH(QPoint, device);
        QFETCH(int, column);
        EditorUnderTest ed;
        MainWindow& window = ed.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Parts().viewOptions->ChooseZoom(3);
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 3);
        Click(window, PaletteCell(tcRock) * 3);
        Click(window, window.Parts().screen->canvas().scaler().placement().origin + device);
        for (int c = 0; c < kMapColumns; ++c) QCOMPARE(ed.map().at(c, 2) == tcRock, c == column);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::ZoomPaintingTest)
#include "zoom_painting_test.moc"
