// The settings store and what is kept in it: the speed and the high scores.
#include "app/high_score_store.h"
#include "app/settings_store.h"
#include "app/speed_setting.h"
#include "game/high_scores.h"
#include "widgets/windows1252_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>


namespace ozzle {

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    int generation_ = 0;

    void WriteFile(const QByteArray& contents)
    {
        const QString name = QSettings(QStringLiteral("Ozzle"), QStringLiteral("Ozzle")).fileName();
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

private slots:
    void init()
    {
        const QString folder = root_.path() + QStringLiteral("/%1").arg(++generation_);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    void speedFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::newRow("empty: the default") << "" << 55;
        QTest::newRow("plain") << "70" << 70;
        QTest::newRow("fastest") << "10" << 10;
        QTest::newRow("slowest") << "200" << 200;
        QTest::newRow("leading blanks") << "  90" << 90;
        QTest::newRow("leading number of the text") << "120ms" << 120;
        QTest::newRow("no digits") << "fast" << 55;
        QTest::newRow("sign only") << "-" << 55;
        QTest::newRow("zero would stop the timer") << "0" << 10;
        QTest::newRow("below the range") << "3" << 10;
        QTest::newRow("negative") << "-40" << 10;
        QTest::newRow("above the range") << "201" << 200;
        QTest::newRow("too long for any integer") << "99999999999999999999" << 200;
    }
    void speedFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, interval);
        QCOMPARE(TickIntervalFromText(text), interval);
    }

    void speedRoundTrip()
    {
        SettingsStore store;
        QCOMPARE(ReadSpeed(store), 55);  // first run: nothing stored
        QVERIFY(WriteSpeed(store, 110));
        QCOMPARE(store.ReadText(QStringLiteral("Speed")), QStringLiteral("110"));
        QCOMPARE(ReadSpeed(store), 110);
    }

    void scoreFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::newRow("plain") << "1234" << 1234;
        QTest::newRow("negative") << "-50" << -50;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("leading blanks") << "   300" << 300;
        QTest::newRow("hexadecimal") << "$1F" << 31;
        QTest::newRow("digits then letters") << "12ab" << 12;
        QTest::newRow("sign dropped when something follows") << "-12ab" << 12;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("trailing blank ends the digits") << "45 " << 45;
        QTest::newRow("hexadecimal cut short") << "$1G" << 1;
        QTest::newRow("too large keeps what fits") << "99999999999" << 999999999;
    }
    void scoreFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, score);
        QCOMPARE(ScoreFromText(text), score);
    }

    void firstRunKeepsTheDefaults()
    {
        HighScoreTable table = HighScoreTable::Default();
        LoadHiScore(SettingsStore(), table);
        QCOMPARE(table, HighScoreTable::Default());
    }

    void highScoresRoundTrip()
    {
        HighScoreTable table = HighScoreTable::Default();
        table.InsertHighScore(Windows1252FromQString(QStringLiteral("Zoë, the gardener")), 950);
        QVERIFY(SaveHiScore(SettingsStore(), table).Succeeded());

        HighScoreTable loaded = HighScoreTable::Default();
        loaded.ResetHighScores();
        loaded.Entries[0].HiName = "somebody else";
        LoadHiScore(SettingsStore(), loaded);
        QCOMPARE(loaded, table);
        QCOMPARE(QStringFromWindows1252(loaded.Entries[1].HiName), QStringLiteral("Zoë, the gardener"));
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiScore1")), QStringLiteral("950"));
    }

    // Values edited by hand: empty ones keep the defaults, odd ones read as far as they go,
    // and a value with no text form spoils only its own entry.
    void storedValuesOfEveryKind()
    {
        WriteFile("[1.0]\n"
                  "HiName0=Ann\nHiScore0=5000\n"
                  "HiName1=\nHiScore1=\n"
                  "HiName2=Bob, Carol\nHiScore2=@Rect(1 2 3 4)\n"
                  "HiScore3=12ab\n"
                  "HiName4=@ByteArray(Dee)\nHiScore4=$10\n");
        HighScoreTable table = HighScoreTable::Default();
        LoadHiScore(SettingsStore(), table);
        QCOMPARE(table.Entries[0], (HighScoreEntry{"Ann", 5000}));
        QCOMPARE(table.Entries[1], (HighScoreEntry{"Ozzle", 900}));
        QCOMPARE(table.Entries[2], (HighScoreEntry{"Bob, Carol", 800}));
        QCOMPARE(table.Entries[3], (HighScoreEntry{"Ozzle", 12}));
        QCOMPARE(table.Entries[4], (HighScoreEntry{"Dee", 16}));
        QCOMPARE(table.Entries[9], (HighScoreEntry{"Ozzle", 100}));
    }

    // A huge file (a name of half a megabyte): the table is read through one
    // opening of the store and written through one, so loading or saving all
    // twenty values costs about as much as one value, not twenty times that.
    // The name is cut to what the name dialog takes.
    void hugeFileIsParsedOncePerLoadAndSave()
    {
        // Each opening parses the whole file, so a large one must be opened
        // once for a whole load and once for a whole save, not once a value.
        WriteFile("[1.0]\nHiName0=" + QByteArray(512 * 1024, 'N') + "\nHiScore0=5000\n");
        HighScoreTable table = HighScoreTable::Default();
        const SettingsStore loading;
        LoadHiScore(loading, table);
        QCOMPARE(loading.Openings(), 1);
        QCOMPARE(ReadSpeed(loading), 55);
        QCOMPARE(loading.Openings(), 2);
        // The dialog takes twenty characters; a longer name was not typed there.
        QCOMPARE(QStringFromWindows1252(table.Entries[0].HiName), QString(20, u'N'));
        QCOMPARE(table.Entries[0].HiScore, 5000);

        const SettingsStore saving;
        QVERIFY(SaveHiScore(saving, table).Succeeded());
        QCOMPARE(saving.Openings(), 1);
        LoadHiScore(SettingsStore(), table);
        QCOMPARE(QStringFromWindows1252(table.Entries[0].HiName), QString(20, u'N'));
    }

    void writeFailureIsReported()
    {
        // A settings folder that cannot exist: its parent is a file.
        QFile blocker(root_.path() + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/cfg"));

        QVERIFY(!WriteSpeed(SettingsStore(), 100));
        QCOMPARE(ReadSpeed(SettingsStore()), 55);
        const SettingsWriteReport report = SaveHiScore(SettingsStore(), HighScoreTable::Default());
        QCOMPARE(report.failed, std::optional<QString>(QStringLiteral("HiName0")));
        QVERIFY(report.setAsideAs.isEmpty());  // there was no file to set aside
        QCOMPARE(WriteFailureText(QStringLiteral("Speed")), QStringLiteral("Failed to set data for 'Speed'"));
    }
};

}  // namespace ozzle

QTEST_GUILESS_MAIN(ozzle::SettingsTest)
#include "settings_test.moc"
