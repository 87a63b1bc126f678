// The letter picker: a password or a name typed with the pad's buttons alone,
// and with the keyboard and the mouse, never past the field's length and never
// with a letter the field could not keep.
#include "app/pad/letter_picker.h"
#include "pad_test_buttons.h"

#include <QtTest>

namespace ozzle {
namespace {

// Any field other than "password" gets the name pages.
std::vector<PickerPage> PagesFor(const QString& field)
{
    return field == QLatin1String("password") ? PasswordPages() : NamePages();
}

// True when some page's letters hold the letter, whichever page that is.
bool Offers(const std::vector<PickerPage>& pages, QChar letter)
{
    return std::any_of(pages.begin(), pages.end(), [letter](const PickerPage& page) { return page.letters.contains(letter); });
}

// What a picker said when it was done.
struct Outcome {
    QStringList said;  // "accepted TEXT" or "cancelled", in order

    // Both connections capture this, so each signal becomes one line of said, in the order the
    // picker sends them.
    explicit Outcome(LetterPicker& picker)
    {
        QObject::connect(&picker, &LetterPicker::accepted, [this](const QString& text) { said << "accepted " + text; });
        QObject::connect(&picker, &LetterPicker::cancelled, [this] { said << QStringLiteral("cancelled"); });
    }
};

}  // namespace

class LetterPickerTest : public QObject {
    Q_OBJECT

private slots:
    void lettersTheFieldKeeps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("offered");
        // The password rows keep upper case, digits, punctuation and letters with no upper case of
        // their own. They leave out lower case and any letter whose upper case falls outside
        // Windows-1252.
        QTest::newRow("password: upper case") << "password" << "Q" << true;
        QTest::newRow("password: digits") << "password" << "7" << true;
        QTest::newRow("password: no lower case") << "password" << "q" << false;
        QTest::newRow("password: upper accented") << "password" << "Ä" << true;
        QTest::newRow("password: no lower accented") << "password" << "ä" << false;
        QTest::newRow("password: ß has no upper case") << "password" << "ß" << true;
        QTest::newRow("password: µ's upper case is not Windows-1252") << "password" << "µ" << false;
        QTest::newRow("password: ÿ becomes Ÿ") << "password" << "Ÿ" << true;
        QTest::newRow("password: punctuation") << "password" << "#" << true;
        QTest::newRow("password: euro") << "password" << "€" << true;
        QTest::newRow("name: lower case") << "name" << "q" << true;
        QTest::newRow("name: lower accented") << "name" << "ä" << true;
        QTest::newRow("name: µ") << "name" << "µ" << true;
        QTest::newRow("name: not Windows-1252") << "name" << "Ł" << false;
        QTest::newRow("name: no soft hyphen") << "name" << QString(QChar(0xAD)) << false;
    }
    void lettersTheFieldKeeps()
    {
        QFETCH(QString, field);
        QFETCH(QString, letter);
        QFETCH(bool, offered);
        // Only the first QChar of the column is checked; every row gives a single letter.
        QCOMPARE(Offers(PagesFor(field), letter.front()), offered);
    }

    // The first page's top row is A to L, its second M to X.
    void padAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("said");
        const QStringList none;
        QTest::newRow("A types the chosen letter") << "password" << 10 << "a" << "A" << none;
        // From A, two rights reach C and A types it, then down moves to the row below, to O, and A
        // types it: "CO".
        QTest::newRow("right and down move") << "password" << 10 << "rrada" << "CO" << none;
        // Left from A goes round to L, the last of the twelve letters A to L.
        QTest::newRow("left goes round the row") << "password" << 10 << "la" << "L" << none;
        // Up from the top row reaches the commands, and one left lands on the one that accepts, so
        // A accepts the empty text.
        QTest::newRow("up from the top reaches the commands")
            << "password" << 10 << "ula" << "" << QStringList{"accepted "};
        QTest::newRow("down from the commands reaches the top") << "password" << 10 << "udra" << "B" << none;
        QTest::newRow("B deletes the last letter") << "password" << 10 << "arab" << "A" << none;
        // The first B deletes the A; the second, with nothing left, cancels.
        QTest::newRow("B on nothing cancels") << "password" << 10 << "abb" << "" << QStringList{"cancelled"};
        // Five presses of A in a field of 3 leave "AAA"; the extra two are dropped.
        QTest::newRow("no more than the field holds") << "name" << 3 << "aaaaa" << "AAA" << none;
        QTest::newRow("Start accepts") << "name" << 20 << "rarras" << "BD" << QStringList{"accepted BD"};
        // The right shoulder turns to the lower-case page and A types a; the left shoulder turns
        // back and A types A.
        QTest::newRow("a shoulder turns the page") << "name" << 20 << "]a[a" << "aA" << none;
        QTest::newRow("a page cell turns the page") << "name" << 20 << "urada" << "c" << none;
        // After typing A, up reaches the commands and three lefts reach Space, so the text ends in
        // a space.
        QTest::newRow("the Space cell") << "name" << 20 << "aullla" << "A " << none;
    }
    void padAlone()
    {
        QFETCH(QString, field);
        QFETCH(int, maxLength);
        QFETCH(QString, buttons);
        QFETCH(QString, text);
        QFETCH(QStringList, said);
        LetterPicker picker(PagesFor(field), maxLength);
        Outcome outcome(picker);
        // Each button goes to Act in turn, with no event loop between them.
        for (const PadButton button : PadButtons(buttons)) picker.Act(button);
        QCOMPARE(picker.text(), text);
        QCOMPARE(outcome.said, said);
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("password letters turn upper case") << "password" << "ab c1" << "AB C1";
        QTest::newRow("name letters stay as typed") << "name" << "ab c1" << "ab c1";
        QTest::newRow("a letter the password cannot keep") << "password" << "aµb" << "AB";
        QTest::newRow("a letter no page offers") << "name" << "aŁb" << "ab";
        // Twelve letters are typed into a password that holds 10, so the last two are dropped.
        QTest::newRow("no more than the field holds") << "password" << "abcdefghijkl" << "ABCDEFGHIJ";
    }
    void keyboard()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        // A password holds 10 letters, a name 20.
        LetterPicker picker(PagesFor(field), field == QLatin1String("password") ? 10 : 20);
        for (const QChar c : typed) {  // keyClicks takes Latin-1 only
            // Key_unknown carries the letter only as the event's text, so the picker must go by
            // that text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&picker, &press);
        }
        QCOMPARE(picker.text(), text);
    }

    void keyboardCommands()
    {
        LetterPicker picker(PasswordPages(), 10);
        Outcome outcome(picker);
        // Right then Down moves from A to N on the row below, and Return types it.
        QTest::keyClick(&picker, Qt::Key_Right);
        QTest::keyClick(&picker, Qt::Key_Down);
        QTest::keyClick(&picker, Qt::Key_Return);
        QCOMPARE(picker.text(), QStringLiteral("N"));
        QTest::keyClick(&picker, Qt::Key_Backspace);
        QTest::keyClick(&picker, Qt::Key_Backspace);  // nothing left: Backspace never cancels
        QCOMPARE(outcome.said, QStringList());
        QTest::keyClick(&picker, Qt::Key_Escape);  // Escape is B
        QCOMPARE(outcome.said, QStringList{"cancelled"});
    }

    void mouse()
    {
        LetterPicker picker(NamePages(), 20);
        Outcome outcome(picker);
        // The picker is shown so that the clicks land on a laid-out widget.
        picker.show();
        const auto click = [&picker](const QString& caption) {
            const QRect place = picker.cellRect(caption);
            QVERIFY2(!place.isEmpty(), qPrintable(caption));
            QTest::mouseClick(&picker, Qt::LeftButton, {}, place.center());
        };
        click(QStringLiteral("Z"));
        // The "abc" cell turns to page 1, where lower case is, so the next click finds "z" there.
        click(QStringLiteral("abc"));
        QCOMPARE(picker.page(), 1);
        click(QStringLiteral("z"));
        QCOMPARE(picker.chosenCell(), QStringLiteral("z"));
        // Delete takes off the z, which leaves only Z for OK to accept.
        click(QStringLiteral("Delete"));
        click(QStringLiteral("OK"));
        QCOMPARE(outcome.said, QStringList{"accepted Z"});
    }

    // A text kept from an earlier opening may be longer than this field holds.
    void setTextKeepsTheLength()
    {
        LetterPicker picker(NamePages(), 4);
        // "Ozzle" has five letters, so a field of 4 keeps "Ozzl".
        picker.setText(QStringLiteral("Ozzle"));
        QCOMPARE(picker.text(), QStringLiteral("Ozzl"));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::LetterPickerTest)
#include "letter_picker_test.moc"
