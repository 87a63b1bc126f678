// The settings store and what is kept in it: the speed and the high scores.
#include "nearly_full_disk.h"

#include "app/replays/high_score_recordings.h"
#include "app/replays/high_score_store.h"
#include "app/settings/reached_passwords.h"
#include "app/settings/settings_store.h"
#include "app/settings/speed_setting.h"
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

    // A nearly full disk, one free page: no save may leave the file empty
    // or cut short. The save fails, the file keeps every byte, nothing is set
    // aside, and the next save, with room again, goes through.
    void aSaveThatFindsNoRoomLeavesTheFileWhole()
    {
        const QByteArray contents = "[1.0]\nSpeed=80\nHiName0=Ann\nHiScore0=5000\nKey%20Right%201=Right\n";
        WriteFile(contents);
        const auto fileBytes = [] {
            QFile file(SettingsStore::FilePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
        };
        QCOMPARE(fileBytes(), contents);
        HighScoreTable table = HighScoreTable::Default();
        table.InsertHighScore("Bea", 4000);

        bool speedWritten = true;
        SettingsWriteReport scores;
        {
            const NearlyFullDisk disk(QFile::encodeName(QFileInfo(SettingsStore::FilePath()).canonicalPath()), 1);
            speedWritten = WriteSpeed(SettingsStore(), 120);
            scores = SaveHiScore(SettingsStore(), table);
            QVERIFY(disk.Refused() > 0);
        }

        QVERIFY(!speedWritten);
        QCOMPARE(scores.failed, std::optional<QString>(QStringLiteral("HiName0")));
        QVERIFY(scores.setAsideAs.isEmpty());
        QCOMPARE(fileBytes(), contents);
        QVERIFY(!QFile::exists(SettingsStore::FilePath() + QStringLiteral(".bad")));
        QCOMPARE(ReadSpeed(SettingsStore()), 80);

        QVERIFY(WriteSpeed(SettingsStore(), 120));
        QCOMPARE(ReadSpeed(SettingsStore()), 120);
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiName0")), QStringLiteral("Ann"));
    }

    // Two copies of the game read the same table at their start and each
    // changes it; whichever saves last, both copies' changes are kept, the
    // recordings with their entries, and a cleared table stays cleared of
    // what its copy saw.
    void twoCopiesKeepEachOthersScores_data()
    {
        QTest::addColumn<bool>("firstClears");  // else the first enters ALPHA 5000
        QTest::addColumn<QStringList>("expected");  // the table's names, best first, after both saved
        QTest::newRow("both enter a score") << false
                                            << QStringList{"ALPHA", "Ann", "BRAVO", "Ozzle", "Ozzle", "Ozzle",
                                                           "Ozzle", "Ozzle", "Ozzle", "Ozzle"};
        QTest::newRow("one clears the table") << true
                                              << QStringList{"BRAVO", "Ozzle", "Ozzle", "Ozzle", "Ozzle", "Ozzle",
                                                             "Ozzle", "Ozzle", "Ozzle", "Ozzle"};
    }
    void twoCopiesKeepEachOthersScores()
    {
        QFETCH(bool, firstClears);
        QFETCH(QStringList, expected);
        WriteFile("[1.0]\nHiName0=Ann\nHiScore0=3000\n");
        // Each copy: its store, and the table and recordings it read at its start.
        struct Copy {
            SettingsStore store;
            HighScoreTable table = HighScoreTable::Default();
            HighScoreRecordings replays;
            Copy()
            {
                store.AddMerge(HighScoreMerge());
                const auto stored = store.ReadTexts(HighScoreValueNames() + HighScoreRecordings::ValueNames());
                LoadHiScore(stored, table);
                replays.Load(stored);
            }
            void Enter(const char* name, std::int32_t score, const QString& recording)
            {
                const HighScoreTable before = table;
                table.InsertHighScore(name, score);
                replays.ScoreEntered(before, table, recording);
            }
            SettingsWriteReport Save() const { return store.WriteTexts(HighScoreValues(table) + replays.Values()); }
        };
        const QString alpha = QStringLiteral("2025-03-01 14-05-09 level C score 5000.ozr");
        const QString bravo = QStringLiteral("2025-03-01 14-06-10 level B score 2000.ozr");
        Copy first, second;
        if (firstClears) {
            first.table.ResetHighScores();
            first.replays.Clear();
        } else {
            first.Enter("ALPHA", 5000, alpha);
        }
        second.Enter("BRAVO", 2000, bravo);
        QVERIFY(second.Save().Succeeded());
        QVERIFY(first.Save().Succeeded());

        HighScoreTable kept = HighScoreTable::Default();
        const auto stored = SettingsStore().ReadTexts(HighScoreValueNames() + HighScoreRecordings::ValueNames());
        LoadHiScore(stored, kept);
        HighScoreRecordings keptReplays;
        keptReplays.Load(stored);
        QStringList names;
        for (const HighScoreEntry& entry : kept.Entries) names << QStringFromWindows1252(entry.HiName);
        QCOMPARE(names, expected);
        const auto placeOf = [&](const char* name) { return expected.indexOf(QLatin1String(name)); };
        QCOMPARE(keptReplays.FileOf(placeOf("BRAVO")), bravo);
        if (!firstClears) QCOMPARE(keptReplays.FileOf(placeOf("ALPHA")), alpha);
        QCOMPARE(kept.Entries[static_cast<std::size_t>(placeOf("BRAVO"))].HiScore, 2000);
    }

    // A copy that has taken the merged table in and saves again enters
    // every score once.
    void aCopyThatTookTheMergedTableInEntersNothingTwice()
    {
        SettingsStore first, second;
        for (SettingsStore* store : {&first, &second}) store->AddMerge(HighScoreMerge());
        HighScoreTable a = HighScoreTable::Default(), b = HighScoreTable::Default();
        LoadHiScore(first, a);
        LoadHiScore(second, b);
        a.InsertHighScore("ALPHA", 5000);
        QVERIFY(SaveHiScore(first, a).Succeeded());
        b.InsertHighScore("BRAVO", 4000);
        const SettingsWriteReport merged = SaveHiScore(second, b);
        QHash<QString, QString> written;
        for (const auto& [name, text] : merged.written) written.insert(name, text);
        LoadHiScore(written, b);  // as the window takes it in
        b.InsertHighScore("CHARLIE", 3000);
        QVERIFY(SaveHiScore(second, b).Succeeded());

        HighScoreTable kept = HighScoreTable::Default();
        LoadHiScore(SettingsStore(), kept);
        QStringList names;
        for (const HighScoreEntry& entry : kept.Entries) names << QStringFromWindows1252(entry.HiName);
        QCOMPARE(names.mid(0, 4), (QStringList{"ALPHA", "BRAVO", "CHARLIE", "Ozzle"}));
        QCOMPARE(kept.Entries[3].HiScore, 1000);
        QCOMPARE(kept.Entries[9].HiScore, 400);
    }

    // Two copies note levels reached in the same level file between one's
    // reading and its saving: both levels stay reached.
    void reachedLevelsOfTwoCopiesAreJoined()
    {
        const QString name = ReachedPasswordsName(QStringLiteral("0123456789abcdef0123456789abcdef"));
        SettingsStore first, second;
        for (SettingsStore* store : {&first, &second}) store->AddMerge(ReachedLevelsMerge());
        QVERIFY(first.WriteText(name, QStringLiteral("[1,2]")));
        QVERIFY(second.WriteText(name, QStringLiteral("[1,5]")));
        QCOMPARE(SettingsStore().ReadText(name), QStringLiteral("[1,2,5]"));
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
