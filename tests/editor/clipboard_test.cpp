// Copy, Cut and Paste through the system clipboard: the cells go out as text in
// the level source's characters and in the editor's own form; a paste takes
// either, also text typed in any text editor; text that is no block of cells
// changes nothing and names the line and column at fault.
#include "editor_fixture.h"

#include "app/main_menus.h"
#include "editor/clip_text.h"
#include "world/tiles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

namespace ozzle {
namespace {

void Trigger(EditorUnderTest& ed, Item item)
{
    ed.window().Parts().menus->action(item).trigger();
}

// A selection dragged out with the select tool, which also puts the cursor.
void Select(EditorUnderTest& ed, MapCell from, MapCell to)
{
    Trigger(ed, Item::Select);
    Press(ed.window(), CellCentre(from.column, from.row));
    Move(ed.window(), CellCentre(to.column, to.row));
    Release(ed.window(), CellCentre(to.column, to.row));
}

void PutCursor(EditorUnderTest& ed, MapCell at)
{
    Select(ed, at, at);
    Trigger(ed, Item::Pencil);
}

// Level A: the start at (0, 0), the door at (1, 0), and at columns 4-6, rows
// 4-5 rock, soil, soil / nut, apple, the door moved in at (6, 5).
LevelSet Patterned()
{
    LevelSet set = BlankLevelSet();
    LevelMap& map = set.Level(1).Map;
    map.set(1, 0, tcEmpty);
    map.set(4, 4, tcRock);
    map.set(5, 4, tcSoil);
    map.set(6, 4, tcSoil);
    map.set(4, 5, tcNut);
    map.set(5, 5, tcApple);
    map.set(6, 5, tcDoorClosed);
    return set;
}

void SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    // Out as text any program can read, back in from the clipboard itself.
    void aCopyGoesThroughTheClipboardAndComesBack()
    {
        EditorUnderTest ed(Patterned());
        Select(ed, {4, 4}, {6, 5});
        Trigger(ed, Item::Copy);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("# Ozzle's Garden: 3 x 2 cells of level A (the start @ and the door D are "
                                              "never pasted)\nsize 3 2\nmap\n#::\noAD\n"));
        QVERIFY(data->hasFormat(QString::fromLatin1(kClipMimeType)));

        const LevelMap before = ed.map();
        PutCursor(ed, {10, 10});
        Trigger(ed, Item::Paste);
        LevelMap expected = before;
        for (const auto& [column, row, code] : {std::tuple{10, 10, tcRock}, {11, 10, tcSoil}, {12, 10, tcSoil},
                                                {10, 11, tcNut}, {11, 11, tcApple}})
            expected.set(column, row, static_cast<std::uint8_t>(code));
        QCOMPARE(ed.map(), expected);  // the door stays where it was, once

        // The same block pasted as the text alone, as from a text editor.
        const QString text = QGuiApplication::clipboard()->text();
        SetClipboardText(text);
        PutCursor(ed, {20, 20});
        Trigger(ed, Item::Paste);
        QCOMPARE(ed.map().at(20, 20), std::uint8_t(tcRock));
        QCOMPARE(ed.map().at(21, 21), std::uint8_t(tcApple));
        QCOMPARE(ed.map().at(22, 21), std::uint8_t(tcEmpty));  // 'D' is never pasted
        QCOMPARE(ed.map().at(6, 5), std::uint8_t(tcDoorClosed));
    }

    // A cut keeps what it takes along in the editor's own form: the door moves
    // where the block lands. As text, the door stays behind.
    void aCutMovesTheDoorOnlyInTheEditorsOwnForm()
    {
        EditorUnderTest ed(Patterned());
        Select(ed, {4, 4}, {6, 5});
        Trigger(ed, Item::Cut);
        QCOMPARE(ed.map().at(6, 5), std::uint8_t(tcEmpty));
        PutCursor(ed, {10, 10});
        Trigger(ed, Item::Paste);
        QCOMPARE(ed.map().at(12, 11), std::uint8_t(tcDoorClosed));
        QCOMPARE(ed.map().at(1, 0), std::uint8_t(tcEmpty));
    }

    // Rows typed by hand, without any header; blanks at line ends and a CR LF
    // are forgiven; a code without a character comes in through "cell".
    void textFromATextEditorIsPasted()
    {
        EditorUnderTest ed;
        SetClipboardText(QStringLiteral("\r\nHHH  \r\nH@H\r\nHAH\r\n\r\n"));
        PutCursor(ed, {3, 3});
        Trigger(ed, Item::Paste);
        QCOMPARE(ed.map().at(3, 3), std::uint8_t(tcHedge));
        QCOMPARE(ed.map().at(4, 4), std::uint8_t(tcEmpty));  // '@' is never pasted
        QCOMPARE(ed.map().at(4, 5), std::uint8_t(tcApple));
        QCOMPARE(ed.map().at(0, 0), std::uint8_t(tcHeroStart));
        QVERIFY(ed.editor().history().CanUndo());

        SetClipboardText(QStringLiteral("size 2 1\nmap\n..\ncell 1 0 200\n"));
        Trigger(ed, Item::Paste);
        QCOMPARE(ed.map().at(4, 3), std::uint8_t(200));
    }

    void badTextChangesNothingAndSaysWhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("unknown character") << QStringLiteral("###\n#%#\n") << QStringLiteral("Line 2, column 2: '%' stands for no tile");
        QTest::newRow("non-ASCII character") << QStringLiteral("::\u00e9:\n") << QStringLiteral("Line 1, column 3: '\u00e9' stands for no tile");
        QTest::newRow("a blank") << QStringLiteral("W W\n") << QStringLiteral("Line 1, column 2: a blank stands for no tile (empty ground is '.')");
        QTest::newRow("ragged rows") << QStringLiteral("####\n###\n") << QStringLiteral("Line 2, column 4: this row has 3 cells, the first row 4");
        QTest::newRow("too wide") << QString(33, QLatin1Char(':')) << QStringLiteral("Line 1, column 33: a block is at most 32 cells wide");
        QTest::newRow("too tall") << QStringLiteral(":\n").repeated(26) << QStringLiteral("Line 26, column 1: a block has at most 25 rows");
        QTest::newRow("size disagrees") << QStringLiteral("size 3 1\nmap\n::\n") << QStringLiteral("Line 1: the size says 3 \u00d7 1 cells, the rows hold 2 \u00d7 1");
        QTest::newRow("header not understood") << QStringLiteral("level A\nmap\n::\n") << QStringLiteral("Line 1, column 1: expected \"size COLUMNS ROWS\" or \"map\"");
        QTest::newRow("stray line after the rows") << QStringLiteral("::\n\nhello\n") << QStringLiteral("Line 3, column 1: after the rows only");
        QTest::newRow("no rows") << QStringLiteral("\n\n") << QStringLiteral("there are no rows of cells");
    }

    void badTextChangesNothingAndSaysWhere()
    {
        QFETCH(QString, text);
        QFETCH(QString, says);
        EditorUnderTest ed(Patterned());
        ed.store().Modified = false;
        SetClipboardText(text);
        PutCursor(ed, {10, 10});
        const LevelSet before = ed.store().Levels;
        Trigger(ed, Item::Paste);
        QCOMPARE(ed.store().Levels, before);
        QVERIFY(!ed.store().Modified);
        QVERIFY(!ed.editor().history().CanUndo());
        QCOMPARE(ed.shown().size(), std::size_t(1));
        QCOMPARE(ed.shown()[0].box, QStringLiteral("Warning"));
        QVERIFY2(ed.shown()[0].text.startsWith(
                     QStringLiteral("Nothing was pasted: the clipboard's text is not a block of garden cells.")),
                 qPrintable(ed.shown()[0].text));
        QVERIFY2(ed.shown()[0].text.contains(says), qPrintable(ed.shown()[0].text));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::ClipboardTest)
#include "clipboard_test.moc"
