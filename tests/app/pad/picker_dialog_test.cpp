// The password and the high-score name entered with only a pad: the picker's
// dialogs worked through the keys a pad sends, and how they close; and whether
// the last input came from a pad, which decides that they are offered.
#include "app/pad/last_input.h"
#include "app/pad/pad_menu_keys.h"
#include "app/pad/picker_dialog.h"
#include "pad_test_buttons.h"

#include <QtTest>

namespace ozzle {

class PickerDialogTest : public QObject {
    Q_OBJECT

private slots:
    void closing_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("buttons");  // "x": the close box instead
        QTest::addColumn<QString>("said");
        QTest::newRow("password: Start enters it") << true << "aras" << "ok AB";
        QTest::newRow("password: B on nothing cancels") << true << "abb" << "cancel";
        QTest::newRow("password: the close box cancels") << true << "ax" << "cancel";
        QTest::newRow("password: nothing entered") << true << "s" << "ok ";
        QTest::newRow("name: B on nothing is Shy One") << false << "b" << "ok Shy One";
        QTest::newRow("name: nothing entered is Shy One") << false << "s" << "ok Shy One";
        QTest::newRow("name: the close box enters the name") << false << "]ax" << "ok a";
        QTest::newRow("name: the OK cell") << false << "aula" << "ok A";
    }
    void closing()
    {
        QFETCH(bool, password);
        QFETCH(QString, buttons);
        QFETCH(QString, said);
        const std::unique_ptr<PickerDialog> dialog = password ? PickerDialog::ForPassword() : PickerDialog::ForHighScoreName();
        QStringList heard;
        connect(dialog.get(), &PickerDialog::closedByOk, this, [&heard](const QString& text) { heard << "ok " + text; });
        connect(dialog.get(), &PickerDialog::closedByCancel, this, [&heard] { heard << QStringLiteral("cancel"); });
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QCOMPARE(PadMenuKeys::Target(), dialog->picker());
        PadMenuKeys keys;
        for (const QChar step : buttons) {
            if (step == QLatin1Char('x')) {
                dialog->close();
                continue;
            }
            for (const PadButton button : PadButtons(step)) {
                QVERIFY(keys.Press(button));
                keys.Release(button);
            }
        }
        QCOMPARE(heard, QStringList{said});
        QVERIFY(dialog->isHidden());
    }

    void lastInput()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        LastInput last;
        QVERIFY(!last.FromPad());
        last.NotePad();
        QVERIFY(last.FromPad());
        // The keys the pad sends to menus and dialogs are the pad's.
        QKeyEvent sent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &sent);
        QVERIFY(last.FromPad());
        QTest::keyClick(&window, Qt::Key_Down);
        QVERIFY(!last.FromPad());
        last.NotePad();
        QTest::mouseClick(&window, Qt::LeftButton);
        QVERIFY(!last.FromPad());
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::PickerDialogTest)
#include "picker_dialog_test.moc"
