// A gamepad walks the hero, pauses the game, starts one from the title and
// types the password and the high-score name: SDL's virtual joystick stands
// in for a real pad, plugged in while the game runs, and pulled out again.
#include "app_test_support.h"
#include "virtual_pad.h"

#include "app/input/gamepad_input.h"
#include "app/input/pad_control.h"
#include "app/pad/picker_dialog.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/chooser/level_chooser.h"
#include "app/levels/progress_desk.h"
#include "app/window_dialogs.h"
#include "app/dialogs/password_dialog.h"
#include "view/high_score_dialog.h"
#include "world/tiles.h"

#include <SDL.h>

#include <QtTest>

#include <cstdlib>

namespace ozzle {

namespace {

// SDL's virtual pad plugged into the window's pads; its buttons tapped by letter.
struct VirtualPad {
    explicit VirtualPad(MainWindow& padsOf) : window(padsOf)
    {
        index = AttachVirtualPad();
        if (index < 0) return;
        joystick = SDL_JoystickOpen(index);
        window.Parts().gamepad.Poll();
    }
    ~VirtualPad()
    {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        window.Parts().gamepad.Poll();
    }

    void Tap(const QString& buttons)
    {
        for (const QChar letter : buttons)
            for (const Uint8 state : {Uint8(SDL_PRESSED), Uint8(SDL_RELEASED)}) {
                SDL_JoystickSetVirtualButton(joystick, SdlButtonOfLetter(letter), state);
                SDL_JoystickUpdate();
                window.Parts().gamepad.Poll();
                QCoreApplication::processEvents();  // the pause menu and the dialogs close
            }
    }

    MainWindow& window;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

// The letter picker's buttons that type `word` (capitals and digits, the
// first page's letters: the alphabet, then the digits, twelve to a row),
// from a picker that has typed nothing yet.
QString MovesToType(const QString& word)
{
    const QString page = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    constexpr int kColumns = 12;
    QString moves;
    int row = 0;
    int column = 0;
    for (const QChar letter : word) {
        const int at = static_cast<int>(page.indexOf(letter));
        if (at < 0) return QStringLiteral("?");
        const int toRow = at / kColumns;
        const int toColumn = at % kColumns;
        moves += QString(std::abs(toRow - row), toRow > row ? QLatin1Char('d') : QLatin1Char('u'));
        moves += QString(std::abs(toColumn - column), toColumn > column ? QLatin1Char('r') : QLatin1Char('l'));
        moves += QLatin1Char('a');
        row = toRow;
        column = toColumn;
    }
    return moves;
}

}  // namespace

class GamepadTest : public QObject {
    Q_OBJECT

    // The hero in the middle of an empty patch, so that he can walk anywhere.
    static void ClearAround(MainWindow& window)
    {
        const int x = window.Parts().game.vars().HeroX;
        const int y = window.Parts().game.vars().HeroY;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            window.Parts().game.grid().at(x + step.x(), y + step.y()).Code = tcEmpty;
    }

private slots:
    void init() { UseFreshSettings(); }

    void padWalksTheHero_data()
    {
        QTest::addColumn<int>("button");  // -1: the left stick instead
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("axisValue");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("D-pad right") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << 0 << 0 << QPoint(1, 0);
        QTest::newRow("D-pad left") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0 << 0 << QPoint(-1, 0);
        QTest::newRow("D-pad down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << 0 << 0 << QPoint(0, 1);
        QTest::newRow("stick up") << -1 << int(SDL_CONTROLLER_AXIS_LEFTY) << -32768 << QPoint(0, -1);
        QTest::newRow("stick right") << -1 << int(SDL_CONTROLLER_AXIS_LEFTX) << 32767 << QPoint(1, 0);
        QTest::newRow("stick barely leaning") << -1 << int(SDL_CONTROLLER_AXIS_LEFTX) << 8000 << QPoint(0, 0);
    }
    void padWalksTheHero()
    {
        QFETCH(int, button);
        QFETCH(int, axis);
        QFETCH(int, axisValue);
        QFETCH(QPoint, step);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();  // starts the gamepads too
        QVERIFY2(window.Parts().gamepad.Started(), SDL_GetError());
        QCOMPARE(window.Parts().gamepad.PadCount(), 0);
        ClearAround(window);

        const int index = AttachVirtualPad();  // plugged in while the game runs
        QVERIFY2(index >= 0, SDL_GetError());
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        QVERIFY(pad);
        window.Parts().gamepad.Poll();
        QCOMPARE(window.Parts().gamepad.PadCount(), 1);

        const QPoint start(window.Parts().game.vars().HeroX, window.Parts().game.vars().HeroY);
        if (button >= 0)
            SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        else
            SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(axisValue));
        window.Tick();
        QCOMPARE(QPoint(window.Parts().game.vars().HeroX, window.Parts().game.vars().HeroY), start + step);

        // Pulled out: the keyboard alone plays on.
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(index);
        window.Parts().gamepad.Poll();
        QCOMPARE(window.Parts().gamepad.PadCount(), 0);
        const HeldKeys held = window.Parts().gamepad.Held();
        QVERIFY(!held.right && !held.left && !held.up && !held.down && !held.space);
    }

    void startPausesAndResumes()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        VirtualPad pad(window);
        QVERIFY2(pad.joystick, SDL_GetError());
        // Start pauses and opens the pause menu; Start again leaves it and resumes.
        pad.Tap("s");
        QVERIFY(window.Parts().menus->Paused());
        QVERIFY(window.Parts().pad->pauseMenu() && window.Parts().pad->pauseMenu()->isVisible());
        QVERIFY(window.Parts().pad->pauseMenu()->item(PauseChoice::ChooseLevel)->isEnabled());  // the chooser is there
        pad.Tap("s");
        QVERIFY(!window.Parts().menus->Paused());
        QVERIFY(!window.Parts().pad->pauseMenu()->isVisible());
        // Exit Game from the menu goes back to the title.
        pad.Tap("sua");  // up from Resume goes round to the last item
        QCOMPARE(window.mode(), WindowMode::Title);
        QVERIFY(!window.Parts().menus->Paused());

        window.NewGame();
        SDL_Joystick* joystick = pad.joystick;
        // A held A is Space; B is Rewind.
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        QVERIFY(window.Parts().gamepad.Held().space);
        QVERIFY(window.Parts().keys.Sample().space);
        // B rewinds, and walks nobody.
        QVERIFY(!window.Parts().gamepad.RewindHeld());
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        QVERIFY(window.Parts().gamepad.RewindHeld());
        QCOMPARE(window.Parts().gamepad.Held(), HeldKeys{});
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    }

    // From the title to a name in the high-score table with only the pad:
    // A opens the chooser and A there starts level A, the time runs out on every life, and the name is
    // typed with the letter picker the window shows for a pad.
    void wholeGameWithThePadAlone()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.Parts().timer.stop();  // the test gives every tick
        window.Parts().levelStore.Levels.Level(1).Time = 0;  // each life ends 15 ticks after it starts
        HighScoreTable table;
        for (HighScoreEntry& entry : table.Entries) entry.HiScore = -1;  // a game without a point gets in
        window.Parts().game.highScores() = table;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.Parts().gamepad.Started());  // once the first title frame is up
        VirtualPad pad(window);
        QVERIFY2(pad.joystick, SDL_GetError());

        pad.Tap("a");  // the chooser, on level A
        QTRY_VERIFY(window.Parts().levels->chooser().isActiveWindow());
        pad.Tap("a");
        QCOMPARE(window.Parts().levels->chooser().isVisible(), false);
        window.Tick();  // the game starts with the title's next tick, as a password's does
        QCOMPARE(window.mode(), WindowMode::Game);
        for (int tick = 0; tick < 1000 && !window.Parts().pad->namePicker().isVisible(); ++tick) window.Tick();
        QVERIFY(window.Parts().pad->namePicker().isVisible());
        QVERIFY(!window.Parts().dialogs->highScore().isVisible());
        QTRY_VERIFY(window.Parts().pad->namePicker().isActiveWindow());
        pad.Tap(MovesToType("ACE") + QLatin1Char('s'));
        QVERIFY(!window.Parts().pad->namePicker().isVisible());
        for (int tick = 0; tick < 1000 && window.mode() == WindowMode::Game; ++tick) window.Tick();
        QCOMPARE(window.mode(), WindowMode::Title);
        QCOMPARE(window.Parts().game.highScores().Entries[0], (HighScoreEntry{"ACE", 0}));
    }

    // The level password typed with the picker, reached through the menu bar
    // that Start opens on the title.
    void passwordWithThePad()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.Parts().timer.stop();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.Parts().gamepad.Started());
        VirtualPad pad(window);
        QVERIFY2(pad.joystick, SDL_GetError());
        window.AskLevelPassword();  // no pad yet: the typed dialog
        QVERIFY(window.Parts().dialogs->password().isVisible());
        window.Parts().dialogs->password().reject();
        QTRY_VERIFY(window.isActiveWindow());

        pad.Tap("s");  // the menu bar's first menu, "Game"
        QVERIFY(QApplication::activePopupWidget());
        pad.Tap("dda");  // "Password"
        QVERIFY(!window.Parts().dialogs->password().isVisible());
        QTRY_VERIFY(window.Parts().pad->passwordPicker().isActiveWindow());
        const QString moves = MovesToType(QString::fromStdString(window.Parts().levelStore.Levels.Level(3).Password));
        QVERIFY2(!moves.contains(QLatin1Char('?')), "level C's password is not all capitals and digits");
        pad.Tap(moves + QLatin1Char('s'));
        QVERIFY(!window.Parts().pad->passwordPicker().isVisible());
        QVERIFY(window.isEnabled());
        window.Tick();
        QCOMPARE(window.mode(), WindowMode::Game);
        QCOMPARE(window.Parts().game.vars().LevelNo, 3);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::GamepadTest)
#include "gamepad_test.moc"
