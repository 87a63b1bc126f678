// The pad's buttons as they come, for menus and dialogs: SDL's virtual pad
// pressed and released through the pads the game starts.
#include "app_test_support.h"
#include "virtual_pad.h"

#include "app/input/gamepad_input.h"

#include <SDL.h>

#include <QtTest>

namespace ozzle {

class GamepadButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void pressesAndReleases_data()
    {
        QTest::addColumn<int>("sdlButton");
        QTest::addColumn<QString>("heard");
        QTest::newRow("D-pad up") << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << "+Up -Up";
        QTest::newRow("D-pad right") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << "+Right -Right";
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A) << "+A -A";
        QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B) << "+B -B";
        QTest::newRow("Start") << int(SDL_CONTROLLER_BUTTON_START) << "+Start -Start";
        QTest::newRow("left shoulder") << int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << "+LeftShoulder -LeftShoulder";
        QTest::newRow("X, which nothing answers to") << int(SDL_CONTROLLER_BUTTON_X) << "";
    }
    void pressesAndReleases()
    {
        QFETCH(int, sdlButton);
        QFETCH(QString, heard);
        GamepadInput input;
        QVERIFY2(input.Start(), SDL_GetError());
        const int index = AttachVirtualPad();
        QVERIFY2(index >= 0, SDL_GetError());
        // SDL_JoystickSetVirtualButton needs an open joystick, and the poll before any button is
        // set lets GamepadInput find the pad, so PadCount is 1 before anything is pressed.
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        input.Poll();
        QCOMPARE(input.PadCount(), 1);

        // These names are looked up by int(b), so their order has to follow the values of
        // PadButton that the signals carry.
        static const char* const kNames[] = {"Up", "Down", "Left", "Right", "A", "B", "Start", "LeftShoulder", "RightShoulder"};
        QStringList got;
        connect(&input, &GamepadInput::buttonPressed, this, [&got](PadButton b) { got << QStringLiteral("+") + kNames[int(b)]; });
        connect(&input, &GamepadInput::buttonReleased, this, [&got](PadButton b) { got << QStringLiteral("-") + kNames[int(b)]; });
        // Each state gets its own SDL_JoystickUpdate and Poll. If the release were set before the
        // press was polled, SDL would see only the final state and neither signal would come.
        for (const Uint8 state : {Uint8(SDL_PRESSED), Uint8(SDL_RELEASED)}) {
            SDL_JoystickSetVirtualButton(pad, sdlButton, state);
            SDL_JoystickUpdate();
            input.Poll();
        }
        // The X row expects an empty string: neither a press nor a release is heard.
        QCOMPARE(got.join(QLatin1Char(' ')), heard);
        // Closing and detaching the pad lets the next row start with no pad, so its PadCount check
        // of 1 holds again.
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(index);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::GamepadButtonsTest)
#include "gamepad_buttons_test.moc"
