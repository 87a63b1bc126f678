// The keys a tick sees: held from press to release, auto-repeat pairs are no
// release, focus loss lets go of everything.
#include "app/input/keyboard_sampler.h"

#include <QtTest>

namespace ozzle {

class KeyboardSamplerTest : public QObject {
    Q_OBJECT

    qint64 now_ = 1000;
    KeyboardSampler keys_{[this] { return now_; }};

private slots:
    void init()
    {
        keys_.SetBindings(KeyBindings::Defaults());  // clears too
        keys_.SetOtherDevice({});
        now_ = 1000;
    }

    void heldFromPressToRelease()
    {
        keys_.Press(Qt::Key_Right, false);
        keys_.Press(Qt::Key_Space, false);
        HeldKeys held = keys_.Sample();
        QVERIFY(held.right && held.space && !held.left && !held.up && !held.down);

        keys_.Release(Qt::Key_Right, false);
        now_ += 55;
        held = keys_.Sample();
        QVERIFY(!held.right && held.space);
    }

    void otherKeysAreIgnored()
    {
        keys_.Press(Qt::Key_X, false);
        const HeldKeys held = keys_.Sample();
        QVERIFY(!held.right && !held.left && !held.up && !held.down && !held.space);
    }

    // W, A, S and D walk too; a key the player gave another direction follows it.
    void theKeysAreThePlayers()
    {
        keys_.Press(Qt::Key_W, false);
        keys_.Press(Qt::Key_A, false);
        HeldKeys held = keys_.Sample();
        QVERIFY(held.up && held.left && !held.right && !held.down);

        KeyBindings chosen = KeyBindings::Defaults();
        chosen.SetKey(Control::Down, 1, QKeySequence(Qt::Key_J));
        chosen.SetKey(Control::Left, 1, QKeySequence());
        keys_.SetBindings(chosen);  // what was held is forgotten
        QVERIFY(!keys_.Sample().up);
        keys_.Press(Qt::Key_J, false);
        keys_.Press(Qt::Key_A, false);
        held = keys_.Sample();
        QVERIFY(held.down && !held.left);
    }

    // Another device's directions count as well as the keyboard's.
    void anotherDeviceAddsItsDirections()
    {
        keys_.SetOtherDevice([] { return HeldKeys{false, true, false, false, false}; });
        keys_.Press(Qt::Key_Up, false);
        const HeldKeys held = keys_.Sample();
        QVERIFY(held.left && held.up && !held.right);
    }

    // X11's repeat: release and press of the same key, one after the other.
    void autoRepeatPairIsNoRelease()
    {
        keys_.Press(Qt::Key_Left, false);
        for (int tick = 0; tick < 20; ++tick) {
            keys_.Release(Qt::Key_Left, false);
            keys_.Press(Qt::Key_Left, false);
            now_ += 33;
            QVERIFY(keys_.Sample().left);
        }
    }

    // The tick falls between the repeat's release and its press.
    void tickBetweenReleaseAndRepeatPress()
    {
        keys_.Press(Qt::Key_Up, false);
        keys_.Release(Qt::Key_Up, false);
        now_ += 1;
        QVERIFY(keys_.Sample().up);
        keys_.Press(Qt::Key_Up, false);
        now_ += 55;
        QVERIFY(keys_.Sample().up);
    }

    void releaseMarkedAsRepeatIsIgnored()
    {
        keys_.Press(Qt::Key_Down, false);
        keys_.Release(Qt::Key_Down, true);
        now_ += 55;
        QVERIFY(keys_.Sample().down);
    }

    // A tap between two ticks is not seen: the game reads keys as held now.
    void tapBetweenTicksIsNotSeen()
    {
        keys_.Press(Qt::Key_Right, false);
        now_ += 20;
        keys_.Release(Qt::Key_Right, false);
        now_ += KeyboardSampler::kRepeatGapMs;
        QVERIFY(!keys_.Sample().right);
    }

    void focusLossLetsGo()
    {
        keys_.Press(Qt::Key_Right, false);
        keys_.Press(Qt::Key_Down, false);
        keys_.Clear();
        const HeldKeys held = keys_.Sample();
        QVERIFY(!held.right && !held.down);
    }
};

}  // namespace ozzle

QTEST_GUILESS_MAIN(ozzle::KeyboardSamplerTest)
#include "keyboard_sampler_test.moc"
