// The pad in menus and dialogs: its buttons reach popups, dialogs, their
// buttons, check boxes, drop-downs and the letter picker as the keys those
// already answer to; and the pause menu Start opens, worked with the pad.
#include "app/pad/letter_picker.h"
#include "app/pad/pad_menu_keys.h"
#include "app/pad/pause_menu.h"
#include "pad_test_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace ozzle {
namespace {

// Each button pressed and released.
void Tap(PadMenuKeys& keys, const QString& buttons)
{
    // A button nothing takes fails the test and ends the taps there, before its release.
    for (const PadButton button : PadButtons(buttons)) {
        QVERIFY2(keys.Press(button), "nothing took the button");
        keys.Release(button);
    }
}

// A dialog as the game's are made: a field first, a check box, a drop-down, OK and Cancel.
struct SmallDialog {
    // The dialog is declared first because the widgets below are made as its children in
    // declaration order, and it deletes them.
    QDialog dialog;
    QLineEdit* field = new QLineEdit(&dialog);
    QCheckBox* check = new QCheckBox(QStringLiteral("Check"), &dialog);
    QComboBox* choices = new QComboBox(&dialog);
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);

    SmallDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        // The parts are made and laid out in the same order, which is also Qt's default focus
        // order. So the shoulders in the rows step through field, check box, drop-down, OK and
        // Cancel.
        for (QWidget* part : {static_cast<QWidget*>(field), static_cast<QWidget*>(check),
                              static_cast<QWidget*>(choices), static_cast<QWidget*>(buttons)})
            layout->addWidget(part);
        choices->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    }
    bool Show()
    {
        dialog.show();
        dialog.activateWindow();
        // Focus starts in the field, so the first button acts there.
        field->setFocus();
        return QTest::qWaitForWindowActive(&dialog);
    }
};

}  // namespace

class PadMenuKeysTest : public QObject {
    Q_OBJECT

private slots:
    void nothingUpLeavesThePadToTheGame()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PadMenuKeys keys;
        // With only a plain window active there is no Target, and Press returns false for every
        // button, leaving them to the game.
        QVERIFY(!PadMenuKeys::Target());
        QVERIFY(!keys.Press(PadButton::A));
        QVERIFY(!keys.Press(PadButton::Start));
    }

    void dialogParts_data()
    {
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<int>("result");  // -1: still open
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("choice");
        QTest::newRow("A in the field accepts") << "a" << int(QDialog::Accepted) << false << 0;
        QTest::newRow("B cancels") << "b" << int(QDialog::Rejected) << false << 0;
        // One right shoulder reaches the check box, and A ticks it while the dialog stays open.
        QTest::newRow("A ticks a check box, not the dialog") << "]a" << -1 << true << 0;
        QTest::newRow("the shoulders go back and forth") << "]][a" << -1 << true << 0;
        // Two shoulders reach the drop-down, A opens it, two downs go from "one" to "three", and A
        // picks index 2.
        QTest::newRow("A opens a drop-down, the D-pad and A choose") << "]]adda" << -1 << false << 2;
        QTest::newRow("B closes a drop-down, not the dialog") << "]]adb" << -1 << false << 0;
        // Four shoulders go past OK to Cancel.
        QTest::newRow("A on Cancel") << "]]]]a" << int(QDialog::Rejected) << false << 0;
    }
    void dialogParts()
    {
        QFETCH(QString, buttons);
        QFETCH(int, result);
        QFETCH(bool, checked);
        QFETCH(int, choice);
        SmallDialog small;
        QVERIFY(small.Show());
        // finished records the code; a dialog still open compares as -1.
        QDialog::DialogCode closed{};
        bool done = false;
        connect(&small.dialog, &QDialog::finished, this, [&](int code) {
            closed = static_cast<QDialog::DialogCode>(code);
            done = true;
        });
        PadMenuKeys keys;
        Tap(keys, buttons);
        QCOMPARE(done ? int(closed) : -1, result);
        QCOMPARE(small.check->isChecked(), checked);
        QCOMPARE(small.choices->currentIndex(), choice);
    }

    // The picker takes the buttons themselves: Start accepts, which no key says.
    void pickerInADialog()
    {
        QDialog dialog;
        // The picker is a child of the dialog, which owns and deletes it.
        auto* picker = new LetterPicker(PasswordPages(), 10, &dialog);
        QString accepted;
        connect(picker, &LetterPicker::accepted, this, [&accepted](const QString& text) { accepted = text; });
        dialog.show();
        dialog.activateWindow();
        picker->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        PadMenuKeys keys;
        // A types A, right moves to B, down moves to N, A types N, and Start accepts "AN".
        Tap(keys, QStringLiteral("ardas"));
        QCOMPARE(accepted, QStringLiteral("AN"));
    }

    // A held direction repeats as a held key does, and stops with the release.
    void heldDirectionRepeats()
    {
        QMenu menu;
        for (int i = 0; i < 6; ++i) menu.addAction(QString::number(i));
        menu.popup({0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        PadMenuKeys keys;
        QVERIFY(keys.Press(PadButton::Down));
        // The press moves at once to the first action, before any repeat.
        QCOMPARE(menu.activeAction(), menu.actions().at(0));
        // Held down, the repeats reach the fourth action well within 5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(menu.activeAction(), menu.actions().at(3), 5000);
        keys.Release(PadButton::Down);
        const QAction* stopped = menu.activeAction();
        // Three repeat intervals pass after the release with no further move.
        QTest::qWait(3 * PadMenuKeys::kRepeatIntervalMs);
        QCOMPARE(menu.activeAction(), stopped);
    }

    void pauseMenu_data()
    {
        QTest::addColumn<bool>("chooserThere");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<PauseChoice>("choice");
        QTest::newRow("A resumes at once") << false << "a" << PauseChoice::Resume;
        QTest::newRow("B resumes") << false << "b" << PauseChoice::Resume;
        // Choose Level sits below Resume; while it is disabled, down skips to Watch Last Game.
        QTest::newRow("down passes a disabled Choose Level") << false << "da" << PauseChoice::WatchLastGame;
        QTest::newRow("Choose Level once there") << true << "da" << PauseChoice::ChooseLevel;
        QTest::newRow("Controls") << false << "dda" << PauseChoice::Controls;
        // Up from Resume, the first item, goes round to Exit Game, the last.
        QTest::newRow("up goes round to Exit Game") << false << "ua" << PauseChoice::ExitGame;
    }
    void pauseMenu()
    {
        QFETCH(bool, chooserThere);
        QFETCH(QString, buttons);
        QFETCH(PauseChoice, choice);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        PauseMenu menu(&window);
        menu.item(PauseChoice::ChooseLevel)->setEnabled(chooserThere);
        QList<PauseChoice> chosen;
        connect(&menu, &PauseMenu::chosen, this, [&chosen](PauseChoice c) { chosen << c; });
        menu.popup(window.geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        PadMenuKeys keys;
        Tap(keys, buttons);
        // The choice may come later than the taps, so this waits for it. The extra event pass lets
        // the menu finish closing, so the checks see it hidden and see that only one choice came.
        QTRY_VERIFY(!chosen.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(chosen, QList<PauseChoice>{choice});
        QVERIFY(!menu.isVisible());
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::PadMenuKeysTest)
#include "pad_menu_keys_test.moc"
