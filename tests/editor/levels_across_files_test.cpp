// Whole levels in the editor: copied and moved within a file and to another
// level file with their solutions and hints, each one undo step; passwords kept
// unique; the letters dragged in the status bar; a level's hint written and
// shown from the pause; a test game from the cursor; the statistics; a picture.
#include "editor_fixture.h"

#include "app/main_menus.h"
#include "editor/copy_level_dialog.h"
#include "editor/editor_status.h"
#include "editor/export_picture_dialog.h"
#include "editor/hint_dialog.h"
#include "editor/statistics_dialog.h"
#include "solutions/level_hint.h"
#include "solutions/level_moves.h"
#include "solutions/solution_check.h"
#include "view/garden_picture.h"
#include "world/level_store.h"
#include "world/tiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

namespace ozzle {
namespace {

void Trigger(EditorUnderTest& ed, Item item)
{
    ed.window().Parts().menus->action(item).trigger();
}

// WalkRightSet with level B's password WALKER.
LevelSet WalkerSet()
{
    LevelSet set = WalkRightSet();
    set.Level(2).Password = "WALKER";
    return set;
}

const std::string kWalkRight = "ozzle-replay 1\nlevel 2\n60 R\n";

// The editor on WalkRightSet, level B solved and with a hint.
struct SolvedEditor : EditorUnderTest {
    SolvedEditor() : EditorUnderTest(WalkerSet())
    {
        window().Parts().solutions.Level(2) = SolutionFor(store().Levels.Level(2), kWalkRight);
        window().Parts().solutions.Hint(2) = "Walk right.";
        Trigger(*this, Item::EditLevelB);
    }
};

LevelsAndSolutions Read(const QString& path)
{
    const LevelsAndSolutionsRead read = ReadLevelsAndSolutions(path.toStdString());
    if (!read.contents) qFatal("%s", read.error.c_str());
    return *read.contents;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Copy Level To with the other file chosen through Browse.
void CopyToOtherFile(EditorUnderTest& ed, const QString& path, int level, bool move)
{
    Trigger(ed, Item::CopyLevelTo);
    CopyLevelDialog& dialog = ed.editor().copyLevelDialog();
    QVERIFY(dialog.isVisible());
    ed.test.script->fileNames = {path};
    dialog.browseButton().click();
    QCOMPARE(dialog.fileList().currentIndex(), 1);
    dialog.levelList().setCurrentRow(level - 1);
    dialog.moveBox().setChecked(move);
    dialog.accept();
}

void SendMouse(QWidget& to, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(to.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
}

// Holds Right in the game until it ends.
void HoldRight(EditorUnderTest& ed)
{
    for (int tick = 0; tick < 5000 && ed.window().mode() == WindowMode::Game; ++tick) {
        ed.window().Parts().keys.Press(Qt::Key_Right, false);
        ed.window().Tick();
    }
}

}  // namespace

class LevelsAcrossFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void aLevelMovedToAnotherFileTakesItsSolutionAndUndoBringsItBack()
    {
        SolvedEditor ed;
        QCOMPARE(CheckSolution(ed.store().Levels, 2, ed.window().Parts().solutions.Level(2)).verdict, SolutionVerdict::Verified);
        const QString other = ed.folder.file(QStringLiteral("other.pbl"));
        WriteLevelFile(other, BlankLevelSet());
        const LevelSet mine = ed.store().Levels;
        const LevelSolutions mySolutions = ed.window().Parts().solutions;

        CopyToOtherFile(ed, other, 6, true);
        QVERIFY(ed.shown().empty());
        const LevelsAndSolutions there = Read(other);
        QCOMPARE(there.levels.Level(6), mine.Level(2));
        QCOMPARE(there.solutions.Hint(6), std::string("Walk right."));
        QCOMPARE(CheckSolution(there.levels, 6, there.solutions.Level(6)).verdict, SolutionVerdict::Verified);
        QCOMPARE(ed.store().Levels.Level(2), BlankLevelSet().Level(2));  // moved away: a blank level here
        QVERIFY(!ed.window().Parts().solutions.Level(2));
        QVERIFY(ed.window().Parts().solutions.Hint(2).empty());

        // One step: both files as they were.
        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, mine);
        QCOMPARE(ed.window().Parts().solutions, mySolutions);
        QCOMPARE(Read(other), (LevelsAndSolutions{BlankLevelSet(), {}}));
        QVERIFY(!ed.editor().history().CanUndo());

        Trigger(ed, Item::Redo);
        QCOMPARE(Read(other), there);
        QCOMPARE(ed.store().Levels.Level(2), BlankLevelSet().Level(2));

        // A copy leaves the level here.
        Trigger(ed, Item::Undo);
        CopyToOtherFile(ed, other, 3, false);
        QCOMPARE(Read(other).levels.Level(3), mine.Level(2));
        QCOMPARE(ed.store().Levels, mine);
    }

    // Nothing is written, here or there, and nothing can be undone.
    void aPasswordClashIsRefusedBeforeAnythingChanges_data()
    {
        QTest::addColumn<int>("where");  // 0: this file, a copy; 1: the other file; 2: a move that leaves a clash here
        QTest::addColumn<QString>("says");
        QTest::newRow("a copy within the file") << 0 << QStringLiteral("level B has the password WALKER already");
        QTest::newRow("into the other file") << 1 << QStringLiteral("level D of other.pbl has the password WALKER already");
        QTest::newRow("the blank level left behind") << 2 << QStringLiteral("level E has the password OZZLEB already");
    }
    void aPasswordClashIsRefusedBeforeAnythingChanges()
    {
        QFETCH(int, where);
        QFETCH(QString, says);
        SolvedEditor ed;
        ed.store().Levels.Level(5).Password = where == 2 ? "OZZLEB" : "ELSE";
        ed.store().Modified = false;
        const QString other = ed.folder.file(QStringLiteral("other.pbl"));
        LevelSet otherSet = BlankLevelSet();
        otherSet.Level(4).Password = where == 1 ? "WALKER" : "ELSE";
        WriteLevelFile(other, otherSet);
        const QByteArray otherBytes = Bytes(other);
        const LevelSet before = ed.store().Levels;
        const LevelSolutions solutionsBefore = ed.window().Parts().solutions;

        if (where == 0) {
            Trigger(ed, Item::CopyLevelTo);
            ed.editor().copyLevelDialog().levelList().setCurrentRow(8);
            ed.editor().copyLevelDialog().accept();
        } else {
            CopyToOtherFile(ed, other, 7, where == 2);
        }
        QCOMPARE(ed.shown().size(), std::size_t(1));
        QVERIFY2(ed.shown()[0].text.contains(says), qPrintable(ed.shown()[0].text));
        QCOMPARE(ed.store().Levels, before);
        QCOMPARE(ed.window().Parts().solutions, solutionsBefore);
        QVERIFY(!ed.store().Modified);
        QVERIFY(!ed.editor().history().CanUndo());
        QCOMPARE(Bytes(other), otherBytes);
        QVERIFY(!QFile::exists(ed.folder.file(QStringLiteral("other.solutions"))));
    }

    // B dropped on E: C, D and E move up, B is E now; the editor still shows it.
    void aLetterDraggedInTheStatusBarMovesItsLevel()
    {
        SolvedEditor ed;
        ed.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed.window()));
        const LevelSet before = ed.store().Levels;
        QLabel& b = ed.editor().status().Letter(2);
        QLabel& e = ed.editor().status().Letter(5);
        const QPoint onE = b.mapFromGlobal(e.mapToGlobal(e.rect().center()));
        SendMouse(b, QEvent::MouseButtonPress, b.rect().center());
        SendMouse(b, QEvent::MouseMove, onE);
        QVERIFY(e.property("dropTarget").toBool());  // marked: where it would go
        QVERIFY(!b.property("dropTarget").toBool());
        SendMouse(b, QEvent::MouseButtonRelease, onE);
        QVERIFY(!e.property("dropTarget").toBool());

        const int from[] = {1, 3, 4, 5, 2, 6, 7, 8, 9, 10};
        for (int n = 1; n <= kLevelCount; ++n) QCOMPARE(ed.store().Levels.Level(n), before.Level(from[n - 1]));
        QCOMPARE(ed.editor().EditLevel(), 5);
        QVERIFY(ed.window().Parts().menus->action(Item::EditLevelE).isChecked());
        QCOMPARE(ed.window().Parts().solutions.Hint(5), std::string("Walk right."));
        QTRY_COMPARE(ed.editor().status().LetterText(5), QStringLiteral("E \u2713"));  // its solution still verified
        QCOMPARE(ed.window().statusBar()->currentMessage(), QStringLiteral("Level B is now level E."));

        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, before);
        QVERIFY(!ed.editor().history().CanUndo());

        // Dropped where it was picked up, or beside the letters: nothing happens.
        SendMouse(b, QEvent::MouseButtonPress, b.rect().center());
        SendMouse(b, QEvent::MouseButtonRelease, b.rect().center());
        SendMouse(b, QEvent::MouseButtonPress, b.rect().center());
        SendMouse(b, QEvent::MouseButtonRelease, QPoint(-300, 0));
        QCOMPARE(ed.store().Levels, before);
    }

    void aHintIsWrittenSavedAndShownFromThePause()
    {
        EditorUnderTest ed;
        Trigger(ed, Item::LevelHint);
        HintDialog& dialog = ed.editor().hintDialog();
        QVERIFY(dialog.isVisible());
        const QString hint = QStringLiteral("The door is behind the hedge: dig round it from the left.");
        dialog.text().setPlainText(hint);
        QCOMPARE(dialog.FitText(), QStringLiteral("2 of 6 lines of 32 characters"));
        dialog.text().setPlainText(hint.repeated(4));
        QVERIFY(dialog.FitText().startsWith(QStringLiteral("Too long: 8 lines")));
        dialog.text().setPlainText(QStringLiteral("  ") + hint + QStringLiteral("\n"));
        dialog.accept();
        QCOMPARE(ed.window().Parts().solutions.Hint(1), hint.toStdString());
        QVERIFY(ed.store().Modified);

        const QString path = ed.folder.file(QStringLiteral("hinted.pbl"));
        ed.test.script->fileNames = {path};
        Trigger(ed, Item::SaveAs);
        QVERIFY(Bytes(ed.folder.file(QStringLiteral("hinted.solutions"))).contains("#hint A \"" + hint.toUtf8() + "\"\n"));

        Trigger(ed, Item::Undo);
        QVERIFY(ed.window().Parts().solutions.Hint(1).empty());
        Trigger(ed, Item::Redo);

        // In a game, the player asks: the game pauses and the hint shows under the banner.
        Trigger(ed, Item::TestLevel);
        Trigger(ed, Item::GameHint);
        QVERIFY(ed.window().Parts().menus->Paused());
        QCOMPARE(ed.window().Parts().screen->view().hint(),
                 QStringList({QStringLiteral("The door is behind the hedge:"), QStringLiteral("dig round it from the left.")}));
        const QImage withHint = ed.window().Parts().screen->view().buffer();
        Trigger(ed, Item::Pause);  // on with the game: the hint goes
        QVERIFY(ed.window().Parts().screen->view().hint().isEmpty());
        Trigger(ed, Item::Pause);
        QVERIFY(ed.window().Parts().screen->view().buffer() != withHint);

        // A level without one says so.
        Trigger(ed, Item::ExitGame);
        Trigger(ed, Item::EditLevelC);
        Trigger(ed, Item::TestLevel);
        Trigger(ed, Item::GameHint);
        QCOMPARE(ed.window().Parts().screen->view().hint(), QStringList(QStringLiteral("There is no hint for this level.")));
    }

    // The hero starts at the cursor; the level is otherwise as drawn (its own
    // start cell is ground); the game is never offered as a solution.
    void aTestGameFromTheCursor()
    {
        LevelSet set = WalkerSet();
        set.Level(2).Map.set(5, 5, tcEmpty);
        set.Level(2).Map.set(2, 9, tcHeroStart);
        EditorUnderTest ed(set);
        Trigger(ed, Item::EditLevelB);
        ed.store().Modified = false;
        Trigger(ed, Item::Select);
        Click(ed.window(), CellCentre(5, 5));
        Trigger(ed, Item::TestFromCursor);
        QCOMPARE(ed.window().mode(), WindowMode::Game);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroX), 5);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroY), 5);
        QCOMPARE(ed.window().Parts().game.grid().at(2, 9).Code, int(tcEmpty));
        QCOMPARE(ed.window().Parts().menus->action(Item::TestFromCursor).shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));

        HoldRight(ed);  // the apple, then the door: the level is finished
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QTest::qWait(50);  // an offer would come after the game's last tick
        QVERIFY(ed.shown().empty());
        QVERIFY(!ed.window().Parts().solutions.Level(2));
        QCOMPARE(ed.store().Levels, set);
        QVERIFY(!ed.store().Modified);

        // Test Level starts where the level says again.
        Trigger(ed, Item::TestLevel);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroX), 2);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroY), 9);
        Trigger(ed, Item::ExitGame);

        // Never on the exit door.
        Click(ed.window(), CellCentre(8, 5));
        Trigger(ed, Item::TestFromCursor);
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QVERIFY(ed.window().statusBar()->currentMessage().contains(QStringLiteral("cannot start on the exit door")));
    }

    void theStatisticsOfTheLevelShown()
    {
        SolvedEditor ed;
        Trigger(ed, Item::Statistics);
        StatisticsDialog& dialog = ed.editor().statisticsDialog();
        QVERIFY(dialog.isVisible());
        const QString text = dialog.Text();
        for (const char* line : {"Level B: password \"WALKER\", time 300, bonus 200",
                                 "Apples: 1 placed; 1 to take, all within reach", "Creatures: none",
                                 "the solution uses ", "Tiles: Empty ground 797; Ozzle (start) 1; Apple 1; Exit door 1"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
        dialog.reject();
        QVERIFY(ed.window().isEnabled());
    }

    // The garden at the chosen scale; ozzle-levels render draws the same at the game's.
    void aPictureOfTheLevel()
    {
        SolvedEditor ed;
        Trigger(ed, Item::ExportPicture);
        ExportPictureDialog& dialog = ed.editor().exportPictureDialog();
        dialog.scaleList().setCurrentIndex(dialog.scaleList().findData(24));
        const QString path = ed.folder.file(QStringLiteral("b.png"));
        ed.test.script->fileNames = {path};
        dialog.accept();
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(768, 600));
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), GardenPicture(ed.map(2), 24).convertToFormat(QImage::Format_RGB32));

        const QString levels = ed.folder.file(QStringLiteral("walk.pbl"));
        WriteLevelFile(levels, ed.store().Levels);
        const QString rendered = ed.folder.file(QStringLiteral("rendered.png"));
        QCOMPARE(QProcess::execute(QStringLiteral(OZZLE_LEVELS_TOOL), {QStringLiteral("render"), levels, QStringLiteral("B"), rendered}), 0);
        QCOMPARE(QImage(rendered).convertToFormat(QImage::Format_RGB32), GardenPicture(ed.map(2)));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::LevelsAcrossFilesTest)
#include "levels_across_files_test.moc"
