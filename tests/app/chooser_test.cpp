// The level chooser on its own, without the main window: the cards show the
// progress, locked levels open only with their password, the keyboard, the
// mouse and a gamepad move and choose, Watch Solution is offered only for a
// verified solution, and the pictures are drawn once.
#include "app/chooser/garden_picture_cache.h"
#include "app/chooser/level_chooser.h"
#include "view/garden_picture.h"
#include "widgets/upper_case_field.h"
#include "world/level_store.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace ozzle {
namespace {

// Reads the default level file named by OZZLE_DEFAULT_PBL through a fresh LevelStore and returns a
// copy of its set, so each test may change its own copy without touching another's.
LevelSet DefaultLevels()
{
    LevelStore store;
    store.LoadLevels(OZZLE_DEFAULT_PBL);
    return store.Levels;
}

// Keeps only the parsed solutions of the default solutions file; anything else the reader returns
// is dropped here.
LevelSolutions DefaultSolutions() { return ReadSolutionsFile(OZZLE_DEFAULT_SOLUTIONS).parsed.solutions; }

// Levels are numbered from 1 here, as in every call below (level 1 is A, 2 is B, 3 is C).
QString PasswordOf(const LevelSet& levels, int level) { return QString::fromStdString(levels.Level(level).Password); }

// A finished with both bests recorded, B reached, the rest not.
SetProgress SomeProgress()
{
    SetProgress progress;
    LevelProgress& a = progress.Level(1);
    a.reached = a.finished = true;
    a.bestScore = 1234;
    a.bestScoreReplay = QStringLiteral("best.ozr");
    // 873 ticks at 55 ms a tick is 48015 ms, which the card shows as "Fastest 48.015 s" on one
    // line and the raw "873 ticks at 55 ms" on the next.
    a.fastest = Finish{873, 55};
    a.fastestReplay = QStringLiteral("fast.ozr");
    progress.Level(2).reached = true;
    return progress;
}

// A chooser shown with the default set and SomeProgress.
struct Shown {
    // The default arguments are evaluated at each construction, so every Shown reads the files
    // afresh; a test passes its own changed set or solutions to see how the chooser reacts.
    Shown(const LevelSet& shownLevels = DefaultLevels(), const LevelSolutions& solutions = DefaultSolutions())
        : levels(shownLevels)
    {
        // Load runs in the constructor body, after both members exist, and is given the member
        // copy of the levels rather than the argument.
        chooser.Load(levels, SomeProgress(), solutions);
        chooser.show();
    }
    LevelSet levels;
    LevelChooser chooser;
};

}  // namespace

// Each private slot is one test; a slot with a _data partner runs once per row that the partner
// adds.
class ChooserTest : public QObject {
    Q_OBJECT

private slots:
    // One row per kind of card: finished with both bests, reached only, and not reached; the row's
    // columns are the card's text lines and whether it is locked.
    void cardsShowTheProgress_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("locked");
        const LevelSet levels = DefaultLevels();
        QTest::newRow("finished") << 1
                                  << QStringList{"A   Finished", "Password " + PasswordOf(levels, 1), "Best 1234",
                                                 "Fastest 48.015 s", "873 ticks at 55 ms"}
                                  << false;
        QTest::newRow("reached") << 2
                                 << QStringList{"B   Reached", "Password " + PasswordOf(levels, 2), "Best -", "Fastest -", ""}
                                 << false;
        // A level neither reached nor finished has no password line, only the prompt to type it,
        // and its fifth line is empty, like a reached level with no fastest run.
        QTest::newRow("not reached") << 3 << QStringList{"C   Locked", "Type its password", "Best -", "Fastest -", ""} << true;
    }
    void cardsShowTheProgress()
    {
        QFETCH(int, level);
        QFETCH(QStringList, lines);
        QFETCH(bool, locked);
        Shown shown;
        // Cards are looked up by the same 1-based level number that the progress and the level set
        // use.
        const ChooserCards::Card& card = shown.chooser.cards().card(level);
        QCOMPARE(card.lines, lines);
        QCOMPARE(card.locked, locked);
        // The card's picture must equal one drawn straight from the level's map at the chooser's
        // picture width.
        QCOMPARE(card.picture, GardenPictureOfWidth(shown.levels.Level(level).Map, ChooserCards::kPictureWidth));
        QCOMPARE(shown.chooser.Selected(), 2);  // the first level reached and not finished
    }

    // Nothing starts a locked level until its password is typed; typed
    // straight into the cards it opens and selects the level.
    void aLockedLevelOpensWithItsPassword()
    {
        Shown shown;
        LevelChooser& chooser = shown.chooser;
        QSignalSpy started(&chooser, &LevelChooser::startRequested);
        // Selecting a locked level is allowed, but the start and practice buttons stay disabled
        // and the details line gives the reason.
        chooser.Select(3);
        QVERIFY(!chooser.startButton().isEnabled());
        QVERIFY(!chooser.practiceButton().isEnabled());
        QVERIFY(chooser.details().text().contains(QStringLiteral("Level C is locked")));
        // Return and a double-click are the two ways to start a level from the cards; neither may
        // emit startRequested while C is locked.
        QTest::keyClick(&chooser.cards(), Qt::Key_Return);
        QTest::mouseDClick(&chooser.cards(), Qt::LeftButton, {}, ChooserCards::CardRect(3).center());
        QCOMPARE(started.count(), 0);

        // Keys typed while the cards have the focus go into the password field; a wrong word opens
        // nothing.
        QTest::keyClicks(&chooser.cards(), QStringLiteral("nope"));
        QVERIFY(!chooser.Open(3));
        // Four backspaces remove the four letters of "nope", which shows that the cards pass
        // editing keys on to the field as well.
        for (int i = 0; i < 4; ++i) QTest::keyClick(&chooser.cards(), Qt::Key_Backspace);
        QCOMPARE(chooser.passwordField().text(), QString());

        // The password is typed in lower case and still opens the level, so matching does not
        // depend on the case typed.
        QTest::keyClicks(&chooser.cards(), PasswordOf(shown.levels, 3).toLower());
        QVERIFY(chooser.Open(3));
        QCOMPARE(chooser.Selected(), 3);
        QVERIFY(!chooser.cards().card(3).locked);
        QVERIFY(chooser.startButton().isEnabled());
        // The next password typed is a new one, not more of the last.
        QTest::keyClicks(&chooser.cards(), PasswordOf(shown.levels, 5));
        // A second password typed straight after a match replaces the field's text rather than
        // adding to it, so level E opens and becomes selected.
        QVERIFY(chooser.Open(5));
        QCOMPARE(chooser.Selected(), 5);
        // Going back to C, which is now open, Return emits startRequested once with level 3, and
        // the chooser hides itself.
        chooser.Select(3);
        QTest::keyClick(&chooser.cards(), Qt::Key_Return);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.front().front().toInt(), 3);
        QVERIFY(!chooser.isVisible());
    }

    // As the Level Password dialog: of levels sharing a password, the first.
    void aSharedPasswordOpensTheFirstLevel()
    {
        LevelSet levels = DefaultLevels();
        // Levels 4 and 6 now share a password; typing it must pick the lower number and leave
        // level 6 locked.
        levels.Level(6).Password = levels.Level(4).Password;
        Shown shown(levels);
        // Setting the field's text without any key presses is enough to select the level.
        shown.chooser.passwordField().setText(PasswordOf(levels, 4));
        QCOMPARE(shown.chooser.Selected(), 4);
        QVERIFY(shown.chooser.Open(4));
        QVERIFY(!shown.chooser.Open(6));
    }

    // The rows imply five cards to a row and two rows: down from 2 is 7, right stops at 5, down
    // stops on the last row, and End reaches 10.
    void keysMoveTheSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("right at the row's end") << 5 << int(Qt::Key_Right) << 5;
        QTest::newRow("left at A") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("down") << 2 << int(Qt::Key_Down) << 7;
        QTest::newRow("down on the last row") << 7 << int(Qt::Key_Down) << 7;
        QTest::newRow("up") << 7 << int(Qt::Key_Up) << 2;
        QTest::newRow("home") << 8 << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << 3 << int(Qt::Key_End) << 10;
    }
    void keysMoveTheSelection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Shown shown;
        shown.chooser.Select(from);
        QTest::keyClick(&shown.chooser.cards(), static_cast<Qt::Key>(key));
        QCOMPARE(shown.chooser.Selected(), to);
    }

    void theMouseSelectsAndStarts()
    {
        Shown shown;
        QSignalSpy started(&shown.chooser, &LevelChooser::startRequested);
        // Card centres come from ChooserCards::CardRect, so these clicks follow the layout without
        // any coordinates of their own.
        QTest::mouseClick(&shown.chooser.cards(), Qt::LeftButton, {}, ChooserCards::CardRect(9).center());
        QCOMPARE(shown.chooser.Selected(), 9);
        // A double-click starts the level under the pointer even when another card was selected,
        // here level A after I.
        QTest::mouseDClick(&shown.chooser.cards(), Qt::LeftButton, {}, ChooserCards::CardRect(1).center());
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.front().front().toInt(), 1);
    }

    // A direction moves once however long it is held; A starts an open level.
    void aGamepadMovesAndStarts()
    {
        Shown shown;
        LevelChooser& chooser = shown.chooser;
        QSignalSpy started(&chooser, &LevelChooser::startRequested);
        chooser.Select(1);
        HeldKeys right;
        right.right = true;
        // The same held state sent twice moves only once; the pad must show no direction before
        // the next move counts.
        chooser.FollowPad(right);
        chooser.FollowPad(right);
        QCOMPARE(chooser.Selected(), 2);
        // An empty HeldKeys is the release that lets the next push of right move again.
        chooser.FollowPad({});
        chooser.FollowPad(right);
        QCOMPARE(chooser.Selected(), 3);
        HeldKeys a;
        a.space = true;
        // Space is what the pad's A button reports; on a locked level it starts nothing.
        chooser.FollowPad(a);  // C is locked
        QCOMPARE(started.count(), 0);
        HeldKeys left;
        left.left = true;
        // Left moves the selection back to B, which is reached, so A now starts level 2.
        chooser.FollowPad(left);
        chooser.FollowPad(a);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.front().front().toInt(), 2);
    }

    // Only a solution that verifies is offered; otherwise the chooser says why.
    void watchSolutionOnlyForAVerifiedOne_data()
    {
        QTest::addColumn<QString>("solution");  // "verified", "missing", "stale"
        QTest::addColumn<QString>("reason");
        QTest::newRow("verified") << "verified" << "";
        QTest::newRow("missing") << "missing" << "No solution of this level is recorded.";
        QTest::newRow("the level changed") << "stale" << "The level has changed since its solution was recorded.";
    }
    void watchSolutionOnlyForAVerifiedOne()
    {
        QFETCH(QString, solution);
        QFETCH(QString, reason);
        LevelSet levels = DefaultLevels();
        LevelSolutions solutions = DefaultSolutions();
        // Clearing level B's solution gives the "missing" reason.
        if (solution == "missing") solutions.Level(2).reset();
        // Changing only the level's Time is enough to make its recorded solution fail to verify.
        if (solution == "stale") levels.Level(2).Time += 1;
        Shown shown(levels, solutions);
        LevelChooser& chooser = shown.chooser;
        QSignalSpy watched(&chooser, &LevelChooser::watchSolutionRequested);
        chooser.Select(2);
        QCOMPARE(chooser.NoSolution(2), reason);
        QCOMPARE(chooser.watchSolutionButton().isEnabled(), reason.isEmpty());
        QCOMPARE(chooser.watchSolutionButton().toolTip(), reason);
        if (!reason.isEmpty()) {
            QCOMPARE(chooser.details().text(), QStringLiteral("Watch Solution: ") + reason);
            return;
        }
        chooser.watchSolutionButton().click();
        QCOMPARE(watched.count(), 1);
        QCOMPARE(watched.front().front().toInt(), 2);
        // A locked level's solution is not offered before its password.
        Shown again(levels, solutions);
        again.chooser.Select(5);
        // For a locked level there is no reason text, yet the button stays disabled, because the
        // lock comes before the solution check.
        QVERIFY(again.chooser.NoSolution(5).isEmpty());
        QVERIFY(!again.chooser.watchSolutionButton().isEnabled());
    }

    // Each way out hides the chooser first, then says what was chosen.
    void theButtonsSayWhatWasChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("start") << "start" << "startRequested" << QVariant(1);
        QTest::newRow("practice") << "practice" << "practiceRequested" << QVariant(1);
        QTest::newRow("watch the best score") << "best score" << "watchRecordingRequested" << QVariant("best.ozr");
        QTest::newRow("watch the fastest") << "fastest" << "watchRecordingRequested" << QVariant("fast.ozr");
        QTest::newRow("close") << "close" << "closed" << QVariant();
    }
    void theButtonsSayWhatWasChosen()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(QVariant, argument);
        Shown shown;
        LevelChooser& chooser = shown.chooser;
        chooser.Select(1);
        QStringList heard;
        // Each handler first checks that the chooser is already hidden when the signal arrives,
        // then records the signal's name and its argument.
        const auto hear = [&](const QString& name, const QVariant& value) {
            QVERIFY(!chooser.isVisible());
            heard << name + QStringLiteral(" ") + value.toString();
        };
        connect(&chooser, &LevelChooser::startRequested, this, [&](int level) { hear("startRequested", level); });
        connect(&chooser, &LevelChooser::practiceRequested, this, [&](int level) { hear("practiceRequested", level); });
        connect(&chooser, &LevelChooser::watchRecordingRequested, this,
                [&](const QString& file) { hear("watchRecordingRequested", file); });
        connect(&chooser, &LevelChooser::closed, this, [&] { hear("closed", {}); });
        if (button == "start") chooser.startButton().click();
        if (button == "practice") chooser.practiceButton().click();
        if (button == "best score") chooser.watchBestScoreButton().click();
        if (button == "fastest") chooser.watchFastestButton().click();
        if (button == "close") QTest::keyClick(&chooser, Qt::Key_Escape);
        // Exactly one entry is expected, so no button may emit a second signal alongside its own.
        QCOMPARE(heard, QStringList{signal + QStringLiteral(" ") + argument.toString()});
        // Level B has no recorded bests to watch.
        Shown other;
        // B's progress has no best score or fastest run, so neither watch button is enabled.
        other.chooser.Select(2);
        QVERIFY(!other.chooser.watchBestScoreButton().isEnabled());
        QVERIFY(!other.chooser.watchFastestButton().isEnabled());
    }

    // The files on the left: every one that loads, each with its level A;
    // choosing another than the one shown says so.
    void levelFilesToChooseFrom()
    {
        QTemporaryDir game, own;
        const LevelSet levels = DefaultLevels();
        LevelSet other = levels;
        // Swapping A and D makes the own file's level A differ from the game file's, which shows
        // that each entry reads its own level A.
        std::swap(other.Level(1), other.Level(4));
        // Both files are written by SaveLevels, the same path the game uses, so they load back the
        // same way.
        for (const auto& [folder, name, set] : {std::tuple{&game, "default.pbl", levels}, std::tuple{&own, "mine.pbl", other}}) {
            LevelStore store;
            store.Levels = set;
            QVERIFY(store.SaveLevels(folder->filePath(QString::fromUtf8(name)).toStdString()).succeeded);
        }
        // A file that starts like a level file but holds nothing more must fail to load and be
        // left out.
        QFile damaged(own.filePath(QStringLiteral("damaged.pbl")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("ILT and nothing else");
        damaged.close();

        // The game folder is passed twice; the expected count of two shows that a repeated folder
        // adds no second entry and the damaged file adds none.
        const QList<LevelFileEntry> files = LevelFilesIn({game.path(), own.path(), game.path()});
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[1].name, QStringLiteral("mine"));
        QVERIFY(files[1].levelA == levels.Level(4).Map);

        Shown shown;
        QSignalSpy chosen(&shown.chooser, &LevelChooser::levelFileChosen);
        // The second argument marks which file is the one shown now.
        shown.chooser.SetLevelFiles(files, files[0].path);
        QListWidget& list = shown.chooser.fileList();
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.item(1)->icon().isNull());
        // Activating the entry of the file already shown emits nothing; only another file emits
        // levelFileChosen with its path.
        emit list.itemActivated(list.item(0));  // the one shown
        QCOMPARE(chosen.count(), 0);
        emit list.itemActivated(list.item(1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().toString(), files[1].path);
    }

    void picturesAreDrawnOnce()
    {
        // The cache is shared by every chooser, so it is cleared first and only the change in its
        // draw count is compared.
        GardenPictureCache::Shared().Clear();
        const int before = GardenPictureCache::Shared().Drawn();
        Shown first;
        QCOMPARE(GardenPictureCache::Shared().Drawn() - before, kLevelCount);
        // The second chooser shows the same maps, so every picture comes from the cache and the
        // count does not grow.
        Shown second;
        QCOMPARE(GardenPictureCache::Shared().Drawn() - before, kLevelCount);
    }
};

}  // namespace ozzle

// Creates the application the widgets need and runs every private slot of ChooserTest in the order
// they are declared.
QTEST_MAIN(ozzle::ChooserTest)
#include "chooser_test.moc"
