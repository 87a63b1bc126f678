// The dialogs the menus open: the level password, the game speed and About.
// Each opens without a loop of its own while the main window is disabled, and
// the window cannot be closed under it.
#include "app_test_support.h"

#include "app/dialogs/about_dialog.h"
#include "app/level_recovery.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "app/dialogs/password_dialog.h"
#include "app/settings/settings_store.h"
#include "app/dialogs/speed_dialog.h"
#include "widgets/upper_case_field.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <vector>

namespace ozzle {

// Each private slot is a test that Qt Test runs in declaration order, with init before each one. A
// test builds a StartFolder and a WindowUnderTest, and through test.script it queues answers and
// file names and reads back every message box that was shown, as box title and text.
class DialogsTest : public QObject {
    Q_OBJECT

    static void SetPasswords(MainWindow& window, std::initializer_list<std::pair<int, const char*>> passwords)
    {
        // Writes the passwords straight into the level store's table, so each test knows which
        // level each password belongs to. Level 1 is A, so level 3 is C and level 10 is J.
        for (const auto& [level, password] : passwords) window.Parts().levelStore.Levels.Level(level).Password = password;
    }

private slots:
    // Runs before every test and every data row, so a Speed value, a high score or a recovery
    // record written by one test never reaches the next.
    void init() { UseFreshSettings(); }

    // Each row gives the text typed and the level expected to start, where 0 means none. The field
    // upper-cases what is typed, so "tulip" becomes TULIP. The stored "daisy" can never be met,
    // because typing it gives DAISY. Level 5 holds an empty password, and an empty field must not
    // start it.
    void levelPasswordStartsItsLevel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        // TULIP belongs to both level 3 and level 6, and the lower level, 3, is the one expected.
        QTest::newRow("shared by C and F: the one nearer A") << "tulip" << 3;
        QTest::newRow("only level J") << "ROSE" << 10;
        QTest::newRow("lower-case stored password never matches") << "daisy" << 0;
        QTest::newRow("no level") << "NOTHING" << 0;
        QTest::newRow("empty never matches an empty password") << "" << 0;
    }
    void levelPasswordStartsItsLevel()
    {
        QFETCH(QString, typed);
        QFETCH(int, level);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        SetPasswords(window, {{3, "TULIP"}, {6, "TULIP"}, {10, "ROSE"}, {4, "daisy"}, {5, ""}});

        // The trigger returns while the dialog is still up, because it runs no loop of its own.
        // The test carries on against the open dialog, with the main window disabled.
        window.Parts().menus->action(Item::LevelPassword).trigger();
        QVERIFY(window.Parts().dialogs->password().isVisible());
        QVERIFY(!window.isEnabled());
        // The field keeps its text between openings (see the next test), so it is cleared before
        // typing.
        window.Parts().dialogs->password().passwordField()->clear();
        QTest::keyClicks(window.Parts().dialogs->password().passwordField(), typed);
        // The field upper-cases each key as it comes in, so the text already equals
        // typed.toUpper() before Return is pressed.
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), typed.toUpper());
        QTest::keyClick(window.Parts().dialogs->password().passwordField(), Qt::Key_Return);
        QVERIFY(!window.Parts().dialogs->password().isVisible());
        QVERIFY(window.isEnabled());
        // Accepting only records the level to start, and 0 means no password matched.
        QCOMPARE(window.StartLevel(), level);

        window.Tick();  // the next tick on the title starts the game
        // The game starts only on that tick and only when StartLevel is above 0. Otherwise the
        // window stays on the title.
        QCOMPARE(window.mode(), level > 0 ? WindowMode::Game : WindowMode::Title);
        if (level > 0) QCOMPARE(window.Parts().game.vars().LevelNo, level);
    }

    void passwordFieldKeepsItsTextAndCancelStartsNothing()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        SetPasswords(window, {{2, "MAPLE"}});
        window.AskLevelPassword();
        QTest::keyClicks(window.Parts().dialogs->password().passwordField(), "maple and more");
        // The field takes ten characters at most: "maple and more" upper-cased and cut to ten
        // gives "MAPLE AND ".
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), QStringLiteral("MAPLE AND "));  // ten at most
        // setText puts in the matching password without typing. Cancel must then start nothing,
        // even though the text would match.
        window.Parts().dialogs->password().passwordField()->setText(QStringLiteral("MAPLE"));
        window.Parts().dialogs->password().cancelButton()->click();
        QCOMPARE(window.StartLevel(), 0);
        QVERIFY(window.isEnabled());

        window.AskLevelPassword();
        // On reopening, the field shows the text left from the cancelled opening.
        QCOMPARE(window.Parts().dialogs->password().passwordField()->text(), QStringLiteral("MAPLE"));
        window.Parts().dialogs->password().close();  // the close box is Cancel
        QCOMPARE(window.StartLevel(), 0);
        window.AskLevelPassword();
        // OK with the kept text "MAPLE" starts level 2. The close box and Cancel before it left
        // StartLevel at 0.
        window.Parts().dialogs->password().okButton()->click();
        QCOMPARE(window.StartLevel(), 2);
    }

    void upperCaseKeepsTheLength()
    {
        // The result keeps the length of its input, one character for one: ß stays as it is while
        // é becomes É.
        QCOMPARE(UpperCaseLetters(QStringLiteral("straße é")), QStringLiteral("STRAßE É"));
    }

    void speedDialog()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        SpeedDialog& dialog = window.Parts().dialogs->speed();

        window.Parts().menus->action(Item::TitleGameSpeed).trigger();
        QVERIFY(dialog.isVisible());
        QVERIFY(!window.isEnabled());
        // The slider and the timer use different numbers: slider 155 goes with the default
        // interval of 55. The other pairs in this file are 200 with 10 and 110 with 100.
        QCOMPARE(dialog.slider()->value(), 155);
        QCOMPARE(dialog.speedLabel()->text(), QStringLiteral("Speed 155"));
        dialog.slider()->setValue(100);
        QCOMPARE(dialog.speedLabel()->text(), QStringLiteral("Speed 100"));
        // Moving the slider changes only the label. The timer interval stays as it was until OK.
        QCOMPARE(window.Parts().timer.interval(), 55);  // only the label moves until OK

        dialog.cancelButton()->click();
        QVERIFY(window.isEnabled());
        QCOMPARE(window.Parts().timer.interval(), 55);
        // Cancel writes nothing, so the stored Speed is still empty.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("Speed")), QString());

        window.Parts().dialogs->ChangeSpeed();
        QCOMPARE(dialog.slider()->value(), 155);
        dialog.slider()->setValue(200);
        // Return on the slider accepts the dialog, just as OK does.
        QTest::keyClick(dialog.slider(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // Slider 200 gives an interval of 10, and the timer keeps running with it.
        QCOMPARE(window.Parts().timer.interval(), 10);
        QCOMPARE(window.Parts().timer.interval(), 10);
        QVERIFY(window.Parts().timer.isActive());
        // The store keeps the interval, 10, and not the slider value, 200.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("Speed")), QStringLiteral("10"));

        window.Parts().dialogs->ChangeSpeed();
        // On reopening, the slider shows the speed now in force rather than the default 155.
        QCOMPARE(dialog.slider()->value(), 200);  // the speed in force
        dialog.close();
    }

    // During a game the speed dialog and About freeze it; a paused game stays paused.
    void dialogsFreezeTheGame_data()
    {
        QTest::addColumn<bool>("speed");  // else About
        QTest::addColumn<bool>("paused");
        QTest::newRow("speed, running") << true << false;
        QTest::newRow("speed, paused") << true << true;
        QTest::newRow("about, running") << false << false;
        QTest::newRow("about, paused") << false << true;
    }
    void dialogsFreezeTheGame()
    {
        QFETCH(bool, speed);
        QFETCH(bool, paused);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        // Pausing first checks that closing the dialog does not unpause the game.
        if (paused) window.TogglePause();
        // The static_cast to the QDialog base gives both branches of the conditional the same
        // type, so one reference serves either dialog.
        QDialog& dialog = speed ? static_cast<QDialog&>(window.Parts().dialogs->speed()) : window.Parts().dialogs->about();

        window.Parts().menus->action(speed ? Item::GameSpeed : Item::About).trigger();
        QVERIFY(dialog.isVisible());
        // The timer stops while either dialog is up, whether or not the game was paused.
        QVERIFY(!window.Parts().timer.isActive());
        QVERIFY(!window.isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);  // Cancel; About's only way out is OK
        QVERIFY(!dialog.isVisible());
        QVERIFY(window.isEnabled());
        // On close, the timer resumes only if the game was running before. The Pause action keeps
        // its checked state.
        QCOMPARE(window.Parts().timer.isActive(), !paused);
        QCOMPARE(window.Parts().menus->action(Item::Pause).isChecked(), paused);
    }

    void aboutOnTheTitleLeavesTheWalkRunning()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        test.window->Parts().dialogs->ShowAbout();
        // On the title, About leaves the timer running, unlike in a game, so the title keeps
        // moving behind the dialog.
        QVERIFY(test.window->Parts().timer.isActive());
        test.window->Parts().dialogs->about().okButton()->click();
        QVERIFY(test.window->isEnabled());
        QVERIFY(test.window->Parts().timer.isActive());
    }

    // Closing the window under a dialog would lose what the dialog holds: the
    // close is refused, and no question about unsaved levels is asked.
    void noCloseWhileADialogIsUp_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("level password") << 0;
        QTest::newRow("game speed") << 1;
        QTest::newRow("about") << 2;
    }
    void noCloseWhileADialogIsUp()
    {
        QFETCH(int, dialog);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // Marking the levels as modified means a normal close would ask about saving. The empty
        // shown list proves no such question came.
        window.Parts().levelStore.Modified = true;
        QWidget* shown = nullptr;
        switch (dialog) {
        case 0: window.AskLevelPassword(); shown = &window.Parts().dialogs->password(); break;
        case 1: window.Parts().dialogs->ChangeSpeed(); shown = &window.Parts().dialogs->speed(); break;
        default: window.Parts().dialogs->ShowAbout(); shown = &window.Parts().dialogs->about(); break;
        }
        QVERIFY(!window.isEnabled());
        QSignalSpy closed(&window, &MainWindow::closed);

        // close() returns false because the close was refused, so closed is never emitted.
        QVERIFY(!window.close());
        QCOMPARE(closed.count(), 0);
        QVERIFY(test.script->shown.empty());
        QVERIFY(shown->isVisible());
        QVERIFY(window.Parts().levelStore.Modified);
    }

    // The session ends (logout) with a dialog up and unsaved levels: nothing
    // can be asked, so the levels stay unsaved, but the high scores are kept.
    void sessionEndKeepsTheHighScores()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // Bea's 950 goes into place 1 of the default table, so there is a changed table to write
        // at shutdown.
        window.Parts().game.highScores().InsertHighScore("Bea", 950);
        window.Parts().levelStore.Modified = true;
        window.AskLevelPassword();
        QSignalSpy closed(&window, &MainWindow::closed);

        // Fires QCoreApplication's aboutToQuit signal by hand, as a session end would.
        // DirectConnection runs the window's handler before invokeMethod returns.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        QCOMPARE(closed.count(), 1);
        QVERIFY(test.script->shown.empty());
        // The table reaches the store even with the password dialog up and the close question
        // skipped.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiName1")), QStringLiteral("Bea"));
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiScore1")), QStringLiteral("950"));

        // A second SessionEnded call must not emit closed again or repeat the shutdown.
        window.SessionEnded();  // the shutdown runs once
        QCOMPARE(closed.count(), 1);
        // A fresh LevelRecovery object still reports the levels as waiting, so the record outlives
        // the window that made it.
        QVERIFY(LevelRecovery().Waiting());  // the unsaved levels are kept aside
    }

    // Levels left unsaved by a session that ended are offered once at the next
    // start: taken, they are the unsaved levels of their file again.
    void unsavedLevelsAreOfferedAtTheNextStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restored") << int(Answer::Yes);
        QTest::newRow("let go") << int(Answer::No);
    }
    void unsavedLevelsAreOfferedAtTheNextStart()
    {
        QFETCH(int, answer);
        const bool restored = answer == int(Answer::Yes);
        StartFolder folder;
        std::string fileName;
        {
            WindowUnderTest before(folder);
            LevelStore& levels = before.window->Parts().levelStore;
            // Only the file name is set. The test never writes mine.pbl, so what comes back can
            // only come from recovery.
            fileName = folder.file(QStringLiteral("mine.pbl")).toStdString();
            levels.CurrentFileName = fileName;
            // A time of 777 marks level 2, so the test can tell whether the restored levels came
            // back.
            levels.Levels.Level(2).Time = 777;
            levels.Modified = true;
            before.window->SessionEnded();
        }
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // The answer is queued before show(), because the offer is made as soon as the title is
        // up.
        test.script->answers.push_back(static_cast<Answer>(answer));
        window.show();  // offered once the title is up
        // QTRY waits because the offer arrives through the event loop after show(), not inside it.
        QTRY_COMPARE(test.script->shown.size(), std::size_t(1));
        QCOMPARE(test.script->shown[0].box, QStringLiteral("Confirm"));
        QVERIFY2(test.script->shown[0].text.startsWith(QStringLiteral("The changes to mine were not saved")),
                 qPrintable(test.script->shown[0].text));
        QCOMPARE(window.Parts().levelStore.Levels.Level(2).Time == 777, restored);
        QCOMPARE(window.Parts().levelStore.Modified, restored);
        // Letting the levels go also drops the file name, so the window is back to an untitled
        // store that cannot be saved.
        QCOMPARE(window.Parts().levelStore.CurrentFileName, restored ? fileName : std::string());
        QCOMPARE(window.windowTitle(), restored ? QStringLiteral("Ozzle's Garden - mine") : QStringLiteral("Ozzle's Garden - Untitled"));
        QCOMPARE(window.Parts().menus->action(Item::Save).isEnabled(), restored);
        // Either answer uses up the recovery record, so the offer never comes again.
        QVERIFY(!LevelRecovery().Waiting());
    }

    void speedWriteFailureIsReported()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        // An empty plain file is made here so that the settings can be pointed at a path beneath
        // it.
        QFile blocker(folder.file(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The settings path now runs through a regular file, so no folder or file can be made
        // there and every settings write fails.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/cfg"));

        test.window->Parts().dialogs->ChangeSpeed();
        test.window->Parts().dialogs->speed().slider()->setValue(110);
        test.window->Parts().dialogs->speed().okButton()->click();
        // On the title, the failure is reported at once with one Error box naming the key.
        QCOMPARE(test.script->shown.size(), std::size_t(1));
        QCOMPARE(test.script->shown[0].box, QStringLiteral("Error"));
        QCOMPARE(test.script->shown[0].text, QStringLiteral("Failed to set data for 'Speed'"));
        // Slider 110 gives an interval of 100, which stays in force although it was never stored.
        QCOMPARE(test.window->Parts().timer.interval(), 100);  // in force for the rest of the run
    }

    // A settings folder that takes no write (a full disk) fails every save:
    // the player hears of it once, after the game when it happened in one,
    // and again only once a save has gone through in between.
    void settingsThatCannotBeWrittenAreToldOnce()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // The settings file's grandparent folder, the user-scope path Qt puts the organization
        // folder under. Passing it back to setPath restores settings that can be written.
        const QString writable = QFileInfo(QFileInfo(SettingsFile()).path()).path();
        QFile blocker(folder.file(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto settingsIn = [](const QString& path) {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        };
        // The argument is passed to the slider as a slider value, not as a timer interval.
        const auto changeSpeed = [&](int interval) {
            window.Parts().dialogs->ChangeSpeed();
            window.Parts().dialogs->speed().slider()->setValue(interval);
            window.Parts().dialogs->speed().okButton()->click();
        };
        // A reference to the script's own vector, so each later check sees boxes added since.
        const std::vector<Shown>& shown = test.script->shown;

        settingsIn(blocker.fileName() + QStringLiteral("/cfg"));
        window.NewGame();
        changeSpeed(110);
        changeSpeed(120);
        // Both failed writes happen during the game, and no box comes while it lasts.
        QVERIFY(shown.empty());  // never in the middle of a game
        window.ExitGame();
        // After the game ends, both failures together bring one Error box. QTRY lets the box
        // arrive through the event loop.
        QTRY_COMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].box, QStringLiteral("Error"));
        changeSpeed(130);
        // A further failure with no good save in between is not told again.
        QCOMPARE(shown.size(), std::size_t(1));

        settingsIn(writable);
        changeSpeed(140);
        // This write goes through: the stored Speed equals the interval now in force. The success
        // re-arms the report.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("Speed")), QString::number(window.Parts().timer.interval()));
        settingsIn(blocker.fileName() + QStringLiteral("/cfg"));
        changeSpeed(150);
        // After the save in between, the next failure is told again, with a second box.
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[1].text, QStringLiteral("Failed to set data for 'Speed'"));
    }
};

}  // namespace ozzle

// Called by main in window_test.cpp after the window tests, under the same QApplication. It
// returns the number of failed dialog tests.
int RunDialogTests(int argc, char** argv)
{
    ozzle::DialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_dialogs_test.moc"
