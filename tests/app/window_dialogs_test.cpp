// The dialogs the menus open: the level password, the game speed and About.
// Each opens without a loop of its own while the main window is disabled.
#include "app_test_support.h"

#include "app/about_dialog.h"
#include "app/pass_dialog.h"
#include "app/settings_store.h"
#include "app/speed_dialog.h"
#include "app/tf_game.h"
#include "widgets/upper_case_field.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace ozzle {

class DialogsTest : public QObject {
    Q_OBJECT

    static void SetPasswords(TfGame& window, std::initializer_list<std::pair<int, const char*>> passwords)
    {
        for (const auto& [level, password] : passwords) window.levelStore().Levels.Level(level).Password = password;
    }

private slots:
    void init() { UseFreshSettings(); }

    void levelPasswordStartsItsLevel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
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
        TfGame& window = *test.window;
        SetPasswords(window, {{3, "TULIP"}, {6, "TULIP"}, {10, "ROSE"}, {4, "daisy"}, {5, ""}});

        window.menus().action(Item::Password1).trigger();
        QVERIFY(window.PassDlg().isVisible());
        QVERIFY(!window.isEnabled());
        window.PassDlg().dLPass()->clear();
        QTest::keyClicks(window.PassDlg().dLPass(), typed);
        QCOMPARE(window.PassDlg().dLPass()->text(), typed.toUpper());
        QTest::keyClick(window.PassDlg().dLPass(), Qt::Key_Return);
        QVERIFY(!window.PassDlg().isVisible());
        QVERIFY(window.isEnabled());
        QCOMPARE(window.StartLevel(), level);

        window.Timer1Timer();  // the next tick on the title starts the game
        QCOMPARE(window.game().mode(), level > 0 ? Mode::Game : Mode::Title);
        if (level > 0) QCOMPARE(window.game().vars().LevelNo, level);
    }

    void passwordFieldKeepsItsTextAndCancelStartsNothing()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        TfGame& window = *test.window;
        SetPasswords(window, {{2, "MAPLE"}});
        window.Password1Click();
        QTest::keyClicks(window.PassDlg().dLPass(), "maple and more");
        QCOMPARE(window.PassDlg().dLPass()->text(), QStringLiteral("MAPLE AND "));  // ten at most
        window.PassDlg().dLPass()->setText(QStringLiteral("MAPLE"));
        window.PassDlg().cancelButton()->click();
        QCOMPARE(window.StartLevel(), 0);
        QVERIFY(window.isEnabled());

        window.Password1Click();
        QCOMPARE(window.PassDlg().dLPass()->text(), QStringLiteral("MAPLE"));
        window.PassDlg().close();  // the close box is Cancel
        QCOMPARE(window.StartLevel(), 0);
        window.Password1Click();
        window.PassDlg().okButton()->click();
        QCOMPARE(window.StartLevel(), 2);
    }

    void upperCaseKeepsTheLength()
    {
        QCOMPARE(UpperCaseLetters(QStringLiteral("straße é")), QStringLiteral("STRAßE É"));
    }

    void speedDialog()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        TfGame& window = *test.window;
        TdSpeed& dialog = window.dSpeed();

        window.menus().action(Item::ChangeSpeed1).trigger();
        QVERIFY(dialog.isVisible());
        QVERIFY(!window.isEnabled());
        QCOMPARE(dialog.TrackBar1()->value(), 155);
        QCOMPARE(dialog.Label4()->text(), QStringLiteral("Speed 155"));
        dialog.TrackBar1()->setValue(100);
        QCOMPARE(dialog.Label4()->text(), QStringLiteral("Speed 100"));
        QCOMPARE(window.TickInterval(), 55);  // only the label moves until OK

        dialog.cancelButton()->click();
        QVERIFY(window.isEnabled());
        QCOMPARE(window.TickInterval(), 55);
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("Speed")), QString());

        window.ChangeSpeed1Click();
        QCOMPARE(dialog.TrackBar1()->value(), 155);
        dialog.TrackBar1()->setValue(200);
        QTest::keyClick(dialog.TrackBar1(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(window.TickInterval(), 10);
        QCOMPARE(window.Timer1().interval(), 10);
        QVERIFY(window.Timer1().isActive());
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("Speed")), QStringLiteral("10"));

        window.ChangeSpeed1Click();
        QCOMPARE(dialog.TrackBar1()->value(), 200);  // the speed in force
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
        TfGame& window = *test.window;
        window.New1Click();
        if (paused) window.Password2Click();
        QDialog& dialog = speed ? static_cast<QDialog&>(window.dSpeed()) : window.dAbout();

        window.menus().action(speed ? Item::GameSpeed1 : Item::About1).trigger();
        QVERIFY(dialog.isVisible());
        QVERIFY(!window.Timer1().isActive());
        QVERIFY(!window.isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);  // Cancel; About's only way out is OK
        QVERIFY(!dialog.isVisible());
        QVERIFY(window.isEnabled());
        QCOMPARE(window.Timer1().isActive(), !paused);
        QCOMPARE(window.menus().action(Item::Password2).isChecked(), paused);
    }

    void aboutOnTheTitleLeavesTheWalkRunning()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        test.window->About1Click();
        QVERIFY(test.window->Timer1().isActive());
        test.window->dAbout().okButton()->click();
        QVERIFY(test.window->isEnabled());
        QVERIFY(test.window->Timer1().isActive());
    }

    void speedWriteFailureIsReported()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        QFile blocker(folder.file(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/cfg"));

        test.window->ChangeSpeed1Click();
        test.window->dSpeed().TrackBar1()->setValue(110);
        test.window->dSpeed().okButton()->click();
        QCOMPARE(test.script->shown.size(), std::size_t(1));
        QCOMPARE(test.script->shown[0].box, QStringLiteral("Error"));
        QCOMPARE(test.script->shown[0].text, QStringLiteral("Failed to set data for 'Speed'"));
        QCOMPARE(test.window->TickInterval(), 100);  // in force for the rest of the run
    }
};

}  // namespace ozzle

int RunDialogTests(int argc, char** argv)
{
    ozzle::DialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_dialogs_test.moc"
