// The file the program is started with, as a file manager hands it over: a
// level file opens as the set, a replay is watched, on the set it was made
// on when that set is beside it, among the player's own or among the game's.
#include "app_test_support.h"

#include "app/launch/launch_file.h"
#include "app/main_window.h"
#include "app/replays/replay_desk.h"
#include "app/replays/replay_watch.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"
#include "replay/replay_writer.h"
#include "solutions/solutions_file.h"
#include "widgets/data_files.h"
#include "world/level_file.h"
#include "world/level_store.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace ozzle {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

LevelSet DefaultLevels()
{
    LevelStore store;
    store.LoadLevels(OZZLE_DEFAULT_PBL);
    return store.Levels;
}

// The default set with level B moved to the front: its level A plays
// differently, so a replay made on one set goes astray on the other.
LevelSet BFirst()
{
    LevelSet set = DefaultLevels();
    std::swap(set.Level(1), set.Level(2));
    return set;
}

void SaveSet(const LevelSet& set, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    LevelStore store;
    store.Levels = set;
    QVERIFY(store.SaveLevels(path.toStdString()).succeeded);
}

// Level B's solution played from the start of `set` (where B is level
// `level`), with the checkpoints and the fingerprint of `set`.
QByteArray RecordingOn(const LevelSet& set, int level)
{
    const SolutionsFileRead read = ReadSolutionsFile(SolutionsPathFor(OZZLE_DEFAULT_PBL));
    ParsedReplay parsed = ParseReplay(read.parsed.solutions.Level(2)->replay);
    parsed.script->level = level;
    parsed.script->levelFileSha256 = LevelSetSha256(set);
    return QByteArray::fromStdString(WriteReplay(WithCheckpoints(set, *parsed.script)));
}

}  // namespace

class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void kindOfFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("recording");
        QTest::newRow("a replay") << "game.ozr" << QByteArray("ozzle-replay 1\nlevel 1\n") << true;
        QTest::newRow("a replay, named in capitals") << "GAME.OZR" << QByteArray("ozzle-replay 1\n") << true;
        QTest::newRow("a damaged replay") << "game.ozr" << QByteArray("garbage") << true;
        QTest::newRow("a replay without its ending") << "game" << QByteArray("ozzle-replay 1\nlevel 1\n") << true;
        QTest::newRow("a level file") << "garden.pbl" << QByteArray("ILT") << false;
        QTest::newRow("a level file without its ending") << "garden" << QByteArray("ILT") << false;
        QTest::newRow("missing") << "" << QByteArray() << false;
    }
    void kindOfFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(bool, recording);
        QTemporaryDir folder;
        const QString path = folder.filePath(name.isEmpty() ? QStringLiteral("nothing") : name);
        if (!name.isEmpty()) WriteFile(path, contents);
        QCOMPARE(KindOf(path) == LaunchFileKind::Recording, recording);
    }

    // As Levels, Open makes it, without a question: the caption names it.
    void levelFileOpensAsTheSet()
    {
        StartFolder start;
        QTemporaryDir elsewhere;
        SaveSet(BFirst(), elsewhere.filePath(QStringLiteral("swapped.pbl")));
        QVERIFY(QDir::setCurrent(elsewhere.path()));  // a terminal's relative name
        WindowUnderTest test(start);
        OpenAtStart(*test.window, QStringLiteral("swapped.pbl"));
        QCOMPARE(test.script->shown.size(), std::size_t{0});
        QCOMPARE(test.window->windowTitle(), QStringLiteral("Ozzle's Garden - swapped"));
        QCOMPARE(QString::fromStdString(test.window->Parts().levelStore.CurrentFileName),
                 QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("swapped.pbl")));
        QVERIFY(test.window->Parts().levelStore.Levels == BFirst());
        QCOMPARE(test.window->mode(), WindowMode::Title);
    }

    // A replay is watched at once; the set it names is opened first when the
    // game finds it, and then it plays as it was recorded.
    void replayIsWatchedOnItsSet_data()
    {
        QTest::addColumn<QString>("setIn");  // where the replay's set is: "default", "beside", "own", "nowhere"
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("diverges");
        QTest::newRow("the default set") << "default" << "Untitled" << false;
        QTest::newRow("a set beside the replay") << "beside" << "swapped" << false;
        QTest::newRow("a set among the player's own") << "own" << "swapped" << false;
        QTest::newRow("a set the game cannot find") << "nowhere" << "Untitled" << true;
    }
    void replayIsWatchedOnItsSet()
    {
        QFETCH(QString, setIn);
        QFETCH(QString, caption);
        QFETCH(bool, diverges);
        StartFolder start;
        QTemporaryDir elsewhere;
        const QString replay = elsewhere.filePath(QStringLiteral("replays/game.ozr"));
        if (setIn == "default") {
            WriteFile(replay, RecordingOn(DefaultLevels(), 2));
        } else {
            WriteFile(replay, RecordingOn(BFirst(), 1));
            if (setIn == "beside") SaveSet(BFirst(), elsewhere.filePath(QStringLiteral("replays/swapped.pbl")));
            if (setIn == "own") SaveSet(BFirst(), PlayerLevelFolder() + QStringLiteral("swapped.pbl"));
            if (setIn == "nowhere") SaveSet(BFirst(), elsewhere.filePath(QStringLiteral("swapped.pbl")));
        }
        WindowUnderTest test(start);
        OpenAtStart(*test.window, replay);
        QVERIFY(test.window->Parts().replays->Watching());
        QCOMPARE(test.window->mode(), WindowMode::Game);
        QCOMPARE(test.window->windowTitle(), QStringLiteral("Ozzle's Garden - ") + caption);
        QCOMPARE(test.window->Parts().replays->watch()->player().Diverged().has_value(), diverges);
        QVERIFY(test.window->Parts().replays->watch()->TotalTicks() > 100);
    }

    // What cannot be read is reported as the commands report it, and the
    // game starts as it would without a file.
    void unreadableFileIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");  // empty: no file
        QTest::addColumn<QString>("box");
        QTest::newRow("a missing level file") << "gone.pbl" << QByteArray() << "Warning";
        QTest::newRow("a missing replay") << "gone.ozr" << QByteArray() << "Error";
        QTest::newRow("a damaged replay") << "bad.ozr" << QByteArray("ozzle-replay 1\nlevel 99\n") << "Error";
    }
    void unreadableFileIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, box);
        StartFolder start;
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(name);
        if (!contents.isEmpty()) WriteFile(path, contents);
        WindowUnderTest test(start);
        const LevelSet before = test.window->Parts().levelStore.Levels;
        OpenAtStart(*test.window, path);
        QCOMPARE(test.script->shown.size(), std::size_t{1});
        QCOMPARE(test.script->shown.front().box, box);
        QVERIFY2(test.script->shown.front().text.contains(path), qPrintable(test.script->shown.front().text));
        QVERIFY(!test.window->Parts().replays->Watching());
        QCOMPARE(test.window->mode(), WindowMode::Title);
        QVERIFY(test.window->Parts().levelStore.Levels == before);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::LaunchTest)
#include "launch_test.moc"
