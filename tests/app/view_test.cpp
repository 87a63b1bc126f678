// The View menu: the zoom's placement and its mapping of mouse positions,
// what the window remembers between runs, pausing when the player turns
// away, the Controls dialog, and the passwords the Level Password dialog offers.
#include "app_test_support.h"

#include "app/screen/canvas_scaler.h"
#include "app/screen/canvas_zoom.h"
#include "app/input/controls_dialog.h"
#include "app/screen/game_canvas.h"
#include "app/input/key_bindings.h"
#include "app/main_menus.h"
#include "app/dialogs/password_dialog.h"
#include "app/screen/pixel_enlarger.h"
#include "app/screen/repaint_areas.h"
#include "app/replays/replay_watch.h"
#include "app/settings/settings_store.h"
#include "app/screen/status_panel.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "app/editor_host.h"
#include "app/screen/screen.h"
#include "app/replays/replay_desk.h"
#include "widgets/upper_case_field.h"
#include "app/screen/view_options.h"
#include "editor/editor_layout.h"
#include "editor/level_editor.h"
#include "editor/palette.h"
#include "view/game_view.h"
#include "world/level_set.h"
#include "world/tiles.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace ozzle {

// Each private slot is a test that Qt Test runs in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name, and QFETCH reads one row's columns by name and
// type.
class ViewTest : public QObject {
    Q_OBJECT

    static bool Paused(MainWindow& window) { return window.Parts().menus->Paused(); }
    // Shows the window and waits until it is on the screen. Tests that read sizes, grab pixels or
    // switch full screen call it first; if the wait times out, the result is false and the
    // caller's QVERIFY fails.
    static bool Shown(MainWindow& window)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

private slots:
    // Qt Test calls init before every test and every data row, so no test sees the zoom, keys or
    // options that an earlier one stored.
    void init() { UseFreshSettings(); }

    // Widget positions (desktop units) to canvas pixels, at every factor,
    // centred in a larger widget, and on screens of fractional ratios.
    void mousePositionsFollowTheZoom_data()
    {
        // The widget's size and the mouse position are in desktop units; dpr turns them into
        // device pixels. The last two columns are the scale factor and the canvas pixel the scaler
        // must choose.
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QPoint>("canvas");
        // At factor 1 the fraction is dropped: 100.5 falls in canvas pixel 100.
        QTest::newRow("1x") << QSize(638, 414) << 1.0 << QPointF(100.5, 50) << 1 << QPoint(100, 50);
        // 302 / 3 = 100.67 and 152 / 3 = 50.67 both go down to 100 and 50, so a point anywhere
        // inside a 3 × 3 square maps to that square's pixel.
        QTest::newRow("3x inside a pixel") << QSize(1914, 1242) << 1.0 << QPointF(302, 152) << 3 << QPoint(100, 50);
        // 1913 / 3 = 637.67 and 1241 / 3 = 413.67 give the last pixel of the 638 × 414 canvas, not
        // one past it.
        QTest::newRow("3x last device pixel") << QSize(1914, 1242) << 1.0 << QPointF(1913, 1241) << 3
                                              << QPoint(637, 413);
        // At 4x the canvas is 2552 × 1656, which leaves 48 and 44 spare units; half of each, 24
        // and 22, goes on the left and top, so (24, 22) is canvas pixel (0, 0).
        QTest::newRow("4x centred") << QSize(2600, 1700) << 1.0 << QPointF(24, 22) << 4 << QPoint(0, 0);
        // (23 − 24) / 4 = −0.25 becomes −1, not 0: a point left of the canvas maps outside it
        // rather than onto its first column.
        QTest::newRow("left of the centred canvas") << QSize(2600, 1700) << 1.0 << QPointF(23, 22) << 4
                                                    << QPoint(-1, 0);
        // The widget is smaller than the canvas, yet the factor stays 1 and the expected point
        // equals the position, so no negative centring shift is applied.
        QTest::newRow("too small a window") << QSize(600, 400) << 1.0 << QPointF(10, 10) << 1 << QPoint(10, 10);
        // 638 × 414 units at ratio 2 are 1276 × 828 device pixels, exactly factor 2; position 100
        // is 200 device pixels, and 200 / 2 = 100.
        QTest::newRow("ratio 2") << QSize(638, 414) << 2.0 << QPointF(100, 50) << 2 << QPoint(100, 50);
        // The widget is twice the canvas in desktop units; × 1.5 that is 1914 × 1242 device
        // pixels, factor 3. Position 200 is 300 device pixels, and 300 / 3 = 100.
        QTest::newRow("ratio 1.5, zoom 2") << QSize(1276, 828) << 1.5 << QPointF(200, 100) << 3 << QPoint(100, 50);
        // 511 × 332 at 1.25 is 638.75 × 415 device pixels, enough for factor 1; 80 × 1.25 = 100
        // and 40 × 1.25 = 50, so the leftover fraction of a pixel shifts nothing.
        QTest::newRow("ratio 1.25, zoom 1") << QSize(511, 332) << 1.25 << QPointF(80, 40) << 1
                                                << QPoint(100, 50);
    }
    // Builds a scaler for the canvas size, places it in the row's widget and ratio, and checks
    // both the factor chosen and the position's mapping back to the canvas.
    void mousePositionsFollowTheZoom()
    {
        QFETCH(QSize, widget);
        QFETCH(double, dpr);
        QFETCH(QPointF, position);
        QFETCH(int, factor);
        QFETCH(QPoint, canvas);
        CanvasScaler scaler(GameCanvas::kClientSize, Qt::black);
        scaler.Place(widget, dpr);
        QCOMPARE(scaler.placement().factor, factor);
        QCOMPARE(scaler.CanvasPoint(position), canvas);
    }

    // A repaint of a canvas rectangle covers all of its device pixels and no more than one pixel beyond.
    void canvasRectanglesCoverTheirDevicePixels()
    {
        CanvasScaler scaler(GameCanvas::kClientSize, Qt::black);
        scaler.Place(QSize(1276, 828), 1.5);  // factor 3, canvas 1914 x 1242 device pixels
        const QRect view(152, 40, 336, 336);
        const QRect widget = scaler.WidgetRect(view);
        // × 3 the canvas rectangle is (456, 120, 1008, 1008) in device pixels. WidgetRect gives
        // integer desktop units; scaled back by 1.5 they must still cover that whole area, or part
        // of the view would go unrepainted.
        QVERIFY(QRectF(widget.topLeft() * 1.5, widget.size() * 1.5).contains(QRectF(456, 120, 1008, 1008)));
        // Mapping the widget rectangle's corner back to the canvas must land on the rectangle's
        // own corner, so the rounding to whole units did not start it in the pixel before.
        QCOMPARE(scaler.CanvasPoint(widget.topLeft()), QPoint(152, 40));
    }

    // The enlargement written straight into a picture: every target pixel in
    // the enlarged part and the clip shows its source pixel, and nothing
    // outside them is touched, also where the clip cuts a square.
    void enlargingWritesWholeSquaresWithinTheClip_data()
    {
        // part is the source rectangle to enlarge, at is where its top-left lands in the target,
        // and clip bounds the pixels that may be written.
        QTest::addColumn<int>("factor");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("clip");
        // Reaches past the 48 × 40 target on every side, so a row using it has no clip in effect.
        const QRect all(-100, -100, 400, 400);
        QTest::newRow("1x") << 1 << QRect(0, 0, 8, 6) << QPoint(3, 4) << all;
        QTest::newRow("2x whole picture") << 2 << QRect(0, 0, 8, 6) << QPoint(0, 0) << all;
        QTest::newRow("3x part, placed") << 3 << QRect(2, 1, 4, 3) << QPoint(5, 7) << all;
        // The part becomes 24 × 20 at (3, 2), covering x 3..26 and y 2..21. The clip's x 6..18 and
        // y 7..15 start and end inside 4 × 4 squares: (6 − 3) / 4 = 0.75, so only part of a square
        // may be written.
        QTest::newRow("4x clip cuts squares on every side") << 4 << QRect(1, 1, 6, 5) << QPoint(3, 2)
                                                             << QRect(6, 7, 13, 9);
        // 8 × 6 × 4 is 32 × 24 from (30, 25), running past the 48 × 40 target, so only the part
        // inside the picture can be written.
        QTest::newRow("4x past the target's edge") << 4 << QRect(0, 0, 8, 6) << QPoint(30, 25) << all;
        // At factor 5 the square for source pixel (2, 2) spans 10..14 in each direction; the
        // clip's x 11..13 and y 11..12 lie wholly inside that one square.
        QTest::newRow("5x clip inside one square") << 5 << QRect(0, 0, 8, 6) << QPoint(0, 0) << QRect(11, 11, 3, 2);
        // The part runs past the 8 × 6 source: only x 6..7 and y 4..5 exist, and the enlarged area
        // for the missing pixels must stay untouched.
        QTest::newRow("3x part beyond the source") << 3 << QRect(6, 4, 5, 5) << QPoint(0, 0) << all;
    }
    void enlargingWritesWholeSquaresWithinTheClip()
    {
        QFETCH(int, factor);
        QFETCH(QRect, part);
        QFETCH(QPoint, at);
        QFETCH(QRect, clip);
        // Red grows with x (at most 210) and green with y (at most 200), so every source pixel has
        // its own colour and a pixel taken from the wrong place is caught.
        QImage source(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x * 30, y * 40, 200));
        // Its blue of 3 differs from every source pixel's 200, so a stray write cannot look
        // untouched.
        const QRgb untouched = qRgb(1, 2, 3);
        // The target's format differs from the source's, so the enlargement is checked writing
        // from one format into another.
        QImage target(48, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(untouched);
        Enlarge(source, part, factor, target, at, clip);
        const QRect enlarged(at, part.size() * factor);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                // Whole division: QPoint's own rounds to the nearest.
                const QPoint from = part.topLeft() + QPoint((x - at.x()) / factor, (y - at.y()) / factor);
                // A pixel must change only if it is in the enlarged area, inside the clip and maps
                // to an existing source pixel. Left of or above at, truncation toward zero would
                // give a wrong from, but enlarged.contains has already ruled those pixels out.
                const bool written = enlarged.contains(x, y) && clip.contains(x, y) && source.rect().contains(from);
                const QRgb expected = written ? source.pixel(from) : untouched;
                // The message names the first pixel that differs.
                QVERIFY2(target.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            }
    }

    // available is the screen room the window may use; zoom is the factor expected for a first
    // start.
    void firstStartZoomFillsAboutFourFifthsOfTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("zoom");
        QTest::newRow("800 x 600") << QSize(800, 600) << 1;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1;
        // With the 30 extra rows a 2x window needs 1276 × 858: this is accepted in 1050 rows but
        // not in 1000, as the next row shows.
        QTest::newRow("1920 x 1050") << QSize(1920, 1050) << 2;
        QTest::newRow("1920 x 1000, 2x would be too tall") << QSize(1920, 1000) << 1;
        QTest::newRow("2560 x 1400") << QSize(2560, 1400) << 2;
        QTest::newRow("3840 x 2100") << QSize(3840, 2100) << 4;
        // 4x needs 2552 × 1686, and 5x would also fit here, yet the answer stays 4.
        QTest::newRow("5120 x 2800, at most 4x") << QSize(5120, 2800) << 4;
        // Even when the canvas does not fit at all, the zoom is never below 1.
        QTest::newRow("smaller than the canvas") << QSize(500, 300) << 1;
    }
    void firstStartZoomFillsAboutFourFifthsOfTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(int, zoom);
        // The third argument is room added to the canvas's height, and the rows' expected zooms
        // are computed with it.
        QCOMPARE(FirstStartZoom(available, GameCanvas::kClientSize, QSize(0, 30)), zoom);
    }

    // Menu titles keep their & mnemonic marks. The Levels menu shows only on the title, the editor
    // has menus of its own, and View stays just before Help in each mode.
    void viewMenuShowsInEveryModeBeforeHelp()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // Reads the titles afresh on each call, since the menu bar's actions change with the mode.
        const auto titles = [&window] {
            QStringList shown;
            for (QAction* menu : window.menuBar()->actions()) shown << menu->text();
            return shown;
        };
        QCOMPARE(titles(), (QStringList{"&Game", "&Levels", "&View", "&Help"}));
        window.NewGame();
        QCOMPARE(titles(), (QStringList{"&Game", "&View", "&Help"}));
        // The test leaves the game before opening the editor, so the editor is entered from the
        // title.
        window.ExitGame();
        window.OpenEditor();
        QCOMPARE(titles(), (QStringList{"&File", "&Level", "&Options", "&Tools", "&View", "&Help"}));
    }

    // The window is sized for the zoom; the labels on the panel grow with it,
    // and the game shows each canvas pixel as a square of the zoom's size.
    void zoomSizesTheWindowItsLabelsAndPixels()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(Shown(window));
        // Triggering the menu item goes the same way as a player's click, including the check
        // marks tested below.
        window.Parts().viewOptions->zoomItem(3).trigger();
        // QTRY_COMPARE retries until the layout catches up, since the resize is not finished when
        // trigger returns.
        QTRY_COMPARE(window.Parts().screen->canvas().size(), QSize(1914, 1242));
        QCOMPARE(window.Parts().screen->canvas().scaler().placement().factor, 3);
        QVERIFY(window.Parts().viewOptions->zoomItem(3).isChecked());
        QVERIFY(!window.Parts().viewOptions->zoomItem(1).isChecked());
        // At 1x the label is (8, 96, 96, 41), as checked at the end; at 3x every value is three
        // times that.
        QCOMPARE(window.Parts().screen->panel().scoreLabel().geometry(), QRect(24, 288, 288, 123));
        QCOMPARE(window.Parts().screen->panel().scoreLabel().font().pixelSize(), 96);

        window.NewGame();
        // With the timer stopped, only the one Tick below changes the game, so the frame grabbed
        // is the frame checked.
        window.Parts().timer.stop();
        window.Tick();
        QTest::qWait(50);  // painted
        // Takes the pixels really shown on the screen, converted to RGB32 to match the images
        // built below.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The view's place in device pixels inside the canvas, shifted by the canvas's offset in
        // the window, is where the grab must show it.
        const QRect view = window.Parts().screen->canvas().scaler().placement().DeviceRect(GameViewArea()).translated(
            window.Parts().screen->canvas().mapTo(&window, QPoint(0, 0)));
        // The frame holds the game's view as the view paints it …
        QImage alone(GameViewArea().size(), QImage::Format_RGB32);
        {
            QPainter painter(&alone);
            painter.translate(-GameViewArea().topLeft());
            window.Parts().screen->view().PaintOnto(painter);
        }
        // The scaler's frame is the unenlarged canvas; its view area must equal what the view
        // paints on its own.
        QCOMPARE(window.Parts().screen->canvas().scaler().frame().copy(GameViewArea()), alone);
        // … and the window shows it enlarged.
        const QImage expected = alone.scaled(GameViewArea().size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(shown.copy(view), expected);
        // Going back to 1x must shrink the canvas and the panel labels too.
        window.Parts().viewOptions->zoomItem(1).trigger();
        QTRY_COMPARE(window.Parts().screen->canvas().size(), QSize(638, 414));
        QCOMPARE(window.Parts().screen->panel().scoreLabel().geometry(), QRect(8, 96, 96, 41));
    }

    // F11 switches full screen on and off; Escape leaves it, in every mode.
    void fullScreenKeys_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("title") << QStringLiteral("title");
        QTest::newRow("game") << QStringLiteral("game");
        QTest::newRow("editor") << QStringLiteral("editor");
    }
    // Keys go to the canvas, which has the focus in every mode.
    void fullScreenKeys()
    {
        QFETCH(QString, mode);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(Shown(window));
        if (mode == QLatin1String("game")) window.NewGame();
        if (mode == QLatin1String("editor")) window.OpenEditor();
        QWidget& canvas = window.Parts().screen->canvas();
        // Full screen is entered twice: the first time left with F11, the second with Escape.
        for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
            QTest::keyClick(&canvas, Qt::Key_F11);
            QTRY_VERIFY(window.isFullScreen());
            // The View menu's check mark must follow the window's state, whichever way it changed.
            QVERIFY(window.Parts().viewOptions->fullScreenItem().isChecked());
            QTest::keyClick(&canvas, leave);
            QTRY_VERIFY(!window.isFullScreen());
            QVERIFY(!window.Parts().viewOptions->fullScreenItem().isChecked());
        }
    }

    // The editor's status bar does not take the canvas's room: the window grows
    // by its height and shrinks again when the editor is left.
    void editorStatusBarKeepsTheZoom()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(Shown(window));
        window.Parts().viewOptions->ChooseZoom(2);
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 2);
        // The title's height at 2x, which the window must return to after the editor.
        const int titleHeight = window.height();
        window.OpenEditor();
        QTRY_VERIFY(window.height() > titleHeight);
        // The canvas still gets its full 2x size after the window has grown for the status bar.
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 2);
        QCOMPARE(window.Parts().screen->canvas().scaler().placement().factor, 2);
        window.Parts().menus->action(Item::ExitEditor).trigger();
        QCOMPARE(window.mode(), WindowMode::Title);
        QTRY_COMPARE(window.height(), titleHeight);
        QCOMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 2);
    }

    // A zoom chosen where the larger window would stick out moves it back onto the screen.
    void chosenZoomKeepsTheWindowOnTheScreen()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(Shown(window));
        const QRect screen = window.screen()->availableGeometry();
        // 100 units from the right and bottom edges leave less room than even a 1x window needs,
        // so the zoom chosen must move the window.
        window.move(screen.right() - 100, screen.bottom() - 100);
        window.Parts().viewOptions->ChooseZoom(1);
        // frameGeometry includes the window frame, so the whole window must lie inside the
        // available room.
        QTRY_VERIFY(screen.contains(window.frameGeometry()));
    }

    // Zoom, full screen, the window's place and the pause option outlive the window.
    void settingsAreRemembered()
    {
        // The first window lives in its own block, so it is closed and destroyed, and its settings
        // stored, before the file is read.
        StartFolder folder;
        {
            WindowUnderTest test(folder);
            MainWindow& window = *test.window;
            QCOMPARE(window.Parts().viewOptions->zoom(), 3);  // the first start's on the tests' 2600 × 1800 screen
            window.Parts().viewOptions->ChooseZoom(2);
            window.move(40, 30);
            // Pausing when inactive starts on, so triggering it turns the option off.
            window.Parts().viewOptions->pauseWhenInactiveItem().trigger();
            window.setWindowState(Qt::WindowFullScreen);
            QVERIFY(window.close());
        }
        // Reads the raw settings file; if it cannot be opened the text is empty and the check
        // below fails.
        const QString stored = [] {
            QFile file(SettingsFile());
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        }();
        QVERIFY2(stored.contains(QStringLiteral("Zoom=2")), qPrintable(stored));
        WindowUnderTest again(folder);
        MainWindow& window = *again.window;
        QCOMPARE(window.Parts().viewOptions->zoom(), 2);
        QVERIFY(window.Parts().viewOptions->zoomItem(2).isChecked());
        QCOMPARE(window.Parts().screen->canvas().zoom(), 2);
        QVERIFY(window.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(window.Parts().viewOptions->fullScreenItem().isChecked());
        // A full-screen window's own geometry is the screen, so the stored place is checked
        // through its normal geometry.
        QCOMPARE(window.normalGeometry().topLeft(), QPoint(40, 30));
        QVERIFY(!window.Parts().viewOptions->pauseWhenInactiveItem().isChecked());
        QVERIFY(!window.Parts().viewOptions->pauseWhenInactive().Enabled());
    }

    // "High Contrast Tiles": the game's sprites, the Got box's key and the
    // editor's icons, palette and chosen tile change at once, and the next
    // start comes up in the look chosen.
    void highContrastTilesChangeEveryTilePictureAndAreRemembered()
    {
        using pictures::TileLook;
        // Builds a sprite sheet in the given look, for comparing against what the window shows.
        const auto sheet = [](TileLook look) {
            SpriteSheet sprites;
            sprites.LoadGameSprites(look);
            return sprites;
        };
        const SpriteSheet main = sheet(TileLook::Main);
        const SpriteSheet contrast = sheet(TileLook::HighContrast);
        const int key = SpriteOf(tcKey);
        // The key must differ between the two looks, or the checks below could not tell them
        // apart.
        QVERIFY(main.sprite(key) != contrast.sprite(key));
        const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
        // Checks each place a tile picture appears: the game's sprites, the panel's key, the
        // editor's icons and palette, the blow-up of the chosen tile, and the menu item's check
        // mark.
        const auto shows = [&](MainWindow& window, TileLook look) {
            const pictures::TilePictures tiles = pictures::Tiles(look);
            const SpriteSheet& expected = look == TileLook::Main ? main : contrast;
            QCOMPARE(window.Parts().screen->sprites().sprite(key), expected.sprite(key));
            QCOMPARE(window.Parts().screen->sprites().sprite(SpriteOf(tcButterflyUp)), expected.sprite(SpriteOf(tcButterflyUp)));
            QCOMPARE(rgb(window.Parts().screen->panel().keyPicture().pixmap().toImage()), rgb(QImage(tiles.key)));
            const EditorView& editor = window.Parts().editor->editor().view();
            QCOMPARE(rgb(editor.icons()), rgb(QImage(tiles.icons)));
            QCOMPARE(rgb(editor.palettePicture()), rgb(QImage(tiles.palette)));
            // The key was chosen in the palette: the blow-up shows its sprite on black.
            QImage blowup(48, 48, QImage::Format_RGB32);
            blowup.fill(Qt::black);
            // The temporary QPainter ends with the statement, so the drawing is finished before
            // the comparison.
            QPainter(&blowup).drawImage(0, 0, expected.sprite(key));
            QCOMPARE(rgb(editor.chosenSprite()), blowup);
            QCOMPARE(window.Parts().viewOptions->highContrastItem().isChecked(), look == TileLook::HighContrast);
        };
        // Clicks 8 units inside the key's palette cell; the MouseUp completes the click, so the
        // key becomes the chosen tile.
        const auto chooseKeyInPalette = [](MainWindow& window) {
            window.Parts().editor->editor().MouseDown(editor_layout::kPalettePanel.topLeft() + HighlightOf(tcKey) + QPoint(8, 8),
                                      Qt::LeftButton);
            window.Parts().editor->editor().MouseUp();
        };
        StartFolder folder;
        {
            WindowUnderTest test(folder);
            MainWindow& window = *test.window;
            window.OpenEditor();
            chooseKeyInPalette(window);
            shows(window, TileLook::Main);
            window.Parts().viewOptions->highContrastItem().trigger();  // in the editor
            shows(window, TileLook::HighContrast);
            window.Parts().menus->action(Item::ExitEditor).trigger();
            window.NewGame();
            // The item toggles: the second trigger returns to the main look, the third goes back
            // to high contrast, and that last choice is what the next start must show.
            window.Parts().viewOptions->highContrastItem().trigger();  // in a game
            shows(window, TileLook::Main);
            window.Parts().viewOptions->highContrastItem().trigger();
            shows(window, TileLook::HighContrast);
            QVERIFY(window.close());
        }
        WindowUnderTest again(folder);
        MainWindow& window = *again.window;
        window.OpenEditor();
        chooseKeyInPalette(window);
        shows(window, TileLook::HighContrast);
    }

    void unreadableSettingsKeepTheDefaults()
    {
        // Every entry holds a value the window must reject: an out-of-range zoom, words where
        // flags or a position are expected, a number for a flag, and a key that cannot be read.
        WriteSettingsFile("[1.0]\nZoom=9\nFullScreen=maybe\nWindowPosition=far away\nPauseWhenInactive=2\n"
                          "HighContrastTiles=yes\nKey%20Up%201=Ctrl+Nothing\n");
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // Each rejected value falls back to its default: the first start's zoom, not full screen,
        // pausing on, the main look and the default keys.
        QCOMPARE(window.Parts().viewOptions->zoom(), 3);  // the first start's on the tests' 2600 × 1800 screen
        QVERIFY(!window.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(window.Parts().viewOptions->pauseWhenInactive().Enabled());
        QCOMPARE(window.Parts().viewOptions->tileLook(), pictures::TileLook::Main);
        QCOMPARE(window.Parts().bindings, KeyBindings::Defaults());
    }

    // Minimised, another program in front, or the Help up: a running game
    // pauses as Ctrl+P pauses it, and stays paused.
    void pausesWhenThePlayerTurnsAway_data()
    {
        // away is how the player turns away, optionOn whether pausing when inactive is on, and
        // paused the state expected afterwards, which equals optionOn in every row.
        QTest::addColumn<QString>("away");
        QTest::addColumn<bool>("optionOn");
        QTest::addColumn<bool>("paused");
        for (const char* away : {"minimised", "other program", "help"}) {
            QTest::addRow("%s, option on", away) << away << true << true;
            QTest::addRow("%s, option off", away) << away << false << false;
        }
    }
    void pausesWhenThePlayerTurnsAway()
    {
        QFETCH(QString, away);
        QFETCH(bool, optionOn);
        QFETCH(bool, paused);
        StartFolder folder;
        // Writes a help page into the folder, so Help Contents has a page to open in the help row.
        QFile help(folder.file(QStringLiteral("Ozzle.html")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1>Help</h1></body></html>");
        help.close();
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        if (!optionOn) window.Parts().viewOptions->pauseWhenInactiveItem().trigger();
        window.NewGame();
        // The running timer is how the test tells a running game from a paused one.
        QVERIFY(window.Parts().timer.isActive());
        if (away == QLatin1String("minimised")) {
            window.setWindowState(Qt::WindowMinimized);
        } else if (away == QLatin1String("other program")) {
            // Calls the option's handler directly, as if the application had lost the focus to
            // another program.
            window.Parts().viewOptions->pauseWhenInactive().ApplicationStateChanged(Qt::ApplicationInactive);
        } else {
            window.Parts().menus->action(Item::HelpContents).trigger();
        }
        QCOMPARE(Paused(window), paused);
        // Paused and the timer stopped must always go together.
        QCOMPARE(window.Parts().timer.isActive(), !paused);
        // Coming back resumes nothing: the player does.
        window.setWindowState(Qt::WindowNoState);
        // Coming back is simulated both ways, restoring the window and reactivating the
        // application.
        window.Parts().viewOptions->pauseWhenInactive().ApplicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(Paused(window), paused);
        if (paused) {
            // Pause is a toggle, so the player's Pause restarts the game and its timer.
            window.Parts().menus->action(Item::Pause).trigger();
            QVERIFY(!Paused(window));
            QVERIFY(window.Parts().timer.isActive());
        }
    }

    // A replay being watched stops playing when the player turns away, as its
    // Pause stops it, and a stopped one stays stopped; the replay bar below the
    // canvas does not shrink a zoomed canvas.
    void watchedReplayStopsAndKeepsTheZoom()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(Shown(window));
        window.Parts().viewOptions->ChooseZoom(2);
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 2);
        window.NewGame();
        // Five ticks give the last game something to record.
        for (int tick = 0; tick < 5; ++tick) window.Tick();
        window.ExitGame();
        QCoreApplication::processEvents();  // the recording is finished after the tick
        window.Parts().replays->WatchLastGame();
        QVERIFY(window.Parts().replays->Watching());
        QTRY_COMPARE(window.Parts().screen->canvas().size(), GameCanvas::kClientSize * 2);
        QVERIFY(window.Parts().replays->watch()->Playing());
        // The second pass reaches a replay already stopped; it must stay stopped, not be toggled
        // back to playing.
        for (int away = 0; away < 2; ++away) {
            window.Parts().viewOptions->pauseWhenInactive().ApplicationStateChanged(Qt::ApplicationInactive);
            QVERIFY(!window.Parts().replays->watch()->Playing());
            window.Parts().viewOptions->pauseWhenInactive().ApplicationStateChanged(Qt::ApplicationActive);
        }
    }

    // Turning away from the title or from a paused game changes nothing.
    void onlyARunningGamePauses()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // On the title, minimising neither pauses nor stops the timer that drives the title.
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(!Paused(window));
        QVERIFY(window.Parts().timer.isActive());
        window.setWindowState(Qt::WindowNoState);
        window.NewGame();
        // The game is paused before the player turns away.
        window.TogglePause();
        QVERIFY(Paused(window));
        window.Parts().viewOptions->pauseWhenInactive().ApplicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(Paused(window));  // not toggled back on
    }

    void controlsRefuseAKeyThatIsTaken_data()
    {
        // control is a Control value as int; slot picks which of the control's key buttons is set;
        // combined is a key with its modifiers packed as an int.
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("combined");  // the key with its modifiers
        QTest::addColumn<QString>("message");
        QTest::newRow("D of Right for Up") << int(Control::Up) << 1 << int(Qt::Key_D)
                                           << QStringLiteral("D is already taken by Right");
        QTest::newRow("Space for Left") << int(Control::Left) << 0 << int(Qt::Key_Space)
                                        << QStringLiteral("Space is already taken by Space to finish a level");
        QTest::newRow("Ctrl+S of Suicide for Pause")
            << int(Control::Pause) << 1 << (Qt::ControlModifier | Qt::Key_S).toCombined()
            << QStringLiteral("Ctrl+S is already taken by Suicide");
        QTest::newRow("Ctrl+Q of the Sound item for Suicide")
            << int(Control::Suicide) << 1 << (Qt::ControlModifier | Qt::Key_Q).toCombined()
            << QStringLiteral("Ctrl+Q is already taken by the menu item Sound");
        QTest::newRow("F11 of Full Screen for Down") << int(Control::Down) << 1 << int(Qt::Key_F11)
                                                     << QStringLiteral("F11 is already taken by the menu item Full Screen");
    }
    void controlsRefuseAKeyThatIsTaken()
    {
        QFETCH(int, control);
        QFETCH(int, slot);
        QFETCH(int, combined);
        // Unpacks the key and modifiers so keyClick can send them separately.
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QFETCH(QString, message);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.Parts().menus->action(Item::Controls).trigger();
        ControlsDialog& dialog = window.Parts().dialogs->controls();
        QVERIFY(dialog.isVisible());
        // While the dialog is up, the main window is disabled.
        QVERIFY(!window.isEnabled());
        QPushButton& button = dialog.keyButton(static_cast<Control>(control), slot);
        const QString before = button.text();
        button.click();
        // A click arms the button; the next key pressed on it is the key offered.
        QCOMPARE(button.text(), QStringLiteral("Press a key…"));
        QTest::keyClick(&button, key.key(), key.keyboardModifiers());
        QVERIFY2(dialog.message().text().contains(message), qPrintable(dialog.message().text()));
        // The refused key changes none of the dialog's bindings.
        QCOMPARE(dialog.bindings(), KeyBindings::Defaults());
        QTest::keyClick(&button, Qt::Key_Escape);  // keeps what was there
        QCOMPARE(button.text(), before);
        dialog.accept();
        // Accepting gives the main window back, and since the key was refused it still holds the
        // defaults.
        QVERIFY(window.isEnabled());
        QCOMPARE(window.Parts().bindings, KeyBindings::Defaults());
    }

    // Chosen keys walk the hero, the Pause item shows its new key, and the
    // choice is stored; Restore Defaults brings back today's keys.
    void chosenKeysTakeEffectAndAreStored()
    {
        StartFolder folder;
        KeyBindings chosen = KeyBindings::Defaults();
        {
            WindowUnderTest test(folder);
            MainWindow& window = *test.window;
            window.Parts().dialogs->ChooseControls();
            ControlsDialog& dialog = window.Parts().dialogs->controls();
            dialog.keyButton(Control::Right, 1).click();
            // L for Right's second key.
            QTest::keyClick(&dialog.keyButton(Control::Right, 1), Qt::Key_L);
            dialog.keyButton(Control::Pause, 0).click();
            QTest::keyClick(&dialog.keyButton(Control::Pause, 0), Qt::Key_F5);
            dialog.keyButton(Control::Up, 1).click();
            // Backspace empties Up's second key, which the expected bindings show as an empty
            // sequence.
            QTest::keyClick(&dialog.keyButton(Control::Up, 1), Qt::Key_Backspace);
            // None of the three keys is taken, so no message is shown.
            QVERIFY(dialog.message().text().isEmpty());
            chosen.SetKey(Control::Right, 1, QKeySequence(Qt::Key_L));
            chosen.SetKey(Control::Pause, 0, QKeySequence(Qt::Key_F5));
            chosen.SetKey(Control::Up, 1, QKeySequence());
            QCOMPARE(dialog.bindings(), chosen);
            dialog.accept();
            QCOMPARE(window.Parts().bindings, chosen);
            // The Pause menu item's shortcut follows Pause's first key.
            QCOMPARE(window.Parts().menus->action(Item::Pause).shortcut(), QKeySequence(Qt::Key_F5));

            window.NewGame();
            const int x = window.Parts().game.vars().HeroX;
            const int y = window.Parts().game.vars().HeroY;
            // Clears the cell right of the hero, so only the keys decide whether the hero moves.
            window.Parts().game.grid().at(x + 1, y).Code = tcEmpty;
            // D gives Right nothing now that its second key is L.
            window.Parts().keys.Press(Qt::Key_D, false);  // no longer Right
            window.Tick();
            QCOMPARE(int(window.Parts().game.vars().HeroX), x);
            // Releasing D first means L is the only key held on the next tick.
            window.Parts().keys.Release(Qt::Key_D, false);
            window.Parts().keys.Press(Qt::Key_L, false);
            window.Tick();
            QCOMPARE(int(window.Parts().game.vars().HeroX), x + 1);
            QVERIFY(window.close());
        }
        // After the window is closed, the stored bindings are read straight from the settings.
        QCOMPARE(KeyBindings::Read(SettingsStore()), chosen);
        WindowUnderTest again(folder);
        QCOMPARE(again.window->Parts().bindings, chosen);
        again.window->Parts().dialogs->ChooseControls();
        again.window->Parts().dialogs->controls().restoreDefaults().click();
        again.window->Parts().dialogs->controls().accept();
        QCOMPARE(again.window->Parts().bindings, KeyBindings::Defaults());
        // Restore Defaults also puts back Pause's Ctrl+P on the menu item.
        QCOMPARE(again.window->Parts().menus->action(Item::Pause).shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }

    // The Level Password list offers the passwords reached in this level file only.
    void passwordListOffersReachedPasswords()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        LevelSet& levels = window.Parts().levelStore.Levels;
        // Two levels get passwords, and no level has been reached yet.
        levels.Level(2).Password = "BIRCH";
        levels.Level(3).Password = "CEDAR";
        window.Parts().menus->action(Item::LevelPassword).trigger();
        // Nothing has been reached, so the list offers nothing.
        QCOMPARE(window.Parts().dialogs->password().choices()->count(), 0);
        // Typed in lower case, yet the field later reads CEDAR.
        QTest::keyClicks(window.Parts().dialogs->password().passwordField(), "cedar");
        window.Parts().dialogs->password().okButton()->click();
        window.Tick();  // the title's tick starts the game at C
        QCOMPARE(window.mode(), WindowMode::Game);
        // One tick in the game before leaving it.
        window.Tick();
        window.ExitGame();

        window.Parts().menus->action(Item::LevelPassword).trigger();
        QComboBox& choices = *window.Parts().dialogs->password().choices();
        // Only the level played is offered; BIRCH's level was never reached.
        QCOMPARE(choices.count(), 1);
        QCOMPARE(choices.itemText(0), QStringLiteral("CEDAR"));
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), QStringLiteral("CEDAR"));  // the field keeps its text
        window.Parts().dialogs->password().passwordField()->clear();
        // Choosing an entry fills the emptied field.
        choices.setCurrentIndex(0);
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), QStringLiteral("CEDAR"));
        window.Parts().dialogs->password().passwordField()->setText(QStringLiteral("OAK"));  // typing still works; OAK opens nothing
        window.Parts().dialogs->password().okButton()->click();
        // A password that matches no level starts nothing, so the start level stays 0.
        QCOMPARE(window.StartLevel(), 0);

        levels.Level(3).Password = "CYPRESS";  // another file: nothing reached there yet
        window.Parts().menus->action(Item::LevelPassword).trigger();
        // Once level 3's password has changed, CEDAR is no longer offered.
        QCOMPARE(window.Parts().dialogs->password().choices()->count(), 0);
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), QStringLiteral("OAK"));
        // Closing without OK leaves the start level as it was.
        window.Parts().dialogs->password().reject();
    }
};

}  // namespace ozzle

// QTEST_MAIN makes the application and runs each test slot; the moc file is included because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ozzle::ViewTest)
#include "view_test.moc"
