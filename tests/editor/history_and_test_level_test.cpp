// Undo and redo of the editor's changes, and playing the edited level.
#include "editor_fixture.h"

#include "app/input/keyboard_sampler.h"
#include "app/main_menus.h"
#include "app/window_dialogs.h"
#include "editor/clear_level_dialog.h"
#include "editor/exchange_dialog.h"
#include "editor/level_settings_dialog.h"
#include "view/high_score_dialog.h"
#include "widgets/upper_case_field.h"
#include "world/tiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace ozzle {

// Each slot builds its own window. Trigger fires a menu item as if the user chose it.
class HistoryTest : public QObject {
    Q_OBJECT

    static void Trigger(EditorUnderTest& ed, Item item) { ed.window().Parts().menus->action(item).trigger(); }

private slots:
    void init() { UseFreshSettings(); }

    // Each kind of change is one step: undo gives the set before it, redo the
    // set after it, and both mark the set modified.
    void undoAndRedoEachKindOfChange_data()
    {
        using Change = std::function<void(EditorUnderTest&)>;
        QTest::addColumn<Change>("change");
        // Press, drag and release paint five cells on row 4, yet form a single step for Undo to
        // remove.
        QTest::newRow("a stroke") << Change([](EditorUnderTest& ed) {
            Click(ed.window(), PaletteCell(tcRock));
            Press(ed.window(), CellCentre(4, 4));
            for (int c = 5; c < 9; ++c) Move(ed.window(), CellCentre(c, 4));
            Release(ed.window(), CellCentre(8, 4));
        });
        QTest::newRow("moving the hero") << Change([](EditorUnderTest& ed) {
            // The hero-start tile is chosen, then placed with a click at (9, 9).
            Click(ed.window(), PaletteCell(tcHeroStart));
            Click(ed.window(), CellCentre(9, 9));
        });
        QTest::newRow("exchange") << Change([](EditorUnderTest& ed) {
            Trigger(ed, Item::ExchangeLevels);
            // The fifth entry of the level list is chosen before OK.
            ed.editor().exchangeDialog().levelList()->setCurrentIndex(4);
            ed.editor().exchangeDialog().okButton()->click();
        });
        QTest::newRow("clear") << Change([](EditorUnderTest& ed) {
            Trigger(ed, Item::ClearLevel);
            ed.editor().clearLevelDialog().okButton()->click();
        });
        QTest::newRow("level settings") << Change([](EditorUnderTest& ed) {
            Trigger(ed, Item::LevelSettings);
            ed.editor().levelSettingsDialog().passwordField(3)->setText(QStringLiteral("NEW "));
            ed.editor().levelSettingsDialog().editPasswordField()->setText(QStringLiteral("LOCK"));
            ed.editor().levelSettingsDialog().okButton()->click();
        });
        QTest::newRow("new") << Change([](EditorUnderTest& ed) {
            // No declines the save question about the modified set, so New replaces it without
            // writing a file.
            ed.test.script->answers = {Answer::No};
            Trigger(ed, Item::NewLevelSet);
        });
    }
    void undoAndRedoEachKindOfChange()
    {
        QFETCH(std::function<void(EditorUnderTest&)>, change);
        // The starting set has a map cell, a password with trailing blanks and a time. Each kind
        // of change can then be checked for restoring them exactly.
        LevelSet before = BlankLevelSet();
        before.Level(1).Map.set(6, 6, tcApple);
        before.Level(3).Password = "TRAILING  ";
        before.Level(5).Time = 42;
        EditorUnderTest ed(before);
        ed.store().Modified = true;
        change(ed);
        const LevelSet after = ed.store().Levels;
        QVERIFY(after != before);

        // Clearing Modified here shows that Undo itself marks the set modified.
        ed.store().Modified = false;  // as after a save
        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, before);
        QVERIFY(ed.store().Modified);
        // Only one step was recorded, so a second Undo leaves the set as it is.
        Trigger(ed, Item::Undo);  // nothing more to undo
        QCOMPARE(ed.store().Levels, before);

        ed.store().Modified = false;
        Trigger(ed, Item::Redo);
        QCOMPARE(ed.store().Levels, after);
        QVERIFY(ed.store().Modified);
        Trigger(ed, Item::Redo);
        QCOMPARE(ed.store().Levels, after);
    }

    // Three clicks make three steps, and two Undos leave only (3, 3). The click at (7, 3) drops
    // the redo of (4, 3), so Redo does nothing. Two more Undos then remove (7, 3) and (3, 3),
    // which restores the blank set.
    void newChangeForgetsRedoAndStepsKeepTheirOrder()
    {
        EditorUnderTest ed;
        Click(ed.window(), PaletteCell(tcRock));
        for (int c = 3; c < 6; ++c) Click(ed.window(), CellCentre(c, 3));
        Trigger(ed, Item::Undo);
        Trigger(ed, Item::Undo);
        QCOMPARE(int(ed.map().at(3, 3)), int(tcRock));
        QCOMPARE(int(ed.map().at(4, 3)), int(tcEmpty));
        Click(ed.window(), CellCentre(7, 3));
        Trigger(ed, Item::Redo);
        QCOMPARE(int(ed.map().at(4, 3)), int(tcEmpty));
        Trigger(ed, Item::Undo);
        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, BlankLevelSet());
    }

    void shortcuts()
    {
        EditorUnderTest ed;
        // Undo has one shortcut. Redo has two, in this order.
        QCOMPARE(ed.window().Parts().menus->action(Item::Undo).shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(ed.window().Parts().menus->action(Item::Redo).shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    }

    void openingAFileForgetsTheSteps()
    {
        EditorUnderTest ed;
        Click(ed.window(), PaletteCell(tcRock));
        Click(ed.window(), CellCentre(3, 3));
        const QString path = ed.folder.file(QStringLiteral("other.pbl"));
        WriteLevelFile(path, BlankLevelSet());
        // No declines saving the painted rock. After the open there is nothing to undo, and the
        // opened set is unmodified.
        ed.test.script->answers = {Answer::No};
        ed.test.script->fileNames = {path};
        Trigger(ed, Item::EditorOpen);
        Trigger(ed, Item::Undo);
        QCOMPARE(ed.store().Levels, BlankLevelSet());
        QVERIFY(!ed.store().Modified);
    }

    // Test Level plays the level being edited as it is in memory, asks
    // nothing, and comes back to the editor on that level when left.
    void testLevelPlaysTheEditedLevel()
    {
        EditorUnderTest ed;
        // Level C is level 3. The hero start goes to (6, 7), and a rock to (3, 3).
        Trigger(ed, Item::EditLevelC);
        Click(ed.window(), PaletteCell(tcHeroStart));
        Click(ed.window(), CellCentre(6, 7));
        Click(ed.window(), PaletteCell(tcRock));
        Click(ed.window(), CellCentre(3, 3));
        Trigger(ed, Item::TestLevel);
        // Nothing is shown, because Test Level asks no save question.
        QVERIFY(ed.shown().empty());
        QCOMPARE(ed.window().mode(), WindowMode::Game);
        // The game runs level 3 with the hero on the start just placed.
        QCOMPARE(ed.window().Parts().game.vars().LevelNo, 3);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroX), 6);
        QCOMPARE(int(ed.window().Parts().game.vars().HeroY), 7);
        QVERIFY(ed.window().Parts().menus->IsShown(MenuName::PlayingGame));
        // The editor's level letter is hidden during the test and shown again after it.
        QVERIFY(!ed.editor().view().levelLetter().isVisibleTo(&ed.window()));

        Trigger(ed, Item::ExitGame);
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QVERIFY(ed.window().Parts().menus->IsShown(MenuName::EditorOptions));
        QVERIFY(!ed.window().Parts().menus->IsShown(MenuName::TitleLevels));
        QCOMPARE(ed.editor().EditLevel(), 3);
        QVERIFY(ed.window().Parts().menus->action(Item::EditLevelC).isChecked());
        QVERIFY(ed.editor().view().levelLetter().isVisibleTo(&ed.window()));
        QVERIFY(ed.store().Modified);  // the changes are still there, unsaved
        QCOMPARE(int(ed.map(3).at(3, 3)), int(tcRock));
        // Leaving the game also ends the test run.
        QVERIFY(!ed.window().Parts().test.Running());

        // A later game from the title goes back to the title as always.
        Trigger(ed, Item::ExitEditor);
        // After leaving the editor, NewGame starts an ordinary game, and ExitGame then goes to the
        // title, not the editor.
        ed.window().NewGame();
        Trigger(ed, Item::ExitGame);
        QCOMPARE(ed.window().mode(), WindowMode::Title);
    }

    // The game's end and the level's completion both bring the editor back,
    // without a high-score entry.
    void testEndsWithTheGameOrTheLevel_data()
    {
        QTest::addColumn<bool>("completeLevel");
        QTest::newRow("lives spent") << false;
        QTest::newRow("level completed") << true;
    }
    void testEndsWithTheGameOrTheLevel()
    {
        QFETCH(bool, completeLevel);
        LevelSet set = BlankLevelSet();
        LevelMap& map = set.Level(2).Map;
        map.set(0, 0, tcEmpty);
        map.set(1, 0, tcEmpty);
        map.set(5, 5, tcHeroStart);
        map.set(6, 5, tcDoorOpen);  // a door open from the start: one step right ends the level
        map.set(5, 6, tcSoil);
        map.set(4, 5, tcApple);  // a point, so the score earns a place
        // The row "level completed" gets 300 and holds Right onto the open door. The other row
        // gets 0 and holds Left, and is expected to end by spending lives.
        set.Level(2).Time = completeLevel ? 300 : 0;
        EditorUnderTest ed(set);
        Trigger(ed, Item::EditLevelB);
        ed.window().Parts().game.highScores() = HighScoreTable();  // every score earns a place
        Trigger(ed, Item::TestLevel);
        const HighScoreTable table = ed.window().Parts().game.highScores();
        // The key is pressed again each tick, for at most 5000 ticks. The loop stops as soon as
        // the window leaves Game mode.
        for (int tick = 0; tick < 5000 && ed.window().mode() == WindowMode::Game; ++tick) {
            ed.window().Parts().keys.Press(completeLevel ? Qt::Key_Right : Qt::Key_Left, false);
            ed.window().Tick();
        }
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QCOMPARE(ed.editor().EditLevel(), 2);
        QVERIFY(ed.window().Parts().dialogs->highScore().isHidden());
        // The apple gave a score above zero, so the score would have qualified for the table.
        QVERIFY(ed.window().Parts().game.vars().Score > 0);
        QCOMPARE(ed.window().Parts().game.highScores(), table);
        QVERIFY(ed.window().Parts().menus->IsShown(MenuName::EditorOptions));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::HistoryTest)
#include "history_and_test_level_test.moc"
