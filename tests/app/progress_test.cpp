// The player's progress on each level file, through the real settings store:
// what a finished level beats, what is written at once and read back by the
// next run, which recordings stay kept, and what survives a garbled value.
#include "app_test_support.h"

#include "app/progress/own_game_progress.h"
#include "app/progress/progress_store.h"
#include "app/settings/reached_passwords.h"
#include "app/settings/settings_store.h"
#include "replay/replay_file.h"
#include "solutions/solution_check.h"
#include "world/level_store.h"

#include <QtTest>

namespace ozzle {
namespace {

// A store over the settings the game keeps, written as the window writes them.
ProgressStore StoreOver(const SettingsStore& settings)
{
    return ProgressStore([&settings](const QStringList& names) { return settings.ReadTexts(names); },
                         [&settings](const QList<std::pair<QString, QString>>& values) { settings.WriteTexts(values); });
}

// The default levels and level A's solution: a game that finishes level A.
struct DefaultGame {
    DefaultGame()
    {
        if (!store.LoadLevels(OZZLE_DEFAULT_PBL).Succeeded()) qFatal("no default levels");
        solution = ReadSolutionsFile(SolutionsPathFor(OZZLE_DEFAULT_PBL)).parsed.solutions.Level(1).value().replay;
        script = ParseReplay(solution).script.value();
    }
    // A game started on level A with the solution's generator.
    std::unique_ptr<Game> Started() const
    {
        auto game = std::make_unique<Game>(store.Levels);
        game->random().SetState(script.rng);
        game->StartGame(1);
        return game;
    }
    // Plays the solution, then waits for the level-end display to move on.
    void FinishLevelA(Game& game, OwnGameProgress& progress, int tickInterval) const
    {
        const auto tick = [&](const TickInput& input) {
            game.Tick(input);
            progress.Tick(game, tickInterval);
        };
        for (const TickRun& run : script.runs)
            for (std::uint32_t i = 0; i < run.count; ++i) tick(InputOf(run));
        for (int i = 0; i < 400 && game.vars().LevelNo == 1; ++i) tick({});
    }

    LevelStore store;
    std::string solution;
    ReplayScript script;
};

const QString kOrchard = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kThornwood = QStringLiteral("fedcba9876543210fedcba9876543210");

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    // A higher score is a best; fewer ticks are a best whatever the speed
    // (a slower speed makes no finish faster); a tie beats nothing.
    void whatAFinishBeats_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("scoreBest");
        QTest::addColumn<bool>("fastestBest");
        QTest::addColumn<int>("bestScore");
        QTest::addColumn<int>("fastestTicks");
        QTest::addColumn<int>("fastestInterval");
        // Each row comes after a first finish of 100 points in 900 ticks at 55 ms.
        QTest::newRow("higher score, slower") << 150 << 1000 << 30 << true << false << 150 << 900 << 55;
        QTest::newRow("fewer ticks at a slower speed") << 80 << 850 << 100 << false << true << 100 << 850 << 100;
        QTest::newRow("better at both") << 101 << 899 << 55 << true << true << 101 << 899 << 55;
        QTest::newRow("the same again") << 100 << 900 << 55 << false << false << 100 << 900 << 55;
        QTest::newRow("fewer milliseconds, more ticks") << 90 << 901 << 10 << false << false << 100 << 900 << 55;
    }
    void whatAFinishBeats()
    {
        QFETCH(int, points);
        QFETCH(int, ticks);
        QFETCH(int, interval);
        QFETCH(bool, scoreBest);
        QFETCH(bool, fastestBest);
        QFETCH(int, bestScore);
        QFETCH(int, fastestTicks);
        QFETCH(int, fastestInterval);
        SettingsStore settings;
        ProgressStore store = StoreOver(settings);
        const ProgressStore::Bests first = store.Finished(kOrchard, {3, 100, 900}, 55);
        QVERIFY(first.score && first.fastest);
        const ProgressStore::Bests bests =
            store.Finished(kOrchard, {3, points, static_cast<std::uint64_t>(ticks)}, interval);
        QCOMPARE(bests.score, scoreBest);
        QCOMPARE(bests.fastest, fastestBest);
        const LevelProgress level = store.For(kOrchard).Level(3);
        QVERIFY(level.reached && level.finished);
        QCOMPARE(level.bestScore, std::optional<std::int32_t>(bestScore));
        QCOMPARE(level.fastest, std::optional(Finish{static_cast<std::uint64_t>(fastestTicks), fastestInterval}));
    }

    // Every change is in the settings file at once: the next run (a store of
    // its own) reads it. Each level file keeps its own; the levels reached
    // before this store existed count as reached.
    void writtenAtOnceForEachLevelFile()
    {
        {
            SettingsStore settings;
            QVERIFY(settings.WriteText(ReachedLevelsName(kOrchard), QStringLiteral("[1,2]")));
            ProgressStore store = StoreOver(settings);
            store.Reached(kOrchard, 4);
            store.Finished(kOrchard, {4, 321, 1234}, 40);
            store.Reached(kThornwood, 1);
        }
        SettingsStore settings;
        const ProgressStore store = StoreOver(settings);
        const SetProgress orchard = store.For(kOrchard);
        QList<int> reached;
        for (int n = 1; n <= kLevelCount; ++n)
            if (orchard.Level(n).reached) reached << n;
        QCOMPARE(reached, (QList<int>{1, 2, 4}));
        QVERIFY(orchard.Level(4).finished);
        QVERIFY(!orchard.Level(1).finished);
        QCOMPARE(orchard.Level(4).bestScore, std::optional<std::int32_t>(321));
        QCOMPARE(orchard.Level(4).fastest, std::optional(Finish{1234, 40}));
        QCOMPARE(orchard.Level(4).fastest->Milliseconds(), std::uint64_t{49360});
        const SetProgress thornwood = store.For(kThornwood);
        QVERIFY(thornwood.Level(1).reached);
        QVERIFY(!thornwood.Level(4).reached);
        QVERIFY(store.For(QStringLiteral("00000000000000000000000000000000")) == SetProgress{});
    }

    // The recording of a best is kept until a better game replaces it or it
    // cannot be written; the recordings of every level file count.
    void recordingsOfTheBestsAreKept()
    {
        SettingsStore settings;
        ProgressStore store = StoreOver(settings);
        store.ShownBy(kOrchard, 2, store.Finished(kOrchard, {2, 50, 600}, 55), QStringLiteral("first.ozr"));
        store.ShownBy(kThornwood, 7, store.Finished(kThornwood, {7, 10, 300}, 55), QStringLiteral("thorn.ozr"));
        QCOMPARE(store.KeptRecordings(), (QSet<QString>{"first.ozr", "thorn.ozr"}));

        // A higher score, slower: the score's recording moves, the fastest stays.
        store.ShownBy(kOrchard, 2, store.Finished(kOrchard, {2, 60, 700}, 55), QStringLiteral("second.ozr"));
        LevelProgress level = store.For(kOrchard).Level(2);
        QCOMPARE(level.bestScoreReplay, QStringLiteral("second.ozr"));
        QCOMPARE(level.fastestReplay, QStringLiteral("first.ozr"));
        QCOMPARE(store.KeptRecordings(), (QSet<QString>{"first.ozr", "second.ozr", "thorn.ozr"}));

        // Better at both: nothing shows the first game any more.
        store.ShownBy(kOrchard, 2, store.Finished(kOrchard, {2, 70, 500}, 55), QStringLiteral("third.ozr"));
        QCOMPARE(store.KeptRecordings(), (QSet<QString>{"third.ozr", "thorn.ozr"}));

        // A best whose recording could not be written stays a best, without one.
        store.Forget(QStringLiteral("thorn.ozr"));
        QCOMPARE(store.KeptRecordings(), (QSet<QString>{"third.ozr"}));
        level = store.For(kThornwood).Level(7);
        QCOMPARE(level.bestScore, std::optional<std::int32_t>(10));
        QCOMPARE(level.bestScoreReplay, QString());
    }

    // Two copies of the game save what they know of the same level file: the
    // file keeps the marks of both and the better of each best with its
    // recording; on a tie the later save's recording (a forgotten one stays
    // forgotten); both lists of level files.
    void twoCopiesKeepEachOthersProgress()
    {
        SettingsStore first, second;
        for (SettingsStore* store : {&first, &second}) store->AddMerge(ProgressMerge());
        SetProgress one, two;
        one.Level(2) = {true, true, 100, QStringLiteral("a.ozr"), Finish{700, 55}, QStringLiteral("a.ozr")};
        one.Level(4).reached = true;
        two.Level(2) = {true, true, 90, QStringLiteral("b.ozr"), Finish{500, 40}, QStringLiteral("b.ozr")};
        two.Level(3) = {true, true, 30, QString(), std::nullopt, QString()};
        one.Level(5) = {true, true, 50, QStringLiteral("forgotten.ozr"), std::nullopt, QString()};
        two.Level(5) = {true, true, 50, QString(), std::nullopt, QString()};
        QVERIFY(first.WriteTexts({{ProgressName(kOrchard), ProgressText(one)}, {"ProgressSets", "[\"" + kOrchard + "\"]"}})
                    .Succeeded());
        QVERIFY(second.WriteTexts({{ProgressName(kOrchard), ProgressText(two)}, {"ProgressSets", "[\"" + kThornwood + "\"]"}})
                    .Succeeded());

        SettingsStore next;
        const ProgressStore store = StoreOver(next);
        const SetProgress merged = store.For(kOrchard);
        QCOMPARE(merged.Level(2).bestScore, std::optional<std::int32_t>(100));
        QCOMPARE(merged.Level(2).bestScoreReplay, QStringLiteral("a.ozr"));
        QCOMPARE(merged.Level(2).fastest, std::optional(Finish{500, 40}));
        QCOMPARE(merged.Level(2).fastestReplay, QStringLiteral("b.ozr"));
        QVERIFY(merged.Level(3).finished && merged.Level(4).reached);
        QCOMPARE(merged.Level(5).bestScoreReplay, QString());
        QCOMPARE(store.KeptRecordings(), (QSet<QString>{"a.ozr", "b.ozr"}));
        QCOMPARE(next.ReadText(QStringLiteral("ProgressSets")), "[\"" + kOrchard + "\",\"" + kThornwood + "\"]");
    }

    // An own game that finishes level A marks it at once with its points and
    // the ticks to the exit (where the solution check says the hero gets in);
    // its recording shows the bests once it has a name. The same finish again,
    // at another speed, beats nothing and its recording shows nothing.
    void anOwnGameFinishingALevel()
    {
        SettingsStore settings;
        ProgressStore store = StoreOver(settings);
        const DefaultGame level;
        const std::uint64_t exitTick = CheckSolution(level.store.Levels, 1, SolutionFor(level.store.Levels.Level(1), level.solution)).play.tick;
        QVERIFY(exitTick > 0);

        const std::unique_ptr<Game> first = level.Started();
        OwnGameProgress progress(store, kOrchard, *first);
        level.FinishLevelA(*first, progress, 40);
        QCOMPARE(first->vars().LevelNo, 2);
        LevelProgress a = store.For(kOrchard).Level(1);
        QVERIFY(a.reached && a.finished);
        QCOMPARE(a.bestScore, std::optional<std::int32_t>(first->vars().Score));
        QCOMPARE(a.fastest, std::optional(Finish{exitTick, 40}));
        QCOMPARE(a.bestScoreReplay, QString());
        QVERIFY(progress.MadeBests());
        progress.Recorded(QStringLiteral("first.ozr"));
        a = store.For(kOrchard).Level(1);
        QCOMPARE(a.bestScoreReplay, QStringLiteral("first.ozr"));
        QCOMPARE(a.fastestReplay, QStringLiteral("first.ozr"));

        const std::unique_ptr<Game> again = level.Started();
        OwnGameProgress second(store, kOrchard, *again);
        level.FinishLevelA(*again, second, 20);
        QVERIFY(!second.MadeBests());
        second.Recorded(QStringLiteral("second.ozr"));
        QCOMPARE(store.For(kOrchard).Level(1), a);
        QCOMPARE(store.KeptRecordings(), QSet<QString>{QStringLiteral("first.ozr")});
    }

    // A value edited by hand or by an older game loses what cannot be read, not the rest.
    void garbledValuesKeepWhatCanBeRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("levelAFinished");
        QTest::addColumn<bool>("levelBHasFastest");
        QTest::newRow("not JSON") << "{\"A\": {\"finished\": tr" << false << false;
        QTest::newRow("a list") << "[1, 2, 3]" << false << false;
        QTest::newRow("a level beyond J") << "{\"K\": {\"finished\": true}, \"A\": {\"finished\": true}}" << true << false;
        QTest::newRow("ticks as a number") << "{\"A\": {\"finished\": true}, \"B\": {\"fastestTicks\": 5, \"fastestTickInterval\": 55}}"
                                           << true << false;
        QTest::newRow("no speed") << "{\"B\": {\"fastestTicks\": \"5\"}}" << false << false;
        QTest::newRow("read whole") << "{\"A\": {\"finished\": true}, \"B\": {\"fastestTicks\": \"5\", \"fastestTickInterval\": 55}}"
                                    << true << true;
    }
    void garbledValuesKeepWhatCanBeRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, levelAFinished);
        QFETCH(bool, levelBHasFastest);
        SettingsStore settings;
        QVERIFY(settings.WriteText(ProgressName(kOrchard), text));
        const SetProgress progress = StoreOver(settings).For(kOrchard);
        QCOMPARE(progress.Level(1).finished, levelAFinished);
        QCOMPARE(progress.Level(2).fastest.has_value(), levelBHasFastest);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::ProgressTest)
#include "progress_test.moc"
