// What the pad's buttons do in the window when no menu or dialog takes them:
// A on the title starts a game and Start opens the menu bar, Start in a game pauses it and opens
// the pause menu, whose choices reach the window; a dialog that is up keeps
// the buttons to itself.
#include "app/input/pad_control.h"
#include "app/pad/picker_dialog.h"
#include "pad_test_buttons.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

namespace ozzle {
namespace {

enum class Shows { Title, Game, PausedGame, Editor, HeldByDialog };

// The window as the pad sees it: what it shows, and each thing asked of it, in order.
struct FakeWindow {
    explicit FakeWindow(Shows showing, bool withChooser = false)
        : shows(showing), running(showing == Shows::Game), chooserThere(withChooser)
    {
        widget.resize(300, 200);
        widget.show();
    }

    PadWindow Host()
    {
        const auto note = [this](const char* what) { return [this, what] { asked << QString::fromLatin1(what); }; };
        PadWindow host{[this] { return shows != Shows::HeldByDialog; },
                       [this] { return shows == Shows::Title || shows == Shows::HeldByDialog; },
                       [this] { return shows == Shows::Game || shows == Shows::PausedGame; },
                       [this] { return running; },
                       [this] {
                           running = !running;
                           asked << (running ? QStringLiteral("resume") : QStringLiteral("pause"));
                       },
                       note("start"),
                       note("menus"),
                       nullptr,
                       note("watch"),
                       note("controls"),
                       note("exit")};
        if (chooserThere) host.chooseLevel = note("choose");
        return host;
    }

    Shows shows;
    bool running;
    bool chooserThere;
    QWidget widget;
    QStringList asked;
};

void Tap(PadControl& pad, const QString& buttons)
{
    for (const PadButton button : PadButtons(buttons)) {
        pad.Pressed(button);
        pad.Released(button);
        QCoreApplication::processEvents();  // the pause menu tells a closing without a choice once it is over
    }
}

}  // namespace

class PadControlTest : public QObject {
    Q_OBJECT

private slots:
    void buttons_data()
    {
        QTest::addColumn<Shows>("shows");
        QTest::addColumn<bool>("chooserThere");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("asked");
        QTest::newRow("A on the title") << Shows::Title << false << "a" << "start";
        QTest::newRow("Start on the title") << Shows::Title << false << "s" << "menus";
        QTest::newRow("the D-pad and B on the title") << Shows::Title << false << "udlrb" << "";
        QTest::newRow("a dialog not yet active holds the window") << Shows::HeldByDialog << false << "as" << "";
        QTest::newRow("the editor") << Shows::Editor << false << "as" << "";
        QTest::newRow("A in a game is the hero's") << Shows::Game << false << "a" << "";
        QTest::newRow("Start twice") << Shows::Game << false << "ss" << "pause resume";
        QTest::newRow("B leaves the menu") << Shows::Game << false << "sb" << "pause resume";
        QTest::newRow("A on Resume") << Shows::Game << false << "sa" << "pause resume";
        QTest::newRow("already paused") << Shows::PausedGame << false << "sb" << "resume";
        QTest::newRow("Watch Last Game") << Shows::Game << false << "sda" << "pause watch";
        QTest::newRow("Choose Level once there") << Shows::Game << true << "sda" << "pause choose";
        QTest::newRow("Controls") << Shows::Game << false << "sdda" << "pause controls";
        QTest::newRow("Exit Game") << Shows::Game << false << "sddda" << "pause exit";
    }
    void buttons()
    {
        QFETCH(Shows, shows);
        QFETCH(bool, chooserThere);
        QFETCH(QString, buttons);
        QFETCH(QString, asked);
        FakeWindow window(shows, chooserThere);
        QVERIFY(QTest::qWaitForWindowActive(&window.widget));
        PadControl pad(window.widget, window.Host());
        QVERIFY(!pad.FromPad());
        Tap(pad, buttons);
        QCOMPARE(window.asked.join(QLatin1Char(' ')), asked);
        QVERIFY(pad.FromPad());
        if (pad.pauseMenu()) QVERIFY(!pad.pauseMenu()->isVisible());
    }

    void pauseMenuWaitsForAChoice()
    {
        FakeWindow window(Shows::Game);
        QVERIFY(QTest::qWaitForWindowActive(&window.widget));
        PadControl pad(window.widget, window.Host());
        Tap(pad, QStringLiteral("sdd"));
        QVERIFY(pad.pauseMenu() && pad.pauseMenu()->isVisible());
        QVERIFY(!pad.pauseMenu()->item(PauseChoice::ChooseLevel)->isEnabled());
        QCOMPARE(window.asked, QStringList{QStringLiteral("pause")});
        // It shows over the middle of the window.
        QVERIFY(pad.pauseMenu()->geometry().contains(window.widget.geometry().center()));
        // The game's own keys go to the menu while it is up, and say the pad is not the last input any more.
        QTest::keyClick(pad.pauseMenu(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(window.asked.join(QLatin1Char(' ')), QStringLiteral("pause resume"));
        QVERIFY(!pad.FromPad());
    }

    void dialogKeepsTheButtons()
    {
        FakeWindow window(Shows::Title);
        QVERIFY(QTest::qWaitForWindowActive(&window.widget));
        PadControl pad(window.widget, window.Host());
        QDialog dialog;
        QPushButton ok(QStringLiteral("OK"), &dialog);
        connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Tap(pad, QStringLiteral("a"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.isHidden());
        QCOMPARE(window.asked, QStringList{});
    }

    // The pickers are the pad's to type into: the name picker accepts with
    // Start, as the pad reaches it through the window.
    void pickersTakeThePad()
    {
        FakeWindow window(Shows::Game);
        QVERIFY(QTest::qWaitForWindowActive(&window.widget));
        PadControl pad(window.widget, window.Host());
        PickerDialog& picker = pad.namePicker();
        QStringList names;
        connect(&picker, &PickerDialog::closedByOk, this, [&names](const QString& name) { names << name; });
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        Tap(pad, QStringLiteral("arrarras"));
        QCOMPARE(names, QStringList{QStringLiteral("ACE")});
        QCOMPARE(window.asked, QStringList{});  // Start was the picker's, not the pause
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::PadControlTest)
#include "pad_control_test.moc"
