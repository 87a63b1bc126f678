// Level Settings and the edit password that guards a set.
#include "editor_fixture.h"

#include "app/main_menus.h"
#include "app/settings/settings_store.h"
#include "editor/edit_password_dialog.h"
#include "editor/level_settings_dialog.h"
#include "widgets/upper_case_field.h"

#include <QPushButton>
#include <QtTest>

namespace ozzle {

// Each slot builds its own editor after a settings reset, so a refused password or a typed field
// from one test cannot reach the next.
class SettingsAndPasswordTest : public QObject {
    Q_OBJECT

    static LevelSet Protected(const std::string& password)
    {
        LevelSet set = BlankLevelSet();
        set.EditPassword = password;
        // Level C gets its own password, so comparing with this set also covers a level field, not
        // only the edit password.
        set.Level(3).Password = "THIRD";
        return set;
    }

    static void Retype(QLineEdit* field, const QString& typed)
    {
        // Select-all and Delete clear free text, but a masked number field is left with blank
        // positions; the cursor is sent home so that typing fills from the first position.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        field->home(false);
        QTest::keyClicks(field, typed);
    }

private slots:
    void init() { UseFreshSettings(); }

    // What is typed into the fields is what the set keeps.
    void levelSettingsStoreWhatIsTyped()
    {
        EditorUnderTest ed;
        ed.window().Parts().menus->action(Item::LevelSettings).trigger();
        LevelSettingsDialog& dialog = ed.editor().levelSettingsDialog();
        // The dialog is modal over the main window, which stays disabled until OK or close.
        QVERIFY(!ed.window().isEnabled());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Level Settings - Untitled"));
        // Level B's default password and time come from the blank set.
        QCOMPARE(dialog.passwordField(2)->text(), QStringLiteral("OZZLEB"));
        QCOMPARE(dialog.timeField(2)->displayText().trimmed(), QStringLiteral("300"));

        Retype(dialog.passwordField(1), QStringLiteral("spring"));
        Retype(dialog.passwordField(2), QStringLiteral("abcdefghijkl"));
        // An empty time field is stored as 0.
        Retype(dialog.timeField(1), QString());
        Retype(dialog.bonusField(1), QStringLiteral("00200"));
        Retype(dialog.timeField(2), QStringLiteral("x7a5"));  // only digits go in
        Retype(dialog.editPasswordField(), QStringLiteral("secretword12"));
        ed.store().Modified = false;
        // Modified was cleared just before, so the check below shows that OK itself sets it.
        dialog.okButton()->click();

        QVERIFY(ed.window().isEnabled());
        QVERIFY(ed.store().Modified);
        const LevelSet& set = ed.store().Levels;
        QCOMPARE(set.Level(1).Password, std::string("SPRING"));
        // Passwords are upper-cased and cut to ten characters: abcdefghijkl becomes ABCDEFGHIJ,
        // and the edit password is treated the same way.
        QCOMPARE(set.Level(2).Password, std::string("ABCDEFGHIJ"));
        QCOMPARE(set.Level(1).Time, 0);
        QCOMPARE(set.Level(1).Bonus, 200);
        // x7a5 keeps only its digits, which gives 75.
        QCOMPARE(set.Level(2).Time, 75);
        QCOMPARE(set.EditPassword, std::string("SECRETWORD"));
        // Rows left untouched store exactly what the blank set had.
        QCOMPARE(set.Level(3), BlankLevelSet().Level(3));
    }

    // The five positions are read as shown: blanks first are skipped, a blank
    // between digits ends the number.
    void maskedNumbers_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("left") << "300  " << 300;
        QTest::newRow("right") << "  300" << 300;
        QTest::newRow("middle") << " 300 " << 300;
        QTest::newRow("empty") << "     " << 0;
        QTest::newRow("split") << "1 2  " << 1;
        QTest::newRow("zeros first") << "00200" << 200;
    }
    void maskedNumbers()
    {
        QFETCH(QString, shown);
        QFETCH(int, value);
        // MaskedNumber is checked directly, then the same text is typed into a real time field to
        // show that the dialog reads it the same way.
        QCOMPARE(MaskedNumber(shown), value);
        // The field shows the same five positions.
        LevelSettingsDialog dialog;
        QLineEdit* field = dialog.timeField(1);
        field->setText(QString());
        for (int i = 0; i < shown.size(); ++i) {
            field->setCursorPosition(i);
            // Each non-blank character is typed at its own position, so blanks before, between and
            // after the digits stay where the row puts them.
            if (shown[i] != QLatin1Char(' ')) QTest::keyClick(field, shown[i].toLatin1());
        }
        QCOMPARE(field->displayText(), shown);
        LevelSet set = BlankLevelSet();
        // StoreInto reads the field into level A's time.
        dialog.StoreInto(set);
        QCOMPARE(set.Level(1).Time, value);
    }

    void okWithoutChangesMarksModifiedCancelChangesNothing()
    {
        EditorUnderTest ed;
        // Close runs first, then OK, on one editor: closing leaves Modified off, and an OK that
        // retypes level A's own password leaves the set equal to the blank one yet turns Modified
        // on.
        for (const bool ok : {false, true}) {
            ed.store().Modified = false;
            ed.window().Parts().menus->action(Item::LevelSettings).trigger();
            Retype(ed.editor().levelSettingsDialog().passwordField(1), ok ? QStringLiteral("OZZLEA") : QStringLiteral("OTHER"));
            if (ok)
                ed.editor().levelSettingsDialog().okButton()->click();
            else
                ed.editor().levelSettingsDialog().close();
            QVERIFY(ed.window().isEnabled());
            QCOMPARE(ed.store().Levels, BlankLevelSet());
            QCOMPARE(ed.store().Modified, ok);
        }
    }

    void tabOrderRunsRowByRow()
    {
        LevelSettingsDialog dialog;
        QList<QWidget*> order;
        QWidget* at = dialog.passwordField(1);
        // 31 is three fields per level plus the edit password, so the count matches only when
        // kLevelCount is 10; widgets that take no focus, such as labels, are skipped.
        for (int i = 0; i < 31; ++i, at = at->nextInFocusChain()) {
            while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
            order << at;
        }
        QList<QWidget*> expected;
        for (int n = 1; n <= kLevelCount; ++n) expected << dialog.passwordField(n) << dialog.timeField(n) << dialog.bonusField(n);
        expected << dialog.editPasswordField();
        QCOMPARE(order, expected);
    }

    void noEditPasswordNoDialogUntilOneIsSet()
    {
        EditorUnderTest ed;
        // A set without an edit password opens straight into editing.
        QVERIFY(ed.editor().editPasswordDialog().isHidden());
        ed.window().Parts().menus->action(Item::LevelSettings).trigger();
        Retype(ed.editor().levelSettingsDialog().editPasswordField(), QStringLiteral("key"));
        ed.editor().levelSettingsDialog().okButton()->click();
        ed.window().Parts().menus->action(Item::ExitEditor).trigger();
        // Entering the editor again is what makes the newly set password ask.
        ed.window().Parts().menus->action(Item::Editor).trigger();
        QVERIFY(ed.editor().editPasswordDialog().isVisible());
        QVERIFY(!ed.window().isEnabled());
    }

    // What the edit-password dialog does with what is typed; lower case is
    // accepted because the field turns it to upper case.
    void editPassword_data()
    {
        QTest::addColumn<QString>("refused");  // the installation's RefusedEditPassword
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right, in lower case") << "" << "open sesam" << true;
        QTest::newRow("wrong") << "" << "OPEN" << false;
        QTest::newRow("empty") << "" << "" << false;
        // A password equal to the refused setting is turned down even when it is the set's own;
        // the next row shows a different refused value does not block the right one.
        QTest::newRow("refused even when right") << "OPEN SESAM" << "OPEN SESAM" << false;
        QTest::newRow("another refused") << "OTHER" << "OPEN SESAM" << true;
    }
    void editPassword()
    {
        QFETCH(QString, refused);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // Written before the editor is built, so the first entry already sees it.
        if (!refused.isEmpty()) SettingsStore().WriteText(kRefusedEditPasswordValue, refused);
        EditorUnderTest ed(Protected("OPEN SESAM"));
        EditPasswordDialog& dialog = ed.editor().editPasswordDialog();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.passwordField()->text().isEmpty());
        QTest::keyClicks(dialog.passwordField(), typed);
        dialog.okButton()->click();

        QVERIFY(dialog.isHidden());
        QVERIFY(ed.window().isEnabled());
        // Whatever the answer, the loaded set stays as it was.
        QCOMPARE(ed.store().Levels, Protected("OPEN SESAM"));
        if (accepted) {
            QVERIFY(ed.shown().empty());
            QCOMPARE(ed.window().mode(), WindowMode::Edit);
        } else {
            QCOMPARE(ed.shown().size(), std::size_t(1));
            QCOMPARE(ed.shown()[0].box, QStringLiteral("Warning"));
            QCOMPARE(ed.shown()[0].text, QStringLiteral("Incorrect Password. Unable to edit levels"));
            // A wrong password ends on the title with the levels menu, unlike cancel, which shows
            // the game menu.
            QCOMPARE(ed.window().mode(), WindowMode::Title);
            QVERIFY(ed.window().Parts().menus->IsShown(MenuName::TitleLevels));
            QVERIFY(!ed.window().Parts().menus->IsShown(MenuName::EditorOptions));
        }
    }

    void cancelAndCloseBoxLeaveForTheTitle()
    {
        // The cancel button and the window's close box must behave alike.
        for (const bool closeBox : {false, true}) {
            EditorUnderTest ed(Protected("KEY"));
            if (closeBox)
                ed.editor().editPasswordDialog().close();
            else
                ed.editor().editPasswordDialog().cancelButton()->click();
            QVERIFY(ed.window().isEnabled());
            QVERIFY(ed.shown().empty());
            QCOMPARE(ed.window().mode(), WindowMode::Title);
            QVERIFY(ed.window().Parts().menus->IsShown(MenuName::TitleGame));
            QCOMPARE(ed.store().Levels, Protected("KEY"));  // still loaded
            // Asked again on the next entry, with an empty field.
            ed.window().Parts().menus->action(Item::Editor).trigger();
            QVERIFY(ed.editor().editPasswordDialog().isVisible());
            QVERIFY(ed.editor().editPasswordDialog().passwordField()->text().isEmpty());
        }
    }

    void newGivesABlankSetAndStaysInTheEditor()
    {
        EditorUnderTest ed(Protected("KEY"));
        // A file name is set first so that the test can show New forgets it.
        ed.store().CurrentFileName = "/somewhere/locked.pbl";
        ed.editor().editPasswordDialog().newButton()->click();
        QVERIFY(ed.window().isEnabled());
        QVERIFY(ed.shown().empty());
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QCOMPARE(ed.store().Levels, BlankLevelSet());
        QVERIFY(ed.store().CurrentFileName.empty());
        QCOMPARE(ed.window().windowTitle(), QStringLiteral("Ozzle's Garden - Untitled"));
        // The locked set cannot come back by undo.
        ed.window().Parts().menus->action(Item::Undo).trigger();
        QCOMPARE(ed.store().Levels, BlankLevelSet());
    }

    // A protected set opened in the editor must be unlocked; from the title it is not asked.
    void openingAProtectedSet()
    {
        for (const bool inEditor : {true, false}) {
            EditorUnderTest ed;
            const QString path = ed.folder.file(QStringLiteral("locked.pbl"));
            WriteLevelFile(path, Protected("KEY"));
            // For the title case the window goes to the title, enters the editor once and returns
            // to the title before opening.
            if (!inEditor) ed.window().Parts().menus->action(Item::ExitEditor).trigger();
            ed.window().Parts().menus->action(Item::Editor).trigger();
            if (!inEditor) ed.window().Parts().menus->action(Item::ExitEditor).trigger();
            // The fixture's script answers the file chooser with this path.
            ed.test.script->fileNames = {path};
            ed.window().Parts().menus->action(inEditor ? Item::EditorOpen : Item::TitleOpen).trigger();
            QCOMPARE(ed.store().Levels, Protected("KEY"));
            // Only opening from inside the editor asks for the edit password and disables the
            // window.
            QCOMPARE(ed.editor().editPasswordDialog().isVisible(), inEditor);
            QCOMPARE(ed.window().isEnabled(), !inEditor);
        }
    }

    void twelveCharactersMatchTheirFirstTen()
    {
        EditorUnderTest ed;
        ed.window().Parts().menus->action(Item::LevelSettings).trigger();
        Retype(ed.editor().levelSettingsDialog().editPasswordField(), QStringLiteral("abcdefghijkl"));
        ed.editor().levelSettingsDialog().okButton()->click();
        ed.window().Parts().menus->action(Item::ExitEditor).trigger();
        ed.window().Parts().menus->action(Item::Editor).trigger();
        // The field keeps ten characters and upper-cases them, so twelve lower-case letters give
        // ABCDEFGHIJ, which matches the stored password.
        QTest::keyClicks(ed.editor().editPasswordDialog().passwordField(), QStringLiteral("abcdefghijkl"));
        QCOMPARE(ed.editor().editPasswordDialog().passwordField()->text(), QStringLiteral("ABCDEFGHIJ"));
        ed.editor().editPasswordDialog().okButton()->click();
        QCOMPARE(ed.window().mode(), WindowMode::Edit);
        QVERIFY(ed.shown().empty());
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::SettingsAndPasswordTest)
#include "settings_and_password_test.moc"
