// The player's progress in the window, through its desk: the chooser opens
// from the title and starts only what is open, a level finished in an own
// game shows on its card with the recording that made it, a practice rewinds,
// earns nothing and is recorded as the line kept, and a watched solution
// plays to the level's end without touching the player's progress.
#include "app_test_support.h"

#include "app/chooser/chooser_cards.h"
#include "app/chooser/level_chooser.h"
#include "app/levels/progress_desk.h"
#include "app/main_window.h"
#include "app/main_menus.h"
#include "app/replays/recording_writer.h"
#include "app/replays/replay_desk.h"
#include "app/replays/replay_watch.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/screen/status_panel.h"
#include "app/settings/reached_passwords.h"
#include "replay/replay_file.h"
#include "replay/replay_runner.h"
#include "replay/trace.h"
#include "solutions/solutions_file.h"
#include "widgets/data_files.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <vector>

namespace ozzle {
namespace {

// The window with its timer stopped: the test gives every tick, with the keys
// of its choice held as a pad would hold them.
struct Driven {
    Driven()
    {
        QVERIFY(withSolutions);
        parts.timer.stop();
        parts.keys.SetOtherDevice([this] { return held; });
    }

    // The ticks of level `level`'s solution, from a game just started with its generator.
    void PlaySolution(int level)
    {
        const ParsedReplay parsed = ParseReplay(parts.solutions.Level(level).value().replay);
        for (const TickRun& run : parsed.script.value().runs)
            for (std::uint32_t i = 0; i < run.count; ++i) Tick(run.keys);
    }
    // Until the level-end display has moved on to the next level.
    void WaitForLevel(int level)
    {
        for (int i = 0; i < 500 && parts.game.vars().LevelNo != level && window.mode() == WindowMode::Game; ++i)
            Tick({});
    }
    void Tick(const HeldKeys& keys)
    {
        held = keys;
        window.Tick();
        held = {};
    }
    // A game about to start plays as level `level`'s solution was recorded.
    void UseSolutionGenerator(int level)
    {
        parts.game.random().SetState(
            ParseReplay(parts.solutions.Level(level).value().replay).script.value().rng);
    }
    QStringList Written()
    {
        QCoreApplication::processEvents();
        parts.replays->recordings().WaitForDone();
        return parts.replays->recordings().library().Recordings();
    }
    SetProgress Progress() { return desk.progress().For(LevelSetHash(parts.levelStore.Levels)); }

    StartFolder folder;
    // The default levels come with their solutions.
    bool withSolutions = QFile::copy(QString::fromStdString(SolutionsPathFor(OZZLE_DEFAULT_PBL)),
                                     folder.file(QStringLiteral("default.solutions")));
    WindowUnderTest test{folder};
    MainWindow& window = *test.window;
    WindowParts& parts = window.Parts();
    ProgressDesk& desk = *parts.levels;
    HeldKeys held;
};

}  // namespace

class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    // Game, Choose Level opens it (Enter, its shortcut, needs an active
    // window: tests/xcb presses it); a locked level does not start from it,
    // one opened by its password starts the game there.
    void chooserStartsOnlyAnOpenLevel()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        parts.menus->action(Item::ChooseLevel).trigger();
        LevelChooser& chooser = driven.desk.chooser();
        QVERIFY(chooser.isVisible());
        QVERIFY(!window.isEnabled());
        chooser.reject();
        QVERIFY(!chooser.isVisible());
        QVERIFY(window.isEnabled());
        driven.desk.ChooseLevel();
        QVERIFY(chooser.isVisible());

        chooser.Select(3);  // not reached
        QVERIFY(!chooser.startButton().isEnabled());
        QTest::keyClick(&chooser.cards(), Qt::Key_Return);
        window.Tick();
        QCOMPARE(window.mode(), WindowMode::Title);

        // Its password opens it.
        QTest::keyClicks(&chooser.cards(), QString::fromStdString(parts.levelStore.Levels.Level(3).Password));
        QVERIFY(chooser.Open(3));
        chooser.startButton().click();
        QVERIFY(!chooser.isVisible());
        window.Tick();
        QCOMPARE(window.mode(), WindowMode::Game);
        QCOMPARE(parts.game.vars().LevelNo, 3);
        QVERIFY(!driven.desk.Practising());
        QVERIFY(parts.screen->panel().practiceLabel().isHidden());
    }

    // A level file chosen on the left becomes the set, as Levels, Open makes
    // it, and the chooser shows it at once.
    void aLevelFileChosenOpensAndIsShown()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        const QString mine = PlayerLevelFolder() + QStringLiteral("mine.pbl");
        QVERIFY(QFile::copy(QStringLiteral(OZZLE_DEFAULT_PBL), mine));
        driven.desk.ChooseLevel();
        QListWidget& files = driven.desk.chooser().fileList();
        const QList<QListWidgetItem*> found = files.findItems(QStringLiteral("mine"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        emit files.itemActivated(found[0]);

        QCOMPARE(QString::fromStdString(parts.levelStore.CurrentFileName), mine);
        QVERIFY(driven.desk.chooser().isVisible());
        QVERIFY(!window.isEnabled());
        QCOMPARE(files.currentItem()->text(), QStringLiteral("mine"));
    }

    // Level A finished in an own game: the card shows it finished with its
    // best score, and the game's recording, which shows both bests, is kept
    // and watched from the chooser.
    void aFinishedLevelShowsOnItsCard()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        driven.UseSolutionGenerator(1);
        window.NewGame();
        driven.PlaySolution(1);
        driven.WaitForLevel(2);
        QCOMPARE(parts.game.vars().LevelNo, 2);
        const std::int32_t points = parts.game.vars().Score;
        window.ExitGame();
        const QStringList written = driven.Written();
        QCOMPARE(written.size(), 1);

        const LevelProgress a = driven.Progress().Level(1);
        QVERIFY(a.finished);
        QCOMPARE(a.bestScore, std::optional<std::int32_t>(points));
        QCOMPARE(a.bestScoreReplay, written[0]);
        QCOMPARE(a.fastestReplay, written[0]);
        QVERIFY(a.fastest && a.fastest->tickInterval == parts.timer.interval());
        QVERIFY(driven.Progress().Level(2).reached);
        QVERIFY(driven.desk.progress().KeptRecordings().contains(written[0]));

        driven.desk.ChooseLevel();
        LevelChooser& chooser = driven.desk.chooser();
        const ChooserCards::Card& card = chooser.cards().card(1);
        QVERIFY2(card.lines.join('|').contains(QStringLiteral("Best %1").arg(points)), qPrintable(card.lines.join('|')));
        QVERIFY(!chooser.cards().card(2).locked);
        chooser.Select(1);
        QVERIFY(chooser.watchBestScoreButton().isEnabled());
        chooser.watchBestScoreButton().click();
        QVERIFY(parts.replays->Watching());
        QCOMPARE(parts.replays->watch()->TotalTicks(),
                 TickCount(ReadReplayFile(parts.replays->recordings().library().PathOf(written[0]).toStdString())
                               .script.value()));
    }

    // The recording that shows a best stays when fifty newer games push it
    // out of the newest.
    void aBestsRecordingOutlivesTheNewestGames()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        driven.UseSolutionGenerator(1);
        window.NewGame();
        driven.PlaySolution(1);
        driven.WaitForLevel(2);
        window.ExitGame();
        const QStringList first = driven.Written();
        QCOMPARE(first.size(), 1);
        QCOMPARE(driven.Progress().Level(1).bestScoreReplay, first[0]);

        const ReplayLibrary& library = parts.replays->recordings().library();
        for (int n = 0; n < kKeptRecordings; ++n) {
            QFile newer(library.PathOf(QStringLiteral("2099-01-01 00-00-%1 default level A score 0.ozr").arg(n, 2, 10, QLatin1Char('0'))));
            QVERIFY(newer.open(QIODevice::WriteOnly));
        }
        window.NewGame();
        driven.Tick({});
        window.ExitGame();  // its writing prunes the folder
        const QStringList kept = driven.Written();
        QVERIFY(kept.contains(first[0]));
        QCOMPARE(kept.size(), kKeptRecordings + 1);
    }

    // Backspace held steps the practice back to exactly an earlier state; the
    // practice says so on screen, reaches no level and makes no best, and its
    // recording, marked as practice, replays the line kept to the same end.
    void practiceRewindsAndEarnsNothing()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        driven.UseSolutionGenerator(1);
        driven.desk.StartPractice(1);
        window.Tick();  // the title's tick starts it
        QVERIFY(driven.desk.Practising());
        QVERIFY(!parts.screen->panel().practiceLabel().isHidden());

        std::vector<GameSnapshot> states{parts.game.Snapshot()};
        for (int i = 0; i < 40; ++i) {
            driven.Tick({false, false, false, true, false});  // down, digging
            states.push_back(parts.game.Snapshot());
        }
        parts.keys.Press(Qt::Key_Backspace, false);
        for (int i = 0; i < 5; ++i) window.Tick();
        parts.keys.Release(Qt::Key_Backspace, false);
        QCOMPARE(driven.desk.practice().Ticks(), std::uint64_t(30));
        QVERIFY(parts.game.Snapshot() == states[30]);
        QCOMPARE(GridHash(parts.game.grid()), GridHash(states[30].grid));

        // Back to the start, then the solution: the level is done and the practice over.
        parts.keys.Press(Qt::Key_Backspace, false);
        for (int i = 0; i < 20; ++i) window.Tick();
        parts.keys.Release(Qt::Key_Backspace, false);
        QTest::qWait(KeyboardSampler::kRepeatGapMs + 1);
        QCOMPARE(driven.desk.practice().Ticks(), std::uint64_t(0));
        driven.PlaySolution(1);
        driven.WaitForLevel(2);
        QCOMPARE(window.mode(), WindowMode::Title);
        QVERIFY(!driven.desk.Practising());
        QVERIFY(parts.screen->panel().practiceLabel().isHidden());

        const QStringList written = driven.Written();
        QCOMPARE(written.size(), 1);
        QVERIFY2(written[0].endsWith(QStringLiteral(" (practice).ozr")), qPrintable(written[0]));
        const ParsedReplay kept = ReadReplayFile(parts.replays->recordings().library().PathOf(written[0]).toStdString());
        QVERIFY(kept.script);
        const ReplayOutcome outcome = RunReplay(parts.levelStore.Levels, *kept.script);
        QVERIFY(!outcome.divergence);
        QCOMPARE(outcome.ticks, TickCount(*kept.script));
        QCOMPARE(outcome.resultLine, ResultLine(parts.game, outcome.ticks));

        const SetProgress progress = driven.Progress();
        QVERIFY(!progress.Level(1).finished && !progress.Level(1).bestScore);
        QVERIFY(!progress.Level(2).reached);
        QVERIFY(parts.reached.For(parts.levelStore.Levels).isEmpty());
    }

    // Watch Solution plays the designer's solution in the replay viewer: the
    // hero enters level A's exit without losing a life. The player's progress
    // stays as it was, and nothing is recorded.
    void watchSolutionPlaysToTheLevelsEnd()
    {
        Driven driven;
        MainWindow& window = driven.window;
        WindowParts& parts = driven.parts;
        driven.desk.ChooseLevel();
        LevelChooser& chooser = driven.desk.chooser();
        QVERIFY(chooser.watchSolutionButton().isEnabled());
        chooser.watchSolutionButton().click();
        QVERIFY(parts.replays->Watching());
        ReplayWatch& watch = *parts.replays->watch();
        bool exitEntered = false;
        for (int i = 0; i < 2000 && watch.CurrentTick() < watch.TotalTicks(); ++i) {
            window.Tick();
            const GameVariables& v = watch.player().game().vars();
            exitEntered = exitEntered || (v.LevelNo == 1 && v.LevelDone);
        }
        QCOMPARE(watch.CurrentTick(), watch.TotalTicks());
        QVERIFY(exitEntered);
        QCOMPARE(watch.player().game().vars().Lives, 3);
        window.ExitGame();
        QCOMPARE(driven.Progress(), SetProgress{});
        QVERIFY(driven.Written().isEmpty());
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::LevelsTest)
#include "levels_test.moc"
