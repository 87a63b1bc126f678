// The recordings the window keeps: their names, the 50 newest with those the
// high-score table shows, and which entry shows which recording.
#include "app/replays/high_score_recordings.h"
#include "app/replays/replay_bar.h"
#include "app/replays/recording_library.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

namespace ozzle {

// Has no QTEST_MAIN of its own: RunRecordingLibraryTests below runs it, after the replays tests,
// under the QApplication that replays_test.cpp's main makes, which the ReplayBar test needs.
class RecordingLibraryTest : public QObject {
    Q_OBJECT

    static QString Write(const RecordingLibrary& library, const QString& name)
    {
        // The folder may not exist yet, as with the "/replays" subfolder in
        // oldestGoFirstExceptKeptOnes, so it is made before each write.
        QDir().mkpath(library.folder());
        QFile file(library.PathOf(name));
        file.open(QIODevice::WriteOnly);
        file.write("ozzle-replay 1\nlevel 1\n1 -\n");
        // Returns the name unchanged, so callers can write the file and add it to their lists in
        // one expression.
        return name;
    }

private slots:
    // The level number becomes a letter (3 → C, 10 → J) and 11 becomes "all levels". A level
    // file's name goes before "level", and a long one is cut to 60 characters. Test and practice
    // marks come after the score.
    void names_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("levelFile");
        QTest::addColumn<RecordingKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("level C") << 3 << 1234 << "" << RecordingKind::Game << "2025-03-01 14-05-09 level C score 1234.ozr";
        QTest::newRow("level J") << 10 << 0 << "" << RecordingKind::Game << "2025-03-01 14-05-09 level J score 0.ozr";
        QTest::newRow("every level done") << 11 << 98765 << "" << RecordingKind::Game << "2025-03-01 14-05-09 all levels score 98765.ozr";
        QTest::newRow("on orchard") << 3 << 12 << "orchard" << RecordingKind::Game << "2025-03-01 14-05-09 orchard level C score 12.ozr";
        QTest::newRow("a test game") << 2 << 7 << "mine" << RecordingKind::Test << "2025-03-01 14-05-09 mine level B score 7 (test).ozr";
        QTest::newRow("a practice") << 4 << 70 << "orchard" << RecordingKind::Practice
                                    << "2025-03-01 14-05-09 orchard level D score 70 (practice).ozr";
        // A file named like the mark is still a file: the mark comes after the score.
        QTest::newRow("a file named like a test") << 1 << 0 << "x score 1 (test)" << RecordingKind::Game
                                                  << "2025-03-01 14-05-09 x score 1 (test) level A score 0.ozr";
        QTest::newRow("a very long file name") << 1 << 0 << QString(300, QLatin1Char('g')) << RecordingKind::Game
                                               << "2025-03-01 14-05-09 " + QString(60, QLatin1Char('g')) + " level A score 0.ozr";
    }
    void names()
    {
        QFETCH(int, level);
        QFETCH(int, score);
        QFETCH(QString, levelFile);
        QFETCH(RecordingKind, kind);
        QFETCH(QString, name);
        const QDateTime started(QDate(2025, 3, 1), QTime(14, 5, 9));
        QCOMPARE(RecordingLibrary::FileName(started, level, score, levelFile, kind), name);
        // chopped(4) drops ".ozr", so the second name is the " (2)" form that FreeName gives a
        // clash. It must still count as a recording of the same kind.
        for (const QString& each : {name, name.chopped(4) + " (2).ozr"}) {
            QVERIFY(RecordingLibrary::IsRecordingName(each));
            QCOMPARE(RecordingLibrary::KindOf(each), std::optional(kind));
        }
    }

    void foreignNamesAreNotRecordings()
    {
        // Rejected in turn: no date-and-time prefix, the wrong extension, a path part before the
        // name, and a level letter past J.
        for (const char* name : {"my best game.ozr", "2025-03-01 14-05-09 level C score 1234.txt",
                                 "../2025-03-01 14-05-09 level C score 1.ozr", "2025-03-01 14-05-09 level K score 1.ozr"})
            QVERIFY2(!RecordingLibrary::IsRecordingName(QString::fromUtf8(name)), name);
    }

    // Two games in the same second, the second while the first is still being written.
    void freeNames()
    {
        QTemporaryDir dir;
        const RecordingLibrary library(dir.path());
        const QString name = QStringLiteral("2025-03-01 14-05-09 level A score 5.ozr");
        // With no file of that name, the name comes back as it is.
        QCOMPARE(library.FreeName(name), name);
        Write(library, name);
        QCOMPARE(library.FreeName(name), QStringLiteral("2025-03-01 14-05-09 level A score 5 (2).ozr"));
        // The second argument lists names that are still being written. They count as taken even
        // though no file exists yet, so the next free number is 3.
        QCOMPARE(library.FreeName(name, {QStringLiteral("2025-03-01 14-05-09 level A score 5 (2).ozr")}),
                 QStringLiteral("2025-03-01 14-05-09 level A score 5 (3).ozr"));
    }

    // The 50 newest stay, and older ones an entry keeps; what is not ours stays too.
    void oldestGoFirstExceptKeptOnes()
    {
        QTemporaryDir dir;
        const RecordingLibrary library(dir.path() + QStringLiteral("/replays"));
        const QDateTime first(QDate(2024, 12, 31), QTime(23, 0, 0));
        QStringList names;
        // Sixty recordings 61 seconds apart, oldest first, with level 1 and score i.
        for (int i = 0; i < 60; ++i) names << Write(library, RecordingLibrary::FileName(first.addSecs(i * 61), 1, i));
        Write(library, QStringLiteral("my best game.ozr"));
        // names[57] is among the newest anyway, so only names[3] adds a file that would otherwise
        // go.
        const QSet<QString> kept{names[3], names[57]};

        const RecordingLibrary::Stored stored =
            library.Store("ozzle-replay 1\nlevel 2\n", RecordingLibrary::FileName(first.addDays(1), 2, 7), kept);
        QVERIFY(stored.error.isEmpty());
        QVERIFY(QFile::exists(stored.path));

        // Sixty old files plus one new make 61. The 50 newest are names[11..59] and the stored
        // one, so names[0..10] are pruned except the kept names[3].
        QStringList expected = names.mid(11);  // 49 of the old ones are among the 50 newest
        expected.prepend(names[3]);
        expected << QFileInfo(stored.path).fileName();
        // Recordings() lists oldest first, which is why the kept old one is prepended and the new
        // one appended. "my best game.ozr" is not listed.
        QCOMPARE(library.Recordings(), expected);
        QVERIFY(QFile::exists(library.PathOf(QStringLiteral("my best game.ozr"))));
        QCOMPARE(library.Newest(), stored.path);
    }

    // A write killed part-way leaves its temporary file under a name no later
    // write repeats: pruning clears away the old ones of our own naming only,
    // and never one another copy of the game may be writing now.
    void staleTemporariesGoWhenPruning()
    {
        QTemporaryDir dir;
        const RecordingLibrary library(dir.path());
        // Removed here: a dot, a recording's name, a six-character suffix and ".tmp", last changed
        // an hour ago. Kept: one changed just now, one over a name not of our naming, one with a
        // three-character suffix, and one without the leading dot.
        const QString ours = QStringLiteral(".2025-03-01 14-05-09 level C score 1234.ozr.Ab3dE9.tmp");
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        const struct {
            QString name;
            QDateTime modified;
            bool stays;
        } files[] = {
            {ours, anHourAgo, false},
            {QStringLiteral(".2025-03-01 14-05-09 all levels score 7 (2).ozr.x1Y2z3.tmp"), anHourAgo, false},
            {QStringLiteral(".2025-03-01 14-05-09 my.pbl level B score 0 (test).ozr.q1W2e3.tmp"), anHourAgo, false},
            {QStringLiteral(".2025-03-01 14-05-10 level C score 1234.ozr.Ab3dE9.tmp"), QDateTime::currentDateTime(), true},
            {QStringLiteral(".my notes.txt.Ab3dE9.tmp"), anHourAgo, true},
            {QStringLiteral(".2025-03-01 14-05-09 level C score 1234.ozr.Ab3.tmp"), anHourAgo, true},
            {ours.mid(1), anHourAgo, true},
        };
        for (const auto& file : files) {
            QFile made(library.PathOf(Write(library, file.name)));
            // setFileTime works on an open file, so each file is reopened for appending, without
            // truncating it, to set its modification time.
            QVERIFY(made.open(QIODevice::Append));
            QVERIFY(made.setFileTime(file.modified, QFileDevice::FileModificationTime));
        }
        // Called with an empty kept set, so only the age and the name decide what goes.
        library.Prune({});
        for (const auto& file : files) QVERIFY2(QFile::exists(library.PathOf(file.name)) == file.stays, qPrintable(file.name));
    }

    // The editor's test games and the practices count apart: trying or
    // practising a level never pushes out a game, and only the 20 newest tests
    // and the 20 newest practices stay.
    void testGamesAndPracticesAreKeptApart()
    {
        QTemporaryDir dir;
        const RecordingLibrary library(dir.path());
        const QDateTime first(QDate(2024, 12, 31), QTime(23, 0, 0));
        QStringList games, tests, practices;
        // Each run of four i values gives two games, a test and a practice. That is 50 games, 25
        // tests and 25 practices.
        for (int i = 0; i < 100; ++i) {  // two games, a test, a practice
            const RecordingKind kind = i % 4 == 2 ? RecordingKind::Test
                                       : i % 4 == 3 ? RecordingKind::Practice
                                                    : RecordingKind::Game;
            const QString name = Write(library, RecordingLibrary::FileName(first.addSecs(i * 61), 1, i, "mine", kind));
            (kind == RecordingKind::Test ? tests : kind == RecordingKind::Practice ? practices : games) << name;
        }
        // The 50 games fill the game quota exactly, so nothing of that kind is pruned until one
        // more game arrives.
        QCOMPARE(games.size(), kKeptRecordings);
        QCOMPARE(tests.size(), 25);

        const QString test = RecordingLibrary::FileName(first.addDays(1), 1, 0, "mine", RecordingKind::Test);
        QVERIFY(library.Store("ozzle-replay 1\nlevel 1\n", test, {}).error.isEmpty());
        // Storing a test leaves 26 tests, and the 6 oldest go. The same Store also trims the 25
        // practices to their 20 newest, although no practice was stored.
        QStringList expected = games + tests.mid(6) + QStringList{test} + practices.mid(5);
        const auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };
        // Sorted on both sides, because only the set of survivors is checked and not the order
        // across kinds.
        QCOMPARE(sorted(library.Recordings()), sorted(expected));

        const QString game = RecordingLibrary::FileName(first.addDays(2), 1, 0, "mine");
        QVERIFY(library.Store("ozzle-replay 1\nlevel 1\n", game, {}).error.isEmpty());
        // The 51st game pushes out only the oldest game. Tests and practices are untouched.
        expected.removeAll(games[0]);
        expected << game;
        QCOMPARE(sorted(library.Recordings()), sorted(expected));

        const QString practice = RecordingLibrary::FileName(first.addDays(3), 1, 0, "mine", RecordingKind::Practice);
        QVERIFY(library.Store("ozzle-replay 1\nlevel 1\n", practice, {}).error.isEmpty());
        // The practices left are practices[5..24], so a 21st practice removes practices[5].
        expected.removeAll(practices[5]);
        expected << practice;
        QCOMPARE(sorted(library.Recordings()), sorted(expected));
    }

    void storeIntoAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("replays")));
        // The folder path is taken by a file, so the library cannot make the folder.
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        const RecordingLibrary library(blocker.fileName());
        const RecordingLibrary::Stored stored = library.Store("x", QStringLiteral("a.ozr"), {});
        // Failure is reported through the returned value: no path and an error text, not an
        // exception.
        QVERIFY(stored.path.isEmpty());
        QVERIFY(!stored.error.isEmpty());
    }

    void insertedPlace_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        QTest::newRow("first") << 5000 << 0;
        QTest::newRow("second") << 950 << 1;
        // Places count from 0. A score equal to an existing entry goes below it.
        QTest::newRow("below an equal one") << 900 << 2;
        QTest::newRow("tenth") << 150 << 9;
    }
    void insertedPlace()
    {
        QFETCH(int, score);
        QFETCH(int, place);
        const HighScoreTable before = HighScoreTable::Default();
        HighScoreTable after = before;
        after.InsertHighScore("New", score);
        QCOMPARE(InsertedPlace(before, after), std::optional<int>(place));
    }

    void noPlaceWithoutAnInsertion()
    {
        const HighScoreTable defaults = HighScoreTable::Default();
        QCOMPARE(InsertedPlace(defaults, defaults), std::nullopt);
        HighScoreTable played = defaults;
        for (HighScoreEntry& entry : played.Entries) entry.HiScore += 5;
        // A table whose entries have no new name or score relative to before gives no place. Going
        // from a raised table back to the defaults, as when the table is cleared, is such a case.
        QCOMPARE(InsertedPlace(played, defaults), std::nullopt);  // cleared
    }

    // A new score pushes the recordings below it down; the tenth's drops out.
    void recordingsMoveWithTheirEntries()
    {
        HighScoreTable before = HighScoreTable::Default();
        HighScoreRecordings replays;
        for (int i = 0; i < kHighScoreCount; ++i) {
            HighScoreTable after = before;
            // Each score is 1 below the last, so each new entry lands under the ones before it.
            after.InsertHighScore("N", 2000 - i);  // each new one below the last
            replays.ScoreEntered(before, after, QStringLiteral("g%1").arg(i));
            before = after;
        }
        HighScoreTable after = before;
        after.InsertHighScore("Top", 5000);
        // The 5000 entry takes place 0. Every file moves down one place, and the one at place 9
        // (g9) falls off the table.
        replays.ScoreEntered(before, after, QStringLiteral("top"));
        QCOMPARE(replays.FileOf(0), QStringLiteral("top"));
        QCOMPARE(replays.FileOf(1), QStringLiteral("g0"));
        QCOMPARE(replays.FileOf(9), QStringLiteral("g8"));
        QVERIFY(!replays.Kept().contains(QStringLiteral("g9")));
        // Forgetting a file empties its entry: g4 sat at place 5 after the shift.
        replays.Forget(QStringLiteral("g4"));
        QVERIFY(replays.FileOf(5).isEmpty());
    }

    // The Level button's menu arrow and the tick's label stand apart.
    void levelButtonAndTickLabelDoNotTouch()
    {
        ReplayBar bar;
        bar.Load(5000, {{0, 1}, {2500, 2}}, std::nullopt);
        bar.Show(1234, true, true);
        bar.resize(800, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QRect button = bar.levelButton().geometry();
        const QRect label = bar.tickLabel().geometry();
        // Both rects are in the bar's own coordinates. More than 4 pixels must lie between the
        // button's right edge and the label's left edge at a width of 800.
        QVERIFY2(label.left() - button.right() > 4, qPrintable(QStringLiteral("button ends at %1, label starts at %2")
                                                                  .arg(button.right())
                                                                  .arg(label.left())));
    }

    void groupedNumbers()
    {
        QCOMPARE(GroupedNumber(0), QStringLiteral("0"));
        QCOMPARE(GroupedNumber(999), QStringLiteral("999"));
        // Thousands are grouped with commas, counting from the right.
        QCOMPARE(GroupedNumber(1234), QStringLiteral("1,234"));
        QCOMPARE(GroupedNumber(1234567), QStringLiteral("1,234,567"));
    }
};

}  // namespace ozzle

// Returns QTest::qExec's result, the number of failures, which replays_test.cpp's main adds to its
// own.
int RunRecordingLibraryTests(int argc, char** argv)
{
    ozzle::RecordingLibraryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recording_library_test.moc"
