// Verified solutions in the editor: Record Solution keeps a finished test
// game, the state at each level's letter follows changes (checked again in
// the background), and the solutions file goes beside the level file when it
// is saved and comes back when it is opened; a damaged one loses nothing.
#include "editor_fixture.h"

#include "app/level_file_commands.h"
#include "app/main_menus.h"
#include "editor/editor_status.h"
#include "editor/solution_checks.h"
#include "replay/replay_file.h"
#include "replay/replay_runner.h"
#include "solutions/solutions_file.h"
#include "world/tiles.h"

#include <QAction>
#include <QFile>
#include <QtTest>

namespace ozzle {
namespace {

void Trigger(EditorUnderTest& ed, Item item)
{
    ed.window().Parts().menus->action(item).trigger();
}

// A recorded test game of level B with Right held until it ends.
void RecordWalkingRight(EditorUnderTest& ed, Answer keep)
{
    Trigger(ed, Item::EditLevelB);
    ed.test.script->answers = {keep};
    Trigger(ed, Item::RecordSolution);
    QVERIFY(ed.window().Parts().test.Recording());
    for (int tick = 0; tick < 5000 && ed.window().mode() == WindowMode::Game; ++tick) {
        ed.window().Parts().keys.Press(Qt::Key_Right, false);
        ed.window().Tick();
    }
    QCOMPARE(ed.window().mode(), WindowMode::Edit);
    QTRY_VERIFY(!ed.shown().empty());
}

SolutionState StateOf(EditorUnderTest& ed, int level)
{
    return ed.editor().solutionChecks().State(level);
}

}  // namespace

class SolutionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void aFinishedRecordingIsKeptAndVerified()
    {
        EditorUnderTest ed(WalkRightSet());
        ed.store().Modified = false;
        RecordWalkingRight(ed, Answer::Yes);
        QCOMPARE(ed.shown().back().box, QStringLiteral("Confirm"));
        QCOMPARE(ed.shown().back().text, QStringLiteral("Level B was finished. Keep this game as the level's solution?"));
        QVERIFY(ed.window().Parts().solutions.Level(2).has_value());
        // It carries checkpoints, and they match the level it was made on.
        const ParsedReplay kept = ParseReplay(ed.window().Parts().solutions.Level(2)->replay);
        QVERIFY(kept.script);
        QVERIFY(!kept.script->checkpoints.empty());
        QVERIFY(!RunReplay(ed.store().Levels, *kept.script).divergence);
        QVERIFY(ed.store().Modified);
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Verified);
        QCOMPARE(ed.editor().status().LetterText(2), QStringLiteral("B \u2713"));
        QCOMPARE(ed.editor().status().LetterToolTip(2), QStringLiteral("Level B: verified"));
        QCOMPARE(StateOf(ed, 1), SolutionState::None);
    }

    void aRecordingNotKeptLeavesNoSolution()
    {
        EditorUnderTest ed(WalkRightSet());
        RecordWalkingRight(ed, Answer::No);
        QVERIFY(!ed.window().Parts().solutions.Level(2).has_value());
        QCOMPARE(StateOf(ed, 2), SolutionState::None);
    }

    // A change that blocks the walk makes the solution stale; undoing it
    // makes it verified again. A change it survives keeps it verified.
    void theStateFollowsChanges()
    {
        EditorUnderTest ed(WalkRightSet());
        RecordWalkingRight(ed, Answer::Yes);
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Verified);

        Click(ed.window(), PaletteCell(tcRock));
        Click(ed.window(), CellCentre(7, 5));
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Stale);
        QCOMPARE(ed.editor().status().LetterText(2), QStringLiteral("B \u2717"));

        Trigger(ed, Item::Undo);
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Verified);

        Click(ed.window(), CellCentre(20, 20));  // far from the walk
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Verified);
        QCOMPARE(ed.window().Parts().solutions.Level(2)->recordSha256, LevelRecordSha256(ed.store().Levels.Level(2)));
    }

    // Save As writes NAME.solutions beside NAME.pbl; opening the level file
    // brings the solutions back with it.
    void solutionsAreSavedAndOpenedWithTheLevelFile()
    {
        EditorUnderTest ed(WalkRightSet());
        RecordWalkingRight(ed, Answer::Yes);
        const QString path = ed.folder.file(QStringLiteral("walk.pbl"));
        ed.test.script->fileNames = {path};
        Trigger(ed, Item::SaveAs);
        QVERIFY(!ed.store().Modified);
        const SolutionsFileRead read = ReadSolutionsFile(ed.folder.file(QStringLiteral("walk.solutions")).toStdString());
        QVERIFY(read.exists);
        QVERIFY(read.parsed.problems.empty());
        QCOMPARE(read.parsed.solutions, ed.window().Parts().solutions);

        const LevelSolutions saved = ed.window().Parts().solutions;
        ed.test.script->answers = {Answer::No};
        Trigger(ed, Item::NewLevelSet);
        QCOMPARE(ed.window().Parts().solutions, LevelSolutions{});
        QCOMPARE(StateOf(ed, 2), SolutionState::None);
        ed.test.script->fileNames = {path};
        Trigger(ed, Item::EditorOpen);
        QCOMPARE(ed.window().Parts().solutions, saved);
        QTRY_COMPARE(StateOf(ed, 2), SolutionState::Verified);
    }

    // What can be read of a damaged solutions file is kept, the designer is
    // told where the damage is, and the next save keeps the damaged file aside.
    void aDamagedSolutionsFileLosesNothing()
    {
        EditorUnderTest ed(WalkRightSet());
        RecordWalkingRight(ed, Answer::Yes);
        const LevelSolutions good = ed.window().Parts().solutions;
        const QString levelPath = ed.folder.file(QStringLiteral("hurt.pbl"));
        const QString solutionsPath = ed.folder.file(QStringLiteral("hurt.solutions"));
        WriteLevelFile(levelPath, WalkRightSet());
        const QByteArray damaged = QByteArray::fromStdString(WriteSolutions(good)) + "level Q\n";
        {
            QFile file(solutionsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        ed.store().Modified = false;
        ed.test.script->fileNames = {levelPath};
        ed.shown().clear();
        Trigger(ed, Item::EditorOpen);
        QCOMPARE(ed.shown().size(), std::size_t(1));
        QCOMPARE(ed.shown()[0].box, QStringLiteral("Warning"));
        QVERIFY(ed.shown()[0].text.contains(solutionsPath));
        QVERIFY(ed.shown()[0].text.contains(QStringLiteral("line ")));
        QCOMPARE(ed.window().Parts().solutions, good);

        ed.window().Parts().files->Save();
        QFile kept(solutionsPath + QStringLiteral(".bak"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        const SolutionsFileRead reread = ReadSolutionsFile(solutionsPath.toStdString());
        QVERIFY(reread.parsed.problems.empty());
        QCOMPARE(reread.parsed.solutions, good);
    }

    // A damaged file the game has saved once reads back damaged (a block
    // that lost its record line stays without one), but opening and saving it
    // again changes nothing, and the copy of the original stays as it was.
    void savingADamagedFileAgainKeepsTheOriginalAside()
    {
        EditorUnderTest ed(WalkRightSet());
        RecordWalkingRight(ed, Answer::Yes);
        const QString levelPath = ed.folder.file(QStringLiteral("hurt.pbl"));
        const QString solutionsPath = ed.folder.file(QStringLiteral("hurt.solutions"));
        WriteLevelFile(levelPath, WalkRightSet());
        QByteArray damaged = QByteArray::fromStdString(WriteSolutions(ed.window().Parts().solutions));
        const qsizetype record = damaged.indexOf("record ");
        damaged.remove(record, damaged.indexOf('\n', record) + 1 - record);
        const auto readAll = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        {
            QFile file(solutionsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QByteArray firstSave;
        for (int round = 1; round <= 3; ++round) {
            ed.store().Modified = false;
            ed.test.script->fileNames = {levelPath};
            Trigger(ed, Item::EditorOpen);
            ed.window().Parts().files->Save();
            if (round == 1) firstSave = readAll(solutionsPath);
            QCOMPARE(readAll(solutionsPath), firstSave);
            QCOMPARE(readAll(solutionsPath + QStringLiteral(".bak")), damaged);
        }
    }

    // A set without solutions writes no solutions file.
    void noSolutionsNoFile()
    {
        EditorUnderTest ed(WalkRightSet());
        const QString path = ed.folder.file(QStringLiteral("plain.pbl"));
        ed.test.script->fileNames = {path};
        Trigger(ed, Item::SaveAs);
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(ed.folder.file(QStringLiteral("plain.solutions"))));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::SolutionsTest)
#include "solutions_test.moc"
