// A gamepad walks the hero: SDL's virtual joystick stands in for a real pad,
// plugged in while the game runs, and pulled out again.
#include "app_test_support.h"
#include "virtual_pad.h"

#include "app/input/gamepad_input.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "world/tiles.h"

#include <SDL.h>

#include <QtTest>

namespace ozzle {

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
        const int index = AttachVirtualPad();
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        QVERIFY(pad);
        window.Parts().gamepad.Poll();
        for (const bool paused : {true, false}) {
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
            SDL_JoystickUpdate();
            window.Parts().gamepad.Poll();
            QCOMPARE(window.Parts().menus->Paused(), paused);
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
            SDL_JoystickUpdate();
            window.Parts().gamepad.Poll();
        }
        // A held A is Space; B is Rewind.
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        QVERIFY(window.Parts().gamepad.Held().space);
        QVERIFY(window.Parts().keys.Sample().space);
        // B rewinds, and walks nobody.
        QVERIFY(!window.Parts().gamepad.RewindHeld());
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        QVERIFY(window.Parts().gamepad.RewindHeld());
        QCOMPARE(window.Parts().gamepad.Held(), HeldKeys{});
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(index);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::GamepadTest)
#include "gamepad_test.moc"
