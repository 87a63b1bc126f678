// The main window: start-up, modes and their menus, starting and leaving a
// game, pause, high scores kept between runs, and the close question.
#include "app_test_support.h"

#include "app/screen/game_canvas.h"
#include "app/replays/high_score_replays.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "audio/game_audio.h"
#include "app/window_dialogs.h"
#include "app/screen/screen.h"
#include "app/replays/replay_desk.h"
#include "app/settings/settings_store.h"
#include "app/screen/status_panel.h"
#include "game/high_scores.h"
#include "view/game_view.h"
#include "view/high_score_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace ozzle {

// Each private slot is a test that Qt Test runs in declaration order, with init before each one.
// The window is built by WindowUnderTest from a StartFolder, and test.script records every message
// box and supplies answers and file names.
class WindowTest : public QObject {
    Q_OBJECT

    static QStringList ShownMenus(MainWindow& window)
    {
        // Lists the titles of the menus now on the bar, in the order of this list rather than the
        // bar. In a game, "&Game" therefore comes from PlayingGame, while on the title it comes
        // from TitleGame.
        QStringList shown;
        for (MenuName name : {MenuName::TitleGame, MenuName::EditorFile, MenuName::EditorLevel, MenuName::EditorOptions,
                              MenuName::EditorTools, MenuName::PlayingGame, MenuName::TitleLevels, MenuName::Help})
            if (window.Parts().menus->IsShown(name)) shown << window.Parts().menus->menu(name).title();
        return shown;
    }

private slots:
    // Runs before each test and each data row, so settings written by one test never reach the
    // next.
    void init() { UseFreshSettings(); }

    void startsOnTheTitleScreen()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        QVERIFY(!window.StartUpFailed());
        QVERIFY(test.script->shown.empty());
        QCOMPARE(window.windowTitle(), QStringLiteral("Ozzle's Garden - Untitled"));
        QCOMPARE(window.mode(), WindowMode::Title);
        // The canvas has a fixed size of 638 by 414 on the title.
        QCOMPARE(window.Parts().screen->canvas().size(), QSize(638, 414));
        QCOMPARE(ShownMenus(window), (QStringList{"&Game", "&Levels", "&Help"}));
        QVERIFY(window.Parts().timer.isActive());
        // The default interval is 55, on a precise timer so that the ticks keep an even pace.
        QCOMPARE(window.Parts().timer.interval(), 55);
        QCOMPARE(window.Parts().timer.timerType(), Qt::PreciseTimer);
        QVERIFY(!window.Parts().menus->action(Item::Pause).isChecked());
        QVERIFY(window.Parts().menus->action(Item::Sound).isChecked());
        QVERIFY(!window.Parts().menus->action(Item::Music).isEnabled());
        QVERIFY(!window.Parts().menus->action(Item::Save).isEnabled());
        // The editor's level choice starts at A.
        QVERIFY(window.Parts().menus->action(Item::EditLevelA).isChecked());
        // Ctrl+S belongs to Suicide here, not to a Save command.
        QCOMPARE(window.Parts().menus->action(Item::Suicide).shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(window.Parts().screen->panel().scoreLabel().isHidden());
        QCOMPARE(window.Parts().game.highScores(), HighScoreTable::Default());
        QVERIFY(!window.Parts().levelStore.Modified);
        // The help file is looked for in the start folder.
        QCOMPARE(window.Parts().dialogs->HelpFile(), folder.file(QStringLiteral("Ozzle.html")));
    }

    void storedSettingsAreRead()
    {
        // Speed=0 is read as an interval of 10, the value the test expects. HiScore3=12ab is read
        // as 12, taking the leading digits.
        WriteSettingsFile("[1.0]\nSpeed=0\nHiName0=Ann\nHiScore0=2000\nHiScore3=12ab\n");
        StartFolder folder;
        WindowUnderTest test(folder);
        QCOMPARE(test.window->Parts().timer.interval(), 10);
        QCOMPARE(test.window->Parts().timer.interval(), 10);
        QCOMPARE(test.window->Parts().game.highScores().Entries[0], (HighScoreEntry{"Ann", 2000}));
        QCOMPARE(test.window->Parts().game.highScores().Entries[3].HiScore, 12);
    }

    // The program ends after the boxes, and nothing is written to the store.
    void defaultFileFailures_data()
    {
        // An empty array means no default.pbl is written at all.
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("missing") << QByteArray() << QStringList{"Error"};
        // A file that is not a level file first brings the loader's Warning, then the Error that
        // ends the program.
        QTest::newRow("not a level file") << QByteArray("not a level file") << QStringList{"Warning", "Error"};
    }
    void defaultFileFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, boxes);
        // A stored score is written first, so the test can see that the failed start leaves the
        // store as it was.
        WriteSettingsFile("[1.0]\nHiScore0=5\n");
        // With false, the folder holds no default.pbl of its own, so each row decides what is
        // there.
        StartFolder folder(false);
        if (!contents.isEmpty()) {
            QFile file(folder.file(QStringLiteral("default.pbl")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        {
            WindowUnderTest test(folder);
            QVERIFY(test.window->StartUpFailed());
            QStringList shownBoxes;
            for (const Shown& shown : test.script->shown) shownBoxes << shown.box;
            QCOMPARE(shownBoxes, boxes);
            const QString last = test.script->shown.back().text;
            // The last box names the default file's full path between blank lines and ends with
            // the termination notice.
            QVERIFY(last.startsWith(QStringLiteral("The Default Level File\n\n") + folder.file("default.pbl") + "\n\n"));
            QVERIFY(last.endsWith(QStringLiteral("\nApplication will now terminate.")));
        }
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiScore0")), QStringLiteral("5"));
    }

    // Started from elsewhere, the program finds its default file in its data folder.
    void defaultFileFromTheDataFolder()
    {
        // The default level file is copied beside the test program, into its own folder, while the
        // start folder holds none.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/default.pbl");
        QVERIFY(QFile::copy(QStringLiteral(OZZLE_DEFAULT_PBL), beside));
        StartFolder elsewhere(false);
        WindowUnderTest test(elsewhere);
        // Removing the copy right after construction works because the file was read while the
        // window was built.
        QFile::remove(beside);
        QVERIFY(!test.window->StartUpFailed());
        QVERIFY(test.script->shown.empty());
    }

    void menusFollowTheMode()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        QCOMPARE(window.mode(), WindowMode::Game);
        QCOMPARE(ShownMenus(window), (QStringList{"&Game", "&Help"}));
        // The "&Game" shown in a game is the PlayingGame menu, not the title's menu of the same
        // name.
        QVERIFY(window.Parts().menus->IsShown(MenuName::PlayingGame));
        QVERIFY(window.Parts().screen->panel().scoreLabel().isVisibleTo(&window));
        QCOMPARE(window.Parts().screen->panel().scoreLabel().text(), QStringLiteral("0"));
        // A new game starts with a score of 0 and 3 lives.
        QCOMPARE(window.Parts().screen->panel().livesLabel().text(), QStringLiteral("3"));

        window.Parts().menus->action(Item::ExitGame).trigger();
        QCOMPARE(window.mode(), WindowMode::Title);
        QCOMPARE(ShownMenus(window), (QStringList{"&Game", "&Levels", "&Help"}));
        QVERIFY(window.Parts().screen->panel().scoreLabel().isHidden());

        window.Parts().menus->action(Item::Editor).trigger();
        QCOMPARE(window.mode(), WindowMode::Edit);
        QCOMPARE(ShownMenus(window), (QStringList{"&File", "&Level", "&Options", "&Tools", "&Help"}));
        // The editor ignores the tick, so the mode stays Edit.
        window.Tick();  // a tick in the editor does nothing
        QCOMPARE(window.mode(), WindowMode::Edit);

        window.Parts().menus->action(Item::ExitEditor).trigger();
        QCOMPARE(window.mode(), WindowMode::Title);
        QCOMPARE(ShownMenus(window), (QStringList{"&Game", "&Levels", "&Help"}));
    }

    // "&Level" of the editor must not take the Alt+L of the title's "&Levels".
    void altLetterOpensTheMenuOnTheBar_data()
    {
        // Each row gives whether a game is running, the letter pressed with Alt and the menu that
        // must open.
        QTest::addColumn<bool>("game");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("menu");
        QTest::newRow("title, Alt+G") << false << int(Qt::Key_G) << int(MenuName::TitleGame);
        QTest::newRow("title, Alt+L") << false << int(Qt::Key_L) << int(MenuName::TitleLevels);
        QTest::newRow("game, Alt+G") << true << int(Qt::Key_G) << int(MenuName::PlayingGame);
    }
    void altLetterOpensTheMenuOnTheBar()
    {
        QFETCH(bool, game);
        QFETCH(int, letter);
        QFETCH(int, menu);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        if (game) window.NewGame();
        window.show();
        QApplication::setActiveWindow(&window);
        // Alt shortcuts act only on the active window, so the test waits until it is.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key(letter), Qt::AltModifier);
        // The menu pops up through the event loop, so QTRY waits for it. The next line closes it
        // so no popup is left open.
        QTRY_VERIFY(window.Parts().menus->menu(MenuName(menu)).isVisible());
        window.Parts().menus->menu(MenuName(menu)).close();
    }

    void newStartsAtLevelA()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        test.window->Parts().menus->action(Item::NewGame).trigger();
        QCOMPARE(test.window->Parts().game.vars().LevelNo, 1);
        // StartLevel is 1 while the game started with New runs, and 0 again once it has ended.
        QCOMPARE(test.window->StartLevel(), 1);
        test.window->ExitGame();
        QCOMPARE(test.window->StartLevel(), 0);
    }

    // The game's own commands do nothing outside a game.
    void inGameCommandsOutsideTheGame()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // On the title, these three commands change nothing: Pause stays unchecked, sound stays on
        // and the timer runs.
        window.TogglePause();
        window.Suicide();
        window.Parts().audio->ToggleSound();
        QVERIFY(!window.Parts().menus->action(Item::Pause).isChecked());
        QVERIFY(window.Parts().menus->action(Item::Sound).isChecked());
        QVERIFY(window.Parts().timer.isActive());
        QVERIFY(!window.Parts().game.vars().Dying);
    }

    void pauseFreezesTheGame()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        // Five ticks move the game on from its starting state before the snapshot is taken.
        for (int tick = 0; tick < 5; ++tick) window.Tick();
        const QImage running = window.Parts().screen->view().buffer();
        const GameVariables before = window.Parts().game.vars();

        window.Parts().menus->action(Item::Pause).trigger();
        QVERIFY(window.Parts().menus->action(Item::Pause).isChecked());
        QVERIFY(!window.Parts().timer.isActive());
        // The pause banner is drawn at once, without waiting for a tick.
        QVERIFY(window.Parts().screen->view().buffer() != running);  // the banner is drawn at once

        window.Suicide();  // not while paused
        QVERIFY(!window.Parts().game.vars().Dying);

        window.Parts().menus->action(Item::Pause).trigger();
        QVERIFY(!window.Parts().menus->action(Item::Pause).isChecked());
        QVERIFY(window.Parts().timer.isActive());
        // After unpausing, score, time, tick phase and the hero's position are exactly as they
        // were before the pause.
        const GameVariables after = window.Parts().game.vars();
        QCOMPARE(after.Score, before.Score);
        QCOMPARE(after.TimeLeft, before.TimeLeft);
        QCOMPARE(after.TimeTick, before.TimeTick);
        QCOMPARE(after.TickPhase, before.TickPhase);
        QCOMPARE(after.HeroX, before.HeroX);

        // The paused picture's contact test goes with the next tick; the
        // Suicide given while paused does not.
        window.Tick();
        // LastTickInput is what the last tick handed to the game.
        QVERIFY(window.LastTickInput().paused);
        QVERIFY(!window.LastTickInput().suicide);
        QVERIFY(!window.Parts().game.vars().Dying);

        window.Suicide();
        QVERIFY2(!window.Parts().game.vars().Dying, "a command waits for the tick");
        window.Tick();
        QVERIFY(window.LastTickInput().suicide);
        QVERIFY(!window.LastTickInput().paused);
        QVERIFY(window.Parts().game.vars().Dying);
    }

    // What the window gives the game, tick by tick, is all there is to it:
    // played through Game::Tick on a fresh Game from the same start, the
    // recorded inputs give the same game. Pause, Suicide and the name of the
    // high-score dialog reach the game only inside those inputs.
    void recordedInputsReplayTheSameGame()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // With the timer stopped, only the test's own Tick calls advance the game, so the recorded
        // inputs are all of them.
        window.Parts().timer.stop();  // the test gives the ticks
        HighScoreTable table;
        // With every place at -1, any final score, even 0, earns a place. The high-score dialog
        // then always opens at game end.
        for (HighScoreEntry& entry : table.Entries) entry.HiScore = -1;  // even no points earn a place
        window.Parts().game.highScores() = table;
        Game replayed(window.Parts().levelStore.Levels);
        replayed.highScores() = table;
        // Both games share the level table and the random state from before NewGame, so they draw
        // the same numbers.
        replayed.random().SetState(window.Parts().game.random().State());
        std::vector<TickInput> given;
        // The window emits tickGiven with each input it hands to the game, and the test collects
        // them for the replay.
        connect(&window, &MainWindow::tickGiven, this, [&given](const TickInput& input) { given.push_back(input); });

        window.NewGame();
        // The replay starts at the level the window's game started with.
        replayed.StartGame(window.Parts().game.vars().LevelNo);
        // Holds a key for the given number of ticks and then lets it go. A key of 0 means ticks
        // with no key held.
        const auto hold = [&](int key, int ticks) {
            if (key != 0) window.Parts().keys.Press(key, false);
            for (int tick = 0; tick < ticks; ++tick) window.Tick();
            if (key != 0) window.Parts().keys.Release(key, false);
        };
        hold(Qt::Key_Right, 30);
        window.TogglePause();
        window.Suicide();  // ignored while paused
        window.TogglePause();
        hold(Qt::Key_Down, 20);
        // Runs until the game ends and the window returns to the title, with 5000 ticks as the
        // limit.
        for (int tick = 0; tick < 5000 && window.mode() == WindowMode::Game; ++tick) {
            // A Suicide every 120 ticks, unless the hero is already dying, uses up the lives and
            // ends the game.
            if (tick % 120 == 0 && !window.Parts().game.vars().Dying) window.Suicide();
            if (tick % 120 == 60) {  // a pause while dying or coming back
                window.TogglePause();
                window.TogglePause();
            }
            // When the high-score dialog opens, a name is filled in and accepted. It reaches the
            // game only as highScoreName in the next tick's input.
            if (window.Parts().dialogs->highScore().isVisible()) {
                window.Parts().dialogs->highScore().nameField()->setText(QStringLiteral("Tess"));
                window.Parts().dialogs->highScore().accept();
            }
            // Left is held for one tick on even ticks, and no key is held on odd ticks.
            hold(tick % 2 == 0 ? Qt::Key_Left : 0, 1);
        }
        QCOMPARE(window.mode(), WindowMode::Title);
        QCOMPARE(window.Parts().game.highScores().Entries[0], (HighScoreEntry{"Tess", window.Parts().game.vars().Score}));
        // These checks prove that the run really contained a suicide, a pause and a name, so the
        // replay covers them.
        QVERIFY(std::ranges::any_of(given, [](const TickInput& input) { return input.suicide; }));
        QVERIFY(std::ranges::any_of(given, [](const TickInput& input) { return input.paused; }));
        QVERIFY(std::ranges::any_of(given, [](const TickInput& input) { return input.highScoreName.has_value(); }));

        // Each recorded input must run a tick in the fresh game.
        for (const TickInput& input : given) QVERIFY(replayed.Tick(input).ran);
        QVERIFY(!replayed.Playing());
        QVERIFY(replayed.grid() == window.Parts().game.grid());
        QVERIFY(replayed.vars() == window.Parts().game.vars());
        // The grid, the game variables, the random state and the table must all match.
        QCOMPARE(replayed.random().State(), window.Parts().game.random().State());
        QCOMPARE(replayed.highScores(), window.Parts().game.highScores());
    }

    void exitWhilePaused()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        window.TogglePause();
        window.ExitGame();
        QCOMPARE(window.mode(), WindowMode::Title);
        // Leaving a paused game clears Pause and restarts the timer for the title. The next game
        // starts unpaused.
        QVERIFY(!window.Parts().menus->action(Item::Pause).isChecked());
        QVERIFY(window.Parts().timer.isActive());
        window.NewGame();
        QVERIFY(!window.Parts().menus->action(Item::Pause).isChecked());
    }

    void clearHighScores_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("yes") << int(Answer::Yes) << true;
        QTest::newRow("no") << int(Answer::No) << false;
    }
    void clearHighScores()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        // Ann at the top of the stored table shows whether the clear took effect.
        WriteSettingsFile("[1.0]\nHiName0=Ann\nHiScore0=2000\n");
        StartFolder folder;
        WindowUnderTest test(folder);
        // The queued answer replies to the Confirm box that Clear opens.
        test.script->answers = {Answer(answer)};
        test.window->Parts().menus->action(Item::ClearHighScores).trigger();
        QCOMPARE(test.script->shown.back().box, QStringLiteral("Confirm"));
        QCOMPARE(test.script->shown.back().text, QStringLiteral("Clear High Score Table?"));
        // Yes puts the default table back, whose first name differs from Ann. No keeps Ann.
        QCOMPARE(test.window->Parts().game.highScores().Entries[0].HiName, cleared ? "Ozzle" : "Ann");
        // The store keeps the old table until the program closes.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiName0")), QStringLiteral("Ann"));
        // Closing writes the table in memory, cleared or not, to the store.
        QVERIFY(test.window->close());
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiName0")), cleared ? QStringLiteral("Ozzle") : QStringLiteral("Ann"));
    }

    void closingStoresTheHighScores()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        test.window->Parts().game.highScores().InsertHighScore("Bea", 950);
        QSignalSpy closed(test.window.get(), &MainWindow::closed);
        // The Exit action closes the window. With no unsaved levels, nothing is asked first.
        test.window->Parts().menus->action(Item::Exit).trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(test.script->shown.empty());  // nothing to save: no question
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiName1")), QStringLiteral("Bea"));
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiScore1")), QStringLiteral("950"));
        // Place 9 is also written, with the default table's last score, so the whole table is
        // stored.
        QCOMPARE(SettingsStore().ReadText(QStringLiteral("HiScore9")), QStringLiteral("200"));
    }

    // Two copies of the game, each with a new score: whichever closes last,
    // both scores stay, each with the recording of its game.
    void twoCopiesKeepBothScores()
    {
        StartFolder folder;
        const QString alpha = QStringLiteral("2025-03-01 14-05-09 level C score 5000.ozr");
        const QString bravo = QStringLiteral("2025-03-01 14-06-10 level B score 4000.ozr");
        WindowUnderTest first(folder), second(folder);
        // The table is kept from before the insert so the replays can tell which place the new
        // score took, and tie the recording to that place.
        const auto enter = [](MainWindow& window, const char* name, std::int32_t score, const QString& recording) {
            const HighScoreTable before = window.Parts().game.highScores();
            window.Parts().game.highScores().InsertHighScore(name, score);
            window.Parts().replays->highScoreReplays().ScoreEntered(before, window.Parts().game.highScores(), recording);
        };
        enter(*first.window, "ALPHA", 5000, alpha);
        enter(*second.window, "BRAVO", 4000, bravo);
        QVERIFY(first.window->close());
        // The second copy closes after the first has stored ALPHA. It merges its own BRAVO with
        // the stored table rather than writing over it.
        QVERIFY(second.window->close());
        QVERIFY(first.script->shown.empty());
        QVERIFY(second.script->shown.empty());
        // The copy that closed last shows what was kept.
        QCOMPARE(second.window->Parts().game.highScores().Entries[0], (HighScoreEntry{"ALPHA", 5000}));
        QCOMPARE(second.window->Parts().game.highScores().Entries[1], (HighScoreEntry{"BRAVO", 4000}));

        WindowUnderTest next(folder);
        QCOMPARE(next.window->Parts().game.highScores().Entries[0], (HighScoreEntry{"ALPHA", 5000}));
        QCOMPARE(next.window->Parts().game.highScores().Entries[1], (HighScoreEntry{"BRAVO", 4000}));
        // The default table's top entry is pushed down to place 2 by the two new scores.
        QCOMPARE(next.window->Parts().game.highScores().Entries[2], (HighScoreEntry{"Ozzle", 1000}));
        // FileOf gives the recording tied to each place, and each score keeps its own.
        QCOMPARE(next.window->Parts().replays->highScoreReplays().FileOf(0), alpha);
        QCOMPARE(next.window->Parts().replays->highScoreReplays().FileOf(1), bravo);
    }

    // A settings file that is not a file would hang the start (a FIFO waits
    // for a writer) or feed it without end (a link to a device): it is set
    // aside, one box says so, the game starts with its defaults and the next
    // save makes a fresh file.
    void settingsFileThatIsNoFileIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to an endless device") << "link to /dev/zero";
        QTest::newRow("folder") << "folder";
    }
    void settingsFileThatIsNoFileIsSetAside()
    {
        QFETCH(QString, kind);
        const QString path = SettingsFile();
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray name = QFile::encodeName(path);
        // Makes the settings path into a FIFO, a folder or a symbolic link to /dev/zero, before
        // any window reads it.
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        StartFolder folder;
        {
            WindowUnderTest test(folder);
            // Starting brings exactly one Error box, which names the set-aside path (the settings
            // path plus ".bad").
            QCOMPARE(test.script->shown.size(), std::size_t(1));
            QCOMPARE(test.script->shown[0].box, QStringLiteral("Error"));
            QVERIFY(test.script->shown[0].text.contains(QStringLiteral("is not a regular file")));
            QVERIFY(test.script->shown[0].text.contains(path + QStringLiteral(".bad")));
            QCOMPARE(test.window->Parts().game.highScores(), HighScoreTable::Default());
            // The start falls back to the defaults: the default table and an interval of 55.
            QCOMPARE(test.window->Parts().timer.interval(), 55);
            test.window->Parts().game.highScores().InsertHighScore("Bea", 4000);
            QVERIFY(test.window->close());
            // The close writes a fresh settings file with no further box.
            QCOMPARE(test.script->shown.size(), std::size_t(1));
        }
        QVERIFY(QFileInfo(path).isFile());
        // exists() follows links, so a set-aside link to a device is also accepted through
        // isSymLink.
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".bad")) || QFileInfo(path + QStringLiteral(".bad")).isSymLink());
        WindowUnderTest next(folder);
        QVERIFY(next.script->shown.empty());
        // The next start reads the fresh file without any box and finds Bea at the top.
        QCOMPARE(next.window->Parts().game.highScores().Entries[0], (HighScoreEntry{"Bea", 4000}));
    }

    // A settings file Qt cannot parse refuses every write. The scores are
    // not lost: that file is set aside (the one box says where) and the
    // whole table and the speed go to a fresh file the next start reads.
    void unreadableSettingsFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("stray line before the group") << QByteArray("junk\n");
    }
    void unreadableSettingsFileIsSetAside()
    {
        QFETCH(QByteArray, before);
        // The same settings follow the bad bytes in every row, so only the prefix differs.
        const QByteArray contents = before + "[1.0]\nSpeed=80\nHiName0=Ann\nHiScore0=5000\n";
        WriteSettingsFile(contents);
        StartFolder folder;
        HighScoreTable session;
        int speed = 0;
        {
            WindowUnderTest test(folder);
            test.window->Parts().game.highScores().InsertHighScore("Bea", 4000);
            // The test keeps the table and interval this session ended with, to compare with the
            // next start.
            session = test.window->Parts().game.highScores();
            speed = test.window->Parts().timer.interval();
            QVERIFY(test.window->close());
            // One Error box is shown in all, and it gives the set-aside path.
            QCOMPARE(test.script->shown.size(), std::size_t(1));
            QCOMPARE(test.script->shown[0].box, QStringLiteral("Error"));
            QVERIFY(test.script->shown[0].text.contains(SettingsFile() + QStringLiteral(".bad")));
        }
        QFile aside(SettingsFile() + QStringLiteral(".bad"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The set-aside file holds exactly the original bytes.
        QCOMPARE(aside.readAll(), contents);

        WindowUnderTest next(folder);
        // The fresh file holds the whole table and the speed, and the next run starts and closes
        // with no box.
        QCOMPARE(next.window->Parts().game.highScores(), session);
        QCOMPARE(next.window->Parts().timer.interval(), speed);
        QVERIFY(next.window->close());
        QVERIFY(next.script->shown.empty());
    }

    // Unsaved levels: Yes saves (asking for a name when there is none), No
    // closes without saving, Cancel keeps the program where it was.
    void closeQuestion_data()
    {
        // Each row gives the answer to the save question, whether the file dialog returns a name,
        // whether the window closes and whether the file gets written.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("pickFile");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes, file picked") << int(Answer::Yes) << true << true << true;
        QTest::newRow("yes, file dialog cancelled") << int(Answer::Yes) << false << false << false;
        QTest::newRow("no") << int(Answer::No) << false << true << false;
        QTest::newRow("cancel") << int(Answer::Cancel) << false << false << false;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, pickFile);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        // A running game shows that a close refused with Cancel, or after the file dialog, keeps
        // the game going.
        window.NewGame();
        window.Parts().levelStore.Levels.Level(2).Password = "EDITED";
        window.Parts().levelStore.Modified = true;
        const QString target = folder.file(QStringLiteral("mine.pbl"));
        test.script->answers = {Answer(answer)};
        // When no file name is queued, the script's save dialog returns none, so the save is
        // treated as cancelled.
        if (pickFile) test.script->fileNames = {target};
        QSignalSpy closed(&window, &MainWindow::closed);

        QCOMPARE(window.close(), closes);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        // The question names Untitled because the levels have no file yet.
        QCOMPARE(test.script->shown.front().text, QStringLiteral("Save changes to Untitled?"));
        QCOMPARE(QFile::exists(target), saved);
        if (!closes) QCOMPARE(window.mode(), WindowMode::Game);
        if (saved) {
            LevelStore reread;
            // Reading the file into a fresh LevelStore proves the edited password was written.
            QVERIFY(reread.LoadLevels(target.toStdString()).Succeeded());
            QCOMPARE(reread.Levels.Level(2).Password, std::string("EDITED"));
            // After saving, the window title takes the file's base name.
            QCOMPARE(window.windowTitle(), QStringLiteral("Ozzle's Garden - mine"));
        }
    }

    void openShowsTheLoadersMessages()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        const QString broken = folder.file(QStringLiteral("broken.pbl"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short file whose contents are not a level file.
        file.write("ILT and not much else");
        file.close();
        test.script->fileNames = {broken};
        test.window->Parts().menus->action(Item::TitleOpen).trigger();
        QCOMPARE(test.script->shown.size(), std::size_t(1));
        QCOMPARE(test.script->shown[0].box, QStringLiteral("Warning"));
        QCOMPARE(test.script->shown[0].text,
                 QStringLiteral("The Level File\n\n%1\n\nIs not an Ozzle's Garden Level File or is corrupted.").arg(broken));
        // The failed load leaves the window titled Untitled.
        QCOMPARE(test.window->windowTitle(), QStringLiteral("Ozzle's Garden - Untitled"));
    }

    // Keys held at a tick move the hero; what he takes shows on the panel.
    void walkingTakesTheKey()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainWindow& window = *test.window;
        window.NewGame();
        const int x = window.Parts().game.vars().HeroX;
        const int y = window.Parts().game.vars().HeroY;
        // A key tile is placed in the cell right of the hero.
        window.Parts().game.grid().at(x + 1, y).Code = tcKey;
        QVERIFY(window.Parts().screen->panel().keyPicture().isHidden());

        window.Parts().keys.Press(Qt::Key_Right, false);
        window.Tick();
        // One tick with Right held moves the hero one cell, onto the key.
        QCOMPARE(int(window.Parts().game.vars().HeroX), x + 1);
        QVERIFY(window.Parts().screen->panel().keyPicture().isVisibleTo(&window));
        // Taking the key shows its picture on the panel and raises the score to 10.
        QCOMPARE(window.Parts().screen->panel().scoreLabel().text(), QStringLiteral("10"));

        window.ExitGame();  // back on the title the key is hidden again
        QVERIFY(window.Parts().screen->panel().keyPicture().isHidden());
    }

    void helpOpensAtItsFirstTopic()
    {
        StartFolder folder;
        QFile help(folder.file(QStringLiteral("Ozzle.html")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        // A minimal help file whose first heading carries the topic1 anchor.
        help.write("<html><body><h1 id=\"topic1\">First</h1><p>text</p></body></html>");
        help.close();
        WindowUnderTest test(folder);
        test.window->Parts().menus->action(Item::HelpContents).trigger();
        QVERIFY(test.script->shown.empty());
        QVERIFY(test.window->Parts().timer.isActive());  // help pauses nothing
        bool shown = false;
        // The help is a top-level text browser, so the test looks for a visible one among the
        // top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible())
                shown = browser->toPlainText().startsWith(QStringLiteral("First"));
        QVERIFY(shown);
    }

    // The help is a document in a window of its own: Escape and Ctrl+W close it.
    void helpClosesLikeADocument_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void helpClosesLikeADocument()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        StartFolder folder;
        QFile help(folder.file(QStringLiteral("Ozzle.html")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1 id=\"topic1\">First</h1></body></html>");
        help.close();
        WindowUnderTest test(folder);
        test.window->Parts().menus->action(Item::HelpContents).trigger();
        QTextBrowser* browser = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QTextBrowser*>(top); shown && shown->isVisible()) browser = shown;
        QVERIFY(browser);
        // The key goes to the browser only once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(browser));
        QTest::keyClick(browser, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!browser->isVisible());
    }

    // The help's editor section names every command of the editor's menus
    // (the tools too) with its shortcut, so it cannot fall behind the menus.
    void helpNamesEveryEditorCommand()
    {
        QFile file(QStringLiteral(OZZLE_HELP_SOURCE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        const qsizetype from = help.indexOf(QStringLiteral("<h2 id=\"editor\">"));
        QVERIFY(from >= 0);
        // The editor section runs from its h2 heading up to the next h2 heading.
        const QString section = help.mid(from, help.indexOf(QStringLiteral("<h2 "), from + 1) - from);
        StartFolder folder;
        WindowUnderTest test(folder);
        QStringList missing;
        for (const MenuName name : {MenuName::EditorFile, MenuName::EditorOptions, MenuName::EditorTools}) {
            for (const QAction* item : test.window->Parts().menus->menu(name).actions()) {
                if (item->isSeparator()) continue;
                // The & that marks the menu letter is removed, so the caption matches the help
                // text.
                const QString caption = item->text().remove(QLatin1Char('&'));
                if (!section.contains(caption)) missing << caption;
                for (const QKeySequence& key : item->shortcuts()) {
                    // Each shortcut must appear in the help in its portable text form, wrapped in
                    // kbd.
                    const QString shown = QStringLiteral("<kbd>%1</kbd>").arg(key.toString(QKeySequence::PortableText));
                    if (!section.contains(shown)) missing << caption + QStringLiteral(" ") + shown;
                }
            }
        }
        // On failure, the message lists every caption or shortcut the help lacks.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void helpMissingNamesThePath()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        // No Ozzle.html is written into the folder, so opening the help warns instead, naming the
        // path it looked for.
        test.window->Parts().dialogs->ShowHelp();
        QCOMPARE(test.script->shown.size(), std::size_t(1));
        QCOMPARE(test.script->shown[0].box, QStringLiteral("Warning"));
        QVERIFY(test.script->shown[0].text.contains(folder.file(QStringLiteral("Ozzle.html"))));
    }
};

}  // namespace ozzle

// Defined in window_dialogs_test.cpp, and run after the window tests.
int RunDialogTests(int argc, char** argv);

int main(int argc, char** argv)
{
    // One QApplication serves both test objects, and it must exist before any widget.
    QApplication app(argc, argv);
    ozzle::WindowTest windowTest;
    const int windowFailures = QTest::qExec(&windowTest, argc, argv);
    // The two failure counts are added, so the exit status is nonzero if either set of tests
    // fails.
    return windowFailures + RunDialogTests(argc, argv);
}

#include "window_test.moc"
