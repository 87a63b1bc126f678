// The editor's commands on whole levels: the Level menu, exchange, clear and New.
#include "editor_fixture.h"

#include "app/main_menus.h"
#include "editor/clear_level_dialog.h"
#include "editor/exchange_dialog.h"
#include "world/tiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace ozzle {

// A set whose ten levels all differ: level n has a rock at (n, n), the
// password "Pn", time 100 + n and bonus 10 + n.
static LevelSet DistinctSet()
{
    LevelSet set = BlankLevelSet();
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelRecord& level = set.Level(n);
        level.Map.set(n, n, tcRock);
        level.Password = "P" + std::to_string(n);
        level.Time = 100 + n;
        level.Bonus = 10 + n;
    }
    set.EditPassword = "";
    return set;
}

// Each test builds the editor on DistinctSet(), often clears Modified so that only the command
// under test can set it, then drives the Level menu and compares the store, the menu's checks and
// the view.
class LevelCommandsTest : public QObject {
    Q_OBJECT

    static QList<int> Checked(MainWindow& window)
    {
        // Level n maps to its menu item by offset from EditLevelA, so the EditLevel items must
        // follow each other in Item; for example, n = 4 gives EditLevelA + 3, which the tests
        // treat as level D. The list holds every checked level, so {4} means D alone is checked.
        QList<int> checked;
        for (int n = 1; n <= kLevelCount; ++n)
            if (window.Parts().menus->action(static_cast<Item>(int(Item::EditLevelA) + n - 1)).isChecked()) checked << n;
        return checked;
    }

    // Choice is a level number counted from 1, and the combo index is choice - 1: Exchange(ed, 8)
    // picks index 7, "Level H", and choice 0 gives index -1, no level chosen. The window is
    // disabled while the dialog is open, and OK re-enables it and hides the dialog.
    static void Exchange(EditorUnderTest& ed, int choice)
    {
        ed.window().Parts().menus->action(Item::ExchangeLevels).trigger();
        QVERIFY(!ed.window().isEnabled());
        ed.editor().exchangeDialog().levelList()->setCurrentIndex(choice - 1);
        ed.editor().exchangeDialog().okButton()->click();
        QVERIFY(ed.window().isEnabled());
        QVERIFY(ed.editor().exchangeDialog().isHidden());
    }

private slots:
    void init() { UseFreshSettings(); }

    void levelMenuShowsOneLevelWithOneCheck()
    {
        EditorUnderTest ed(DistinctSet());
        QCOMPARE(Checked(ed.window()), QList<int>{1});
        // Cleared so the check below shows that switching levels alone leaves the set unmodified.
        ed.store().Modified = false;
        ed.window().Parts().menus->action(Item::EditLevelD).trigger();
        QCOMPARE(ed.editor().EditLevel(), 4);
        QCOMPARE(Checked(ed.window()), QList<int>{4});
        QCOMPARE(ed.editor().view().levelLetter().text(), QStringLiteral("D"));
        QVERIFY(!ed.store().Modified);
        // Entering again starts on level A.
        ed.window().Parts().menus->action(Item::ExitEditor).trigger();
        ed.window().Parts().menus->action(Item::Editor).trigger();
        QCOMPARE(ed.editor().EditLevel(), 1);
        QCOMPARE(Checked(ed.window()), QList<int>{1});
    }

    void exchangeWithNothingChosenChangesNothing()
    {
        EditorUnderTest ed(DistinctSet());
        ed.store().Modified = false;
        // The dialog opens with no level chosen.
        QCOMPARE(ed.editor().exchangeDialog().levelList()->currentIndex(), -1);
        // Index -1 stays, so OK runs with nothing chosen and must leave both the levels and
        // Modified alone.
        Exchange(ed, 0);
        QCOMPARE(ed.store().Levels, DistinctSet());
        QVERIFY(!ed.store().Modified);
    }

    void exchangeTwiceRestoresTheSet()
    {
        EditorUnderTest ed(DistinctSet());
        ed.window().Parts().menus->action(Item::EditLevelB).trigger();
        // Reset after switching to B, so Modified below comes from the exchange alone.
        ed.store().Modified = false;
        Exchange(ed, 8);  // H
        QVERIFY(ed.store().Modified);
        QCOMPARE(ed.store().Levels.Level(2), DistinctSet().Level(8));
        QCOMPARE(ed.store().Levels.Level(8), DistinctSet().Level(2));
        QCOMPARE(ed.editor().EditLevel(), 2);  // the shown level stays, now with H's content
        QCOMPARE(Checked(ed.window()), QList<int>{2});
        QCOMPARE(ed.editor().exchangeDialog().levelList()->currentText(), QStringLiteral("Level H"));  // kept

        // With H shown, exchanging with B swaps the same pair back.
        ed.window().Parts().menus->action(Item::EditLevelH).trigger();
        ed.store().Modified = false;
        Exchange(ed, 2);  // B
        QVERIFY(ed.store().Modified);
        QCOMPARE(ed.store().Levels, DistinctSet());
    }

    void exchangeWithItselfOnlyMarksModified()
    {
        EditorUnderTest ed(DistinctSet());
        ed.store().Modified = false;
        // Choice 1 is level A, the level shown: the levels stay equal, yet the set is still marked
        // modified.
        Exchange(ed, 1);
        QCOMPARE(ed.store().Levels, DistinctSet());
        QVERIFY(ed.store().Modified);
    }

    void cancelAndCloseBoxChangeNothing()
    {
        EditorUnderTest ed(DistinctSet());
        ed.store().Modified = false;
        ed.window().Parts().menus->action(Item::ExchangeLevels).trigger();
        // Index 3 is level D; Cancel must drop this choice.
        ed.editor().exchangeDialog().levelList()->setCurrentIndex(3);
        ed.editor().exchangeDialog().cancelButton()->click();
        ed.window().Parts().menus->action(Item::ClearLevel).trigger();
        // Closed through close() rather than a button, which must also change nothing and
        // re-enable the window.
        ed.editor().clearLevelDialog().close();
        QVERIFY(ed.window().isEnabled());
        QCOMPARE(ed.store().Levels, DistinctSet());
        QVERIFY(!ed.store().Modified);
    }

    void clearLevelDLeavesTheOthers()
    {
        EditorUnderTest ed(DistinctSet());
        ed.window().Parts().menus->action(Item::EditLevelD).trigger();
        ed.store().Modified = false;
        ed.window().Parts().menus->action(Item::ClearLevel).trigger();
        QVERIFY(!ed.window().isEnabled());
        ed.editor().clearLevelDialog().okButton()->click();
        QVERIFY(ed.window().isEnabled());
        LevelSet expected = DistinctSet();
        // Only level D becomes the blank set's level D; every other level keeps its distinct
        // content.
        expected.Level(4) = BlankLevelSet().Level(4);
        QCOMPARE(ed.store().Levels, expected);
        QCOMPARE(ed.store().Levels.Level(4).Password, std::string("OZZLED"));
        QVERIFY(ed.store().Modified);
        // No file has been saved, so the title still names Untitled.
        QCOMPARE(ed.window().windowTitle(), QStringLiteral("Ozzle's Garden - Untitled"));
    }

    // New asks first when there are changes; Cancel there leaves everything.
    void newWithChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("blank");
        // No discards the changes and blanks the set, leaving it unmodified; Cancel keeps
        // DistinctSet() and Modified.
        QTest::newRow("no") << int(Answer::No) << true;
        QTest::newRow("cancel") << int(Answer::Cancel) << false;
    }
    void newWithChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, blank);
        EditorUnderTest ed(DistinctSet());
        ed.window().Parts().menus->action(Item::EditLevelF).trigger();
        // Forced on so New has changes to ask about.
        ed.store().Modified = true;
        // The script answers the single question New shows.
        ed.test.script->answers = {Answer(answer)};
        ed.window().Parts().menus->action(Item::NewLevelSet).trigger();
        QCOMPARE(ed.shown().size(), std::size_t(1));
        QCOMPARE(ed.shown()[0].text, QStringLiteral("Save changes to Untitled?"));
        QCOMPARE(ed.store().Levels == BlankLevelSet(), blank);
        QCOMPARE(ed.store().Modified, !blank);
        // With either answer, the editor keeps showing level F.
        QCOMPARE(ed.editor().EditLevel(), 6);  // level F shown, blank now
        QCOMPARE(Checked(ed.window()), QList<int>{6});
        QCOMPARE(ed.editor().view().levelLetter().text(), QStringLiteral("F"));
    }

    void newWithoutChangesAsksNothingAndEndsTheFileName()
    {
        EditorUnderTest ed(DistinctSet());
        const QString path = ed.folder.file(QStringLiteral("mine.pbl"));
        ed.test.script->fileNames = {path};
        // Save As with the scripted path gives the store a file name, which enables Save.
        ed.window().Parts().menus->action(Item::SaveAs).trigger();
        QVERIFY(ed.window().Parts().menus->action(Item::Save).isEnabled());
        ed.window().Parts().menus->action(Item::NewLevelSet).trigger();
        // Saving cleared Modified, so New shows no question.
        QVERIFY(ed.shown().empty());
        QCOMPARE(ed.store().Levels, BlankLevelSet());
        QVERIFY(ed.store().CurrentFileName.empty());
        // With the file name gone, Save is disabled again.
        QVERIFY(!ed.window().Parts().menus->action(Item::Save).isEnabled());
        QCOMPARE(ed.window().windowTitle(), QStringLiteral("Ozzle's Garden - Untitled"));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::LevelCommandsTest)
#include "level_commands_test.moc"
