// Replays in the window: every game recorded and kept, the recording played
// by ozzle-replay to the same end, watching with seeking, taking over, and
// the files that cannot be watched or written.
#include "app_test_support.h"
#include "editor_fixture.h"

#include "app/screen/game_canvas.h"
#include "app/replays/high_score_replays.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "app/screen/screen.h"
#include "app/replays/replay_desk.h"
#include "app/dialogs/password_dialog.h"
#include "app/replays/recording_writer.h"
#include "app/replays/replay_bar.h"
#include "app/replays/replay_library.h"
#include "app/replays/replay_watch.h"
#include "app/settings/settings_store.h"
#include "replay/replay_recorder.h"
#include "replay/replay_runner.h"
#include "replay/replay_writer.h"
#include "replay/trace.h"
#include "view/high_score_dialog.h"
#include "world/level_file.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <map>

namespace ozzle {
namespace {

QString HashText(std::uint64_t hash)
{
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

std::string ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// The window with its timer stopped: the test gives every tick.
struct Driven {
    Driven()
    {
        window.Parts().timer.stop();
        QObject::connect(&window, &MainWindow::tickGiven, [this](const TickInput& input) {
            ++ticks;
            states[ticks] = window.Parts().game.Snapshot();
            keys[ticks] = input.keys;
        });
    }

    // `count` ticks with `key` held (0: none).
    void Hold(int key, int count)
    {
        if (key != 0) window.Parts().keys.Press(key, false);
        for (int i = 0; i < count; ++i) window.Tick();
        if (key != 0) window.Parts().keys.Release(key, false);
    }

    // Every death a suicide, until the game is over and the name given `delay` ticks after the dialog showed.
    void PlayToTheEnd(const QString& name, int delay)
    {
        int dialogTicks = 0;
        for (int tick = 0; tick < 5000 && window.mode() == WindowMode::Game; ++tick) {
            if (tick % 90 == 0 && !window.Parts().game.vars().Dying) window.Suicide();
            if (window.Parts().dialogs->highScore().isVisible() && ++dialogTicks > delay) {
                window.Parts().dialogs->highScore().nameField()->setText(name);
                window.Parts().dialogs->highScore().accept();
            }
            Hold(tick % 3 == 0 ? Qt::Key_Left : Qt::Key_Up, 1);
        }
    }

    // The recordings written once the game's end has been handled.
    QStringList Written()
    {
        QCoreApplication::processEvents();
        window.Parts().replays->recordings().WaitForDone();
        return window.Parts().replays->recordings().library().Recordings();
    }

    // A game of keys held for so many ticks, then Exit Game: the path of its
    // recording, the only one written (empty if not).
    QString RecordGame(std::initializer_list<std::pair<int, int>> holds)
    {
        const QStringList before = Written();
        window.NewGame();
        for (const auto& [key, count] : holds) Hold(key, count);
        window.ExitGame();
        QStringList now = Written();
        for (const QString& name : before) now.removeAll(name);
        return now.size() == 1 ? window.Parts().replays->recordings().library().PathOf(now[0]) : QString();
    }

    // Every game that scores a point earns a place (a stored table may even
    // hold negative scores).
    void LowTable(std::int32_t score = 0)
    {
        HighScoreTable table;
        for (HighScoreEntry& entry : table.Entries) entry.HiScore = score;
        window.Parts().game.highScores() = table;
    }

    StartFolder folder;
    WindowUnderTest test{folder};
    MainWindow& window = *test.window;
    std::uint64_t ticks = 0;
    std::map<std::uint64_t, GameSnapshot> states;  // the window's game after each tick
    std::map<std::uint64_t, HeldKeys> keys;         // the keys it was given
};

std::vector<HeldKeys> KeysOf(const ReplayScript& script)
{
    std::vector<HeldKeys> keys;
    for (const TickRun& run : script.runs) keys.insert(keys.end(), run.count, run.keys);
    return keys;
}

// ozzle-replay's result line and the last trace line's grid hash for a file.
struct ToolRun {
    int exitCode = -1;
    QString result;
    QString lastGrid;
    QByteArray errors;
};

ToolRun RunTool(const QString& levelFile, const QString& replayFile)
{
    QProcess tool;
    tool.start(QStringLiteral(OZZLE_REPLAY_TOOL), {levelFile, replayFile, QStringLiteral("--trace")});
    tool.waitForFinished(60000);
    ToolRun run{tool.exitCode(), {}, {}, tool.readAllStandardError()};
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("result:"))) run.result = line;
        if (const qsizetype at = line.indexOf(QStringLiteral(" grid=")); at >= 0) run.lastGrid = line.mid(at + 6, 16);
    }
    return run;
}

bool SameButTable(GameSnapshot a, const GameSnapshot& b)
{
    a.highScores = b.highScores;
    return a == b;
}

}  // namespace

class ReplaysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    // A game played through the window, with a pause, suicides and the name
    // typed a few ticks late: ozzle-replay plays its recording to the same end.
    void recordingPlaysToTheSameEnd_data()
    {
        QTest::addColumn<int>("tableScore");
        QTest::newRow("table of zeros") << 0;
        QTest::newRow("table of negative scores") << -1;
    }
    void recordingPlaysToTheSameEnd()
    {
        QFETCH(int, tableScore);
        Driven driven;
        MainWindow& window = driven.window;
        driven.LowTable(tableScore);
        window.NewGame();
        driven.Hold(Qt::Key_Right, 30);
        window.TogglePause();
        window.TogglePause();
        driven.Hold(Qt::Key_Down, 20);
        driven.PlayToTheEnd(QStringLiteral("Tess"), 7);
        QCOMPARE(window.mode(), WindowMode::Title);

        const QStringList written = driven.Written();
        QCOMPARE(written.size(), 1);
        const GameVariables& end = window.Parts().game.vars();
        QVERIFY2(written[0].endsWith(QStringLiteral(" level A score %1.ozr").arg(end.Score)), qPrintable(written[0]));
        QCOMPARE(window.Parts().replays->highScoreReplays().FileOf(0), written[0]);  // the new first entry keeps its game
        QCOMPARE(window.Parts().game.highScores().Entries[0].HiName, std::string("Tess"));

        const QString path = window.Parts().replays->recordings().library().PathOf(written[0]);
        const ToolRun run = RunTool(driven.folder.file(QStringLiteral("default.pbl")), path);
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        QCOMPARE(run.result, QString::fromStdString(ResultLine(window.Parts().game, driven.ticks)));
        QCOMPARE(run.lastGrid, HashText(GridHash(window.Parts().game.grid())));
    }

    // Exit Game in the middle: the recording ends there and says so.
    void gameLeftInTheMiddle()
    {
        Driven driven;
        const QString path = driven.RecordGame({{Qt::Key_Down, 45}});
        QVERIFY(!path.isEmpty());
        const ParsedReplay parsed = ReadReplayFile(path.toStdString());
        QVERIFY(parsed.script);
        QVERIFY(parsed.script->exited);
        QCOMPARE(TickCount(*parsed.script), std::uint64_t(45));
        const ToolRun run = RunTool(driven.folder.file(QStringLiteral("default.pbl")), path);
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        QCOMPARE(run.lastGrid, HashText(GridHash(driven.window.Parts().game.grid())));
    }

    // A Test Level game is recorded on the set in memory, edits and all, and
    // ends where the window left it.
    void testLevelGameIsRecorded()
    {
        LevelSet set = BlankLevelSet();
        LevelMap& map = set.Level(2).Map;
        map.set(5, 5, tcHeroStart);
        map.set(6, 5, tcDoorOpen);  // one step right ends the level
        map.set(5, 6, tcSoil);
        set.Level(2).Time = 300;
        EditorUnderTest ed(set);
        ed.window().Parts().menus->action(Item::EditLevelB).trigger();
        ed.window().Parts().menus->action(Item::TestLevel).trigger();
        ed.window().Parts().keys.Press(Qt::Key_Right, false);
        for (int tick = 0; tick < 1000 && ed.window().mode() == WindowMode::Game; ++tick) ed.window().Tick();
        QCOMPARE(ed.window().mode(), WindowMode::Edit);

        QCoreApplication::processEvents();
        ed.window().Parts().replays->recordings().WaitForDone();
        const ReplayLibrary& library = ed.window().Parts().replays->recordings().library();
        QCOMPARE(library.Recordings().size(), 1);
        const ParsedReplay parsed = ReadReplayFile(library.Newest().toStdString());
        QVERIFY(parsed.script);
        QCOMPARE(parsed.script->level, 2);
        QCOMPARE(parsed.script->levelFileSha256, std::optional(LevelSetSha256(ed.store().Levels)));
        QVERIFY(parsed.script->exited);
        std::string last;
        const ReplayOutcome outcome = RunReplay(ed.store().Levels, *parsed.script, [&last](const std::string& line) { last = line; });
        QVERIFY(!outcome.divergence);
        QVERIFY2(last.ends_with("grid=" + HashText(GridHash(ed.window().Parts().game.grid())).toStdString()), last.c_str());
    }

    // A game started and left before its first tick leaves nothing to watch.
    void gameWithoutTicksIsNotKept()
    {
        Driven driven;
        driven.window.NewGame();
        driven.window.ExitGame();
        QVERIFY(driven.Written().isEmpty());
    }

    // 60 old recordings, one of them kept by the table: after a game the
    // folder holds the 50 newest and the kept one.
    void fiftyNewestAndTheTablesAreKept()
    {
        const QDateTime first(QDate(2020, 1, 1), QTime(8, 0, 0));
        QStringList old;
        QString folder;
        {
            Driven probe;  // where this run keeps its recordings
            folder = probe.window.Parts().replays->recordings().library().folder();
        }
        const ReplayLibrary library(folder);
        QDir().mkpath(folder);
        for (int i = 0; i < 60; ++i) {
            old << ReplayLibrary::FileName(first.addSecs(i * 3600), 1, i);
            QFile file(library.PathOf(old.back()));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SettingsStore().WriteText(QStringLiteral("HiScore0"), QStringLiteral("5000"));
        SettingsStore().WriteText(QStringLiteral("HiReplay0"), old[2]);

        Driven driven;
        QCOMPARE(driven.window.Parts().replays->highScoreReplays().FileOf(0), old[2]);
        QVERIFY(!driven.RecordGame({{0, 10}}).isEmpty());
        const QStringList kept = driven.Written();
        QCOMPARE(kept.size(), 51);
        QCOMPARE(kept[0], old[2]);
        QCOMPARE(kept[1], old[11]);
        QCOMPARE(kept[49], old[59]);
        QVERIFY(!QFile::exists(library.PathOf(old[3])));

        // The link between the entry and its file survives the close.
        driven.window.close();
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiReplay0")), old[2]);
    }

    // The replays folder cannot be made: each game goes on, the loss is told
    // once after the game, and not again for the same trouble.
    void unwritableFolderWarnsOnce()
    {
        Driven driven;
        MainWindow& window = driven.window;
        const QString folder = window.Parts().replays->recordings().library().folder();
        QDir().mkpath(QFileInfo(folder).path());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();

        for (int game = 0; game < 2; ++game) {
            window.NewGame();
            driven.Hold(Qt::Key_Right, 20);
            QCOMPARE(window.mode(), WindowMode::Game);
            window.ExitGame();
            QVERIFY(driven.Written().isEmpty());
            QCoreApplication::processEvents();
        }
        QCOMPARE(driven.test.script->shown.size(), std::size_t(1));
        QCOMPARE(driven.test.script->shown[0].box, QStringLiteral("Warning"));
        QVERIFY(driven.test.script->shown[0].text.startsWith(QStringLiteral("The recording of this game could not be kept:\n\n") + folder));
        // Still watchable from memory.
        window.Parts().replays->WatchLastGame();
        QVERIFY(window.Parts().replays->Watching());
    }

    // Watching: seeking anywhere, backwards too, gives the state the game had
    // at that tick when it was played; so does playing on. The player's keys
    // move nothing, and leaving gives the window its own game back.
    void watchingShowsThePlayedStates()
    {
        Driven driven;
        MainWindow& window = driven.window;
        window.NewGame();
        driven.Hold(Qt::Key_Right, 40);
        driven.Hold(Qt::Key_Down, 300);
        window.Suicide();
        driven.Hold(Qt::Key_Left, 400);
        window.ExitGame();
        QCOMPARE(driven.Written().size(), 1);
        const auto played = driven.states;
        const HighScoreTable table = window.Parts().game.highScores();
        const GameSnapshot before = window.Parts().game.Snapshot();

        window.Parts().replays->WatchLastGame();
        QVERIFY(window.Parts().replays->Watching());
        QCOMPARE(window.mode(), WindowMode::Game);
        ReplayWatch& watch = *window.Parts().replays->watch();
        QCOMPARE(watch.TotalTicks(), std::uint64_t(740));
        QVERIFY(!watch.player().Diverged());
        for (std::uint64_t tick : {700u, 1u, 257u, 256u, 600u, 3u, 739u}) {
            watch.Seek(tick);
            QVERIFY2(SameButTable(window.Parts().game.Snapshot(), played.at(tick)), qPrintable(QString::number(tick)));
            QCOMPARE(window.Parts().game.highScores(), table);
        }
        // Playing from 300 at 2×, with the player's arrow held: two ticks a timer tick.
        watch.Seek(300);
        watch.SetSpeed(8);
        watch.SetPlaying(true);
        window.Parts().keys.Press(Qt::Key_Up, false);
        for (int i = 0; i < 10; ++i) window.Tick();
        window.Parts().keys.Release(Qt::Key_Up, false);
        QCOMPARE(watch.CurrentTick(), std::uint64_t(320));
        QVERIFY(SameButTable(window.Parts().game.Snapshot(), played.at(320)));
        QVERIFY(window.Parts().replays->bar().TickText().contains(QStringLiteral("Tick 320 of 740")));

        // ¼×: a tick every fourth timer tick; the bar's step when paused.
        watch.SetSpeed(1);
        for (int i = 0; i < 8; ++i) window.Tick();
        QCOMPARE(watch.CurrentTick(), std::uint64_t(322));
        window.TogglePause();  // the Pause command pauses the replay
        QVERIFY(!watch.Playing());
        window.Parts().replays->bar().stepButton().click();
        QCOMPARE(watch.CurrentTick(), std::uint64_t(323));
        window.Parts().replays->bar().timeline().setValue(100);  // the timeline seeks
        QCOMPARE(watch.CurrentTick(), std::uint64_t(100));
        QVERIFY(SameButTable(window.Parts().game.Snapshot(), played.at(100)));

        window.ExitGame();
        QVERIFY(!window.Parts().replays->Watching());
        QCOMPARE(window.mode(), WindowMode::Title);
        QVERIFY(window.Parts().game.Snapshot() == before);
        QCOMPARE(driven.Written().size(), 1);  // watching records nothing
    }

    // Take Over at tick 200: the new recording is the old one's first 200
    // ticks and what the player did next, and it plays to the window's end.
    void takeOver()
    {
        Driven driven;
        MainWindow& window = driven.window;
        const QString first = driven.RecordGame({{Qt::Key_Right, 150}, {Qt::Key_Down, 150}});
        const ParsedReplay old = ReadReplayFile(first.toStdString());
        QVERIFY(old.script);

        window.Parts().replays->WatchLastGame();
        window.Parts().replays->watch()->Seek(200);
        QVERIFY(window.Parts().menus->action(Item::TakeOver).isVisible());
        window.Parts().replays->bar().takeOverButton().click();
        QVERIFY(!window.Parts().replays->Watching());
        QCOMPARE(window.mode(), WindowMode::Game);
        QVERIFY(SameButTable(window.Parts().game.Snapshot(), driven.states.at(200)));
        driven.ticks = 200;
        driven.Hold(Qt::Key_Left, 60);
        window.ExitGame();
        QStringList written = driven.Written();
        QCOMPARE(written.size(), 2);
        written.removeAll(QFileInfo(first).fileName());
        const QString path = window.Parts().replays->recordings().library().PathOf(written[0]);
        const ParsedReplay taken = ReadReplayFile(path.toStdString());
        QVERIFY(taken.script);
        QCOMPARE(TickCount(*taken.script), std::uint64_t(260));
        QCOMPARE(taken.script->rng, old.script->rng);
        // Tick by tick the old recording's input up to 200, then what the window gave.
        const std::vector<HeldKeys> keys = KeysOf(*taken.script);
        const std::vector<HeldKeys> oldKeys = KeysOf(*old.script);
        QVERIFY(std::equal(keys.begin(), keys.begin() + 200, oldKeys.begin()));
        for (std::uint64_t tick = 201; tick <= 260; ++tick) QCOMPARE(keys[tick - 1], driven.keys.at(tick));
        QVERIFY(keys.back().left);

        const ToolRun run = RunTool(driven.folder.file(QStringLiteral("default.pbl")), path);
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        QCOMPARE(run.lastGrid, HashText(GridHash(window.Parts().game.grid())));
    }

    // A replay watched is not the player's game: it reaches no level for the
    // Level Password list, and Suicide gives up nothing of it. Taken over, the
    // game is his: from then on it does both.
    void watchingIsNotPlaying()
    {
        Driven driven;
        MainWindow& window = driven.window;
        LevelSet& levels = window.Parts().levelStore.Levels;
        levels = BlankLevelSet();
        LevelMap& map = levels.Level(1).Map;  // one step right finishes level A
        map.set(5, 5, tcHeroStart);
        map.set(6, 5, tcDoorOpen);
        map.set(5, 6, tcSoil);
        levels.Level(1).Password = "ASH";
        levels.Level(2).Password = "BIRCH";

        // A game that reaches level B, recorded without the window.
        Game game(levels);
        game.StartGame(1);
        ReplayRecorder recorder(StartOf(game, LevelSetSha256(levels)));
        TickInput right;
        right.keys.right = true;
        for (int tick = 0; tick < 3000 && game.vars().LevelNo == 1; ++tick) {
            game.Tick(right);
            recorder.Tick(right, game);
        }
        QCOMPARE(int(game.vars().LevelNo), 2);
        for (int tick = 0; tick < 20; ++tick) {
            game.Tick({});
            recorder.Tick({}, game);
        }
        const QString path = driven.folder.file(QStringLiteral("to level B.ozr"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(recorder.Text()));
        file.close();

        const auto offered = [&] {
            window.Parts().menus->action(Item::LevelPassword).trigger();
            QStringList passwords;
            for (int i = 0; i < window.Parts().dialogs->password().choices()->count(); ++i)
                passwords << window.Parts().dialogs->password().choices()->itemText(i);
            window.Parts().dialogs->password().reject();
            return passwords;
        };

        driven.test.script->fileNames.push_back(path);
        window.Parts().replays->OpenReplay();
        QVERIFY(window.Parts().replays->Watching());
        QVERIFY(!window.Parts().menus->action(Item::Suicide).isEnabled());
        ReplayWatch& watch = *window.Parts().replays->watch();
        watch.SetSpeed(64);
        for (int i = 0; i < 1000 && watch.CurrentTick() < watch.TotalTicks(); ++i) window.Tick();
        QCOMPARE(watch.CurrentTick(), watch.TotalTicks());
        QCOMPARE(int(window.Parts().game.vars().LevelNo), 2);
        window.ExitGame();
        QCOMPARE(offered(), QStringList());

        driven.test.script->fileNames.push_back(path);
        window.Parts().replays->OpenReplay();
        window.Parts().replays->watch()->Seek(3);
        window.Parts().replays->bar().takeOverButton().click();
        QVERIFY(!window.Parts().replays->Watching());
        QVERIFY(window.Parts().menus->action(Item::Suicide).isEnabled());
        driven.Hold(Qt::Key_Right, 1);
        for (int tick = 0; tick < 3000 && window.Parts().game.vars().LevelNo == 1; ++tick) driven.Hold(Qt::Key_Right, 1);
        driven.Hold(0, 5);
        window.ExitGame();
        QCOMPARE(offered(), (QStringList{"ASH", "BIRCH"}));
    }

    // A recording's name says which level file it was played on, and marks
    // the editor's test games.
    void recordingNamesItsLevelFile_data()
    {
        QTest::addColumn<QString>("opened");  // a level file opened first; none: the default set
        QTest::addColumn<bool>("test");       // a Test Level game
        QTest::addColumn<QString>("named");   // what follows the date and time
        QTest::newRow("the default set") << "" << false << "default level A score 0.ozr";
        QTest::newRow("an opened file") << "orchard.pbl" << false << "orchard level A score 0.ozr";
        QTest::newRow("a test game") << "orchard.pbl" << true << "orchard level A score 0 (test).ozr";
    }
    void recordingNamesItsLevelFile()
    {
        QFETCH(QString, opened);
        QFETCH(bool, test);
        QFETCH(QString, named);
        Driven driven;
        MainWindow& window = driven.window;
        if (!opened.isEmpty()) {
            const QString path = driven.folder.file(opened);
            QVERIFY(QFile::copy(driven.folder.file(QStringLiteral("default.pbl")), path));
            driven.test.script->fileNames.push_back(path);
            window.Parts().menus->action(Item::TitleOpen).trigger();
            QCOMPARE(window.Parts().levelStore.CurrentFileName, path.toStdString());
        }
        if (test) {
            window.OpenEditor();
            window.Parts().menus->action(Item::TestLevel).trigger();
        } else {
            window.NewGame();
        }
        QCOMPARE(window.mode(), WindowMode::Game);
        driven.Hold(0, 10);
        window.ExitGame();
        const QStringList written = driven.Written();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0].mid(20), named);  // after "2025-03-01 14-05-09 "
    }

    // A checkpoint the game no longer reaches: the replay stops there, with
    // the tick named.
    void divergingRecordingStopsThere()
    {
        Driven driven;
        MainWindow& window = driven.window;
        const QString path = driven.RecordGame({{Qt::Key_Down, 1500}});
        QVERIFY(!path.isEmpty());
        // The checkpoint after tick 1,200 says another grid.
        ParsedReplay parsed = ParseReplay(ReadAll(path));
        QVERIFY(parsed.script);
        const auto checkpoint = std::find_if(parsed.script->checkpoints.begin(), parsed.script->checkpoints.end(),
                                             [](const Checkpoint& c) { return c.tick == 1200; });
        QVERIFY(checkpoint != parsed.script->checkpoints.end());
        checkpoint->gridHash ^= 1;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(WriteReplay(*parsed.script)));
        file.close();

        driven.test.script->fileNames.push_back(path);
        window.Parts().replays->OpenReplay();
        QVERIFY(window.Parts().replays->Watching());
        ReplayWatch& watch = *window.Parts().replays->watch();
        QCOMPARE(watch.StopTick(), std::uint64_t(1200));
        watch.Seek(1190);
        watch.SetSpeed(16);
        watch.SetPlaying(true);
        for (int i = 0; i < 5; ++i) window.Tick();
        QCOMPARE(watch.CurrentTick(), std::uint64_t(1200));
        QVERIFY(!watch.Playing());
        QCOMPARE(driven.test.script->shown.size(), std::size_t(1));
        QCOMPARE(driven.test.script->shown[0].text,
                 QStringLiteral("This recording no longer plays the same from tick 1,200: it was made with another "
                                "level file or another version of the game"));
        watch.Seek(1400);
        QCOMPARE(watch.CurrentTick(), std::uint64_t(1200));
    }

    // Files that cannot be watched: one message naming the file and the line,
    // and the window stays as it was.
    void unwatchableFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a replay") << QByteArray("hello\n") << "line 1: not a replay file";
        QTest::newRow("bad tick line") << QByteArray("ozzle-replay 1\nlevel 1\n5 R\n3 Q\n") << "line 4: keys must be";
        QTest::newRow("truncated checkpoint") << QByteArray("ozzle-replay 1\nlevel 1\n5 R\n= 01234") << "line 4: ";
        QTest::newRow("no level") << QByteArray("ozzle-replay 1\n5 R\n") << "no \"level\" line";
        QByteArray huge("ozzle-replay 1\nlevel 1\nnamed 0\n");
        for (int i = 0; i < 20; ++i) huge += "100000000 R\n";
        QTest::newRow("enormous") << huge << "it holds 2,000,000,000 ticks; a replay may hold at most 1,000,000";
    }
    void unwatchableFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        Driven driven;
        const QString path = driven.folder.file(QStringLiteral("bad.ozr"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const GameSnapshot before = driven.window.Parts().game.Snapshot();
        driven.test.script->fileNames.push_back(path);
        driven.window.Parts().replays->OpenReplay();
        QCOMPARE(driven.test.script->shown.size(), std::size_t(1));
        const Shown& shown = driven.test.script->shown[0];
        QCOMPARE(shown.box, QStringLiteral("Error"));
        const QString head = QStringLiteral("The replay file\n\n%1\n\ncannot be watched: ").arg(path);
        QVERIFY2(shown.text.startsWith(head + why), qPrintable(shown.text));
        QVERIFY(!driven.window.Parts().replays->Watching());
        QCOMPARE(driven.window.mode(), WindowMode::Title);
        QVERIFY(driven.window.Parts().game.Snapshot() == before);
    }

    // A replay of a million ticks (a game that waits for ever for a name)
    // takes seconds to play through: the window does it on a thread of its
    // own, stays disabled meanwhile and shows a progress box with Cancel,
    // then watches it; a cancelled one leaves the window as it was.
    void aLongReplayIsPreparedAwayFromTheWindow_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("watched") << false;
        QTest::newRow("cancelled") << true;
    }
    void aLongReplayIsPreparedAwayFromTheWindow()
    {
        QFETCH(bool, cancel);
        Driven driven;
        MainWindow& window = driven.window;
        const QString path = driven.folder.file(QStringLiteral("long.ozr"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lost lives end the game with a score of 0, which beats the tenth.
        file.write("ozzle-replay 1\nlevel 1\ntenth -5\nnamed 0\n1000000 -\n");
        file.close();
        const GameSnapshot before = window.Parts().game.Snapshot();
        driven.test.script->fileNames.push_back(path);
        window.Parts().replays->OpenReplay();
        QVERIFY(!window.Parts().replays->Watching());
        QVERIFY(!window.isEnabled());
        QProgressDialog* progress = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QProgressDialog*>(widget)) progress = found;
        QVERIFY(progress);
        if (cancel) {
            QPushButton* cancelButton = progress->findChild<QPushButton*>();
            QVERIFY(cancelButton);
            cancelButton->click();
            QVERIFY(!window.Parts().replays->Watching());
            QVERIFY(window.isEnabled());
            QCOMPARE(window.mode(), WindowMode::Title);
            QVERIFY(window.Parts().game.Snapshot() == before);
            const QPointer<QProgressDialog> box(progress);
            QTRY_VERIFY(!box || !box->isVisible());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.Parts().replays->Watching(), 120000);
        QVERIFY(window.isEnabled());
        QCOMPARE(window.Parts().replays->watch()->TotalTicks(), std::uint64_t(1000000));
        QVERIFY(driven.test.script->shown.empty());
        window.Parts().replays->watch()->Seek(999999);
        QCOMPARE(window.Parts().replays->watch()->CurrentTick(), std::uint64_t(999999));
        window.ExitGame();
    }

    // A high score's game, from the menu and by a double-click on its line.
    void watchingAHighScore()
    {
        Driven driven;
        MainWindow& window = driven.window;
        driven.LowTable();
        window.NewGame();
        driven.Hold(Qt::Key_Right, 30);  // an apple
        driven.PlayToTheEnd(QStringLiteral("Ann"), 1);
        QCOMPARE(driven.Written().size(), 1);
        QVERIFY(!window.Parts().replays->highScoreReplays().FileOf(0).isEmpty());

        window.Parts().replays->WatchHighScore(1);  // entry 2 has no game
        QVERIFY(!window.Parts().replays->Watching());
        QCOMPARE(driven.test.script->shown.back().text, QStringLiteral("No recording of this score is kept."));

        const QPoint onTheFirstLine(300, 180 + 16 + 8);
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(onTheFirstLine), QPointF(window.Parts().screen->canvas().mapToGlobal(onTheFirstLine)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window.Parts().screen->canvas(), &click);
        QVERIFY2(window.Parts().replays->Watching(), qPrintable(driven.test.script->shown.back().text));
        QCOMPARE(window.Parts().replays->watch()->TotalTicks(), driven.ticks);
        window.ExitGame();
    }

    // Save Replay As: the last game, or the replay watched, where the player says.
    void saveReplayAs()
    {
        Driven driven;
        MainWindow& window = driven.window;
        const QString path = driven.RecordGame({{Qt::Key_Right, 25}});
        QVERIFY(!path.isEmpty());
        const std::string recorded = ReadAll(path);
        const QString copy = driven.folder.file(QStringLiteral("copy.ozr"));
        driven.test.script->fileNames.push_back(copy);
        window.Parts().replays->SaveReplayAs();
        QCOMPARE(ReadAll(copy), recorded);

        window.Parts().replays->WatchLastGame();
        QVERIFY(window.Parts().menus->action(Item::SaveReplayAs).isVisible());
        const QString second = driven.folder.file(QStringLiteral("watched.ozr"));
        driven.test.script->fileNames.push_back(second);
        window.Parts().replays->SaveReplayAs();
        QCOMPARE(ReadAll(second), recorded);
        QVERIFY(driven.test.script->shown.empty());
    }
};

}  // namespace ozzle

int RunReplayLibraryTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ozzle::ReplaysTest replays;
    const int failures = QTest::qExec(&replays, argc, argv);
    return failures + RunReplayLibraryTests(argc, argv);
}

#include "replays_test.moc"
