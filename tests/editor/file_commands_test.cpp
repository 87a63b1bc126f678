// The editor's file commands: the save question before Open, the caption,
// Save and Save As, and what a failed load or save reports.
#include "editor_fixture.h"

#include "app/main_menus.h"

#include <QAction>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace ozzle {

// Each slot builds its own EditorUnderTest and answers dialogs from its script. fileNames gives
// the file dialogs their paths in order, answers gives the questions theirs, and shown records
// each message box's kind and text.
class FileCommandsTest : public QObject {
    Q_OBJECT

    static LevelSet Marked(const std::string& password)
    {
        // This set differs from the blank set only in level 5's password, so comparing Levels
        // shows which set is loaded.
        LevelSet set = BlankLevelSet();
        set.Level(5).Password = password;
        return set;
    }

private slots:
    void init() { UseFreshSettings(); }

    void openWithoutChangesGoesStraightToTheDialog()
    {
        EditorUnderTest ed;
        ed.store().Modified = false;
        const QString path = ed.folder.file(QStringLiteral("other.pbl"));
        WriteLevelFile(path, Marked("OTHER"));
        // The set is unmodified, so no save question comes before the dialog, and this path is the
        // dialog's only answer.
        ed.test.script->fileNames = {path};
        ed.window().Parts().menus->action(Item::EditorOpen).trigger();
        QVERIFY(ed.shown().empty());
        QCOMPARE(ed.store().Levels, Marked("OTHER"));
        // A newly opened set is edited from level 1.
        QCOMPARE(ed.editor().EditLevel(), 1);
    }

    // With changes to an untitled set, Open asks first. Yes without a file
    // name asks for one; cancelling that cancels the Open. No goes on to the
    // open dialog; cancelling that keeps the changed set, still modified.
    void saveQuestionBeforeOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("fileNames");  // "" cancels a dialog; "save" and "open" are files
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        // Cancelling the save dialog cancels the whole Open, so the queued open dialog is never
        // reached.
        QTest::newRow("yes, save dialog cancelled") << int(Answer::Yes) << QStringList{""} << false << false;
        // The first dialog saves to saved.pbl, and the second opens other.pbl.
        QTest::newRow("yes, saved, opened") << int(Answer::Yes) << QStringList{"save", "open"} << true << true;
        QTest::newRow("no, open dialog cancelled") << int(Answer::No) << QStringList{""} << false << false;
        QTest::newRow("no, opened") << int(Answer::No) << QStringList{"open"} << true << false;
        QTest::newRow("cancel") << int(Answer::Cancel) << QStringList{"open"} << false << false;
    }
    void saveQuestionBeforeOpen()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, fileNames);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        EditorUnderTest ed(Marked("EDITED"));
        ed.store().Modified = true;
        const QString savePath = ed.folder.file(QStringLiteral("saved.pbl"));
        const QString openPath = ed.folder.file(QStringLiteral("other.pbl"));
        WriteLevelFile(openPath, Marked("OTHER"));
        // The answer is kept as an int in the data table and turned back into an Answer here.
        ed.test.script->answers = {Answer(answer)};
        for (const QString& name : fileNames)
            ed.test.script->fileNames.push_back(name == "save" ? savePath : name == "open" ? openPath : QString());
        ed.window().Parts().menus->action(Item::EditorOpen).trigger();

        QCOMPARE(ed.shown().at(0).box, QStringLiteral("Confirm"));
        QCOMPARE(ed.shown().at(0).text, QStringLiteral("Save changes to Untitled?"));
        // Each queued file name must have been used, except under Cancel, where no dialog opens.
        QVERIFY(ed.test.script->fileNames.empty() || answer == int(Answer::Cancel));
        QCOMPARE(QFile::exists(savePath), saved);
        QCOMPARE(ed.store().Levels, opened ? Marked("OTHER") : Marked("EDITED"));
        // The set stays modified only when it was neither saved nor replaced, as in the row "no,
        // open dialog cancelled".
        QCOMPARE(ed.store().Modified, !opened && !saved);
        // A set that was opened names the caption even when a save came first. So the row "yes,
        // saved, opened" shows "other", not "saved".
        QCOMPARE(ed.window().windowTitle(), opened ? QStringLiteral("Ozzle's Garden - other")
                                            : saved ? QStringLiteral("Ozzle's Garden - saved")
                                                    : QStringLiteral("Ozzle's Garden - Untitled"));
    }

    // Only a lower-case ".pbl" is left out of the caption.
    void captionNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Only this exact lower-case ending is dropped. ".PBL" and a ".pbl" followed by more text
        // stay whole.
        QTest::newRow("x.pbl") << "x.pbl" << "Ozzle's Garden - x";
        QTest::newRow("x.PBL") << "x.PBL" << "Ozzle's Garden - x.PBL";
        QTest::newRow("x.pbl.bak") << "x.pbl.bak" << "Ozzle's Garden - x.pbl.bak";
    }
    void captionNamesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        EditorUnderTest ed;
        const QString path = ed.folder.file(name);
        WriteLevelFile(path, Marked("X"));
        ed.test.script->fileNames = {path};
        ed.window().Parts().menus->action(Item::EditorOpen).trigger();
        QCOMPARE(ed.window().windowTitle(), caption);
        // Save becomes enabled once the set has a file. The store keeps the full path, not the
        // caption's short name.
        QVERIFY(ed.window().Parts().menus->action(Item::Save).isEnabled());
        QCOMPARE(ed.store().CurrentFileName, path.toStdString());
    }

    // After Save As, Save writes to that name without asking.
    void saveAsThenSave()
    {
        EditorUnderTest ed(Marked("FIRST"));
        // An untitled set cannot be saved without a name, so Save starts disabled.
        QVERIFY(!ed.window().Parts().menus->action(Item::Save).isEnabled());
        const QString path = ed.folder.file(QStringLiteral("mine.pbl"));
        ed.test.script->fileNames = {path};
        ed.window().Parts().menus->action(Item::SaveAs).trigger();
        QVERIFY(ed.window().Parts().menus->action(Item::Save).isEnabled());
        QCOMPARE(ed.window().windowTitle(), QStringLiteral("Ozzle's Garden - mine"));

        ed.store().Levels.Level(5).Password = "SECOND";
        ed.store().Modified = true;
        ed.window().Parts().menus->action(Item::Save).trigger();
        // Save uses the name from Save As, so there is no dialog and no message.
        QVERIFY(ed.shown().empty());
        QVERIFY(!ed.store().Modified);
        LevelStore reread;
        // A second LevelStore reads the file back from disk, so the test checks what was written
        // rather than what is in memory.
        QVERIFY(reread.LoadLevels(path.toStdString()).Succeeded());
        QCOMPARE(reread.Levels, Marked("SECOND"));
    }

    // A Save As that fails leaves the name the set had: Save goes on
    // writing there, and the caption goes on naming it. The same for the
    // name asked for by the save question of an untitled set.
    void failedSaveAsKeepsTheName_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("Save As of a set with a file") << true;
        QTest::newRow("save question of an untitled set") << false;
    }
    void failedSaveAsKeepsTheName()
    {
        QFETCH(bool, titled);
        EditorUnderTest ed(Marked("FIRST"));
        const QString mine = ed.folder.file(QStringLiteral("mine.pbl"));
        if (titled) {
            WriteLevelFile(mine, Marked("FIRST"));
            ed.test.script->fileNames = {mine};
            ed.window().Parts().menus->action(Item::EditorOpen).trigger();
        }
        // The name and caption are taken before the failing save. In the untitled case the name is
        // empty and the caption says Untitled.
        const std::string name = ed.store().CurrentFileName;
        const QString caption = ed.window().windowTitle();
        ed.store().Levels.Level(5).Password = "SECOND";
        ed.store().Modified = true;

        // The folder in this path is never created, so writing the file fails.
        const QString failing = ed.folder.file(QStringLiteral("no such folder/other.pbl"));
        ed.test.script->fileNames = {failing};
        // Yes answers the save question that New asks about the modified set. The failing path
        // then answers the name it asks for.
        ed.test.script->answers = {Answer::Yes};
        ed.window().Parts().menus->action(titled ? Item::SaveAs : Item::NewLevelSet).trigger();
        QCOMPARE(ed.shown().back().box, QStringLiteral("Error"));
        QCOMPARE(ed.store().CurrentFileName, name);
        QCOMPARE(ed.window().windowTitle(), caption);
        // Save stays enabled only where the set already had a file.
        QCOMPARE(ed.window().Parts().menus->action(Item::Save).isEnabled(), titled);
        QVERIFY(ed.store().Modified);

        // The untitled set has no file for Save to write to.
        if (!titled) return;
        ed.window().Parts().menus->action(Item::Save).trigger();
        QVERIFY(!ed.store().Modified);
        LevelStore reread;
        QVERIFY(reread.LoadLevels(mine.toStdString()).Succeeded());
        QCOMPARE(reread.Levels, Marked("SECOND"));
    }

    // A save that fails is reported with the system's words and stops the
    // New that asked for it.
    void failedSaveStopsNew()
    {
        EditorUnderTest ed(Marked("EDITED"));
        const QString path = ed.folder.file(QStringLiteral("no such folder/mine.pbl"));
        // The set already has a name, inside a folder that does not exist. So Yes saves straight
        // there and fails, with no file dialog.
        ed.store().CurrentFileName = path.toStdString();
        ed.store().Modified = true;
        ed.test.script->answers = {Answer::Yes};
        ed.window().Parts().menus->action(Item::NewLevelSet).trigger();

        // Two boxes are shown: the question, then the error.
        QCOMPARE(ed.shown().size(), std::size_t(2));
        QCOMPARE(ed.shown()[1].box, QStringLiteral("Error"));
        // The error shows the path, a blank line, and then the system's own text.
        QVERIFY(ed.shown()[1].text.startsWith(path + QStringLiteral("\n\n")));
        QVERIFY(ed.shown()[1].text.size() > path.size() + 2);  // the system's text follows
        QCOMPARE(ed.store().Levels, Marked("EDITED"));  // New did not happen
        QVERIFY(ed.store().Modified);
        QVERIFY(!QFile::exists(path));
    }

    // The level file's failures, each with its exact lines.
    void failedOpens_data()
    {
        QTest::addColumn<QByteArray>("contents");  // "missing": no file
        QTest::addColumn<QString>("lastLines");
        QTest::addColumn<bool>("blank");
        QTest::newRow("missing") << QByteArray("missing") << "Cannot be located. Please check file." << false;
        // "ILT" followed by 8210 'x' bytes makes the 8213-byte file the row is named for. The load
        // fails, and the set already opened stays.
        QTest::newRow("8213 bytes") << QByteArray("ILT").append(8210, 'x')
                                    << "Is not an Ozzle's Garden Level File or is corrupted." << false;
        QTest::newRow("checksum") << QByteArray()
                                  << "Is not an Ozzle's Garden Level File or is corrupted.\n"
                                     "Cleared all levels in memory to prevent system failure."
                                  << true;
    }
    void failedOpens()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, lastLines);
        QFETCH(bool, blank);
        EditorUnderTest ed;
        const QString mine = ed.folder.file(QStringLiteral("mine.pbl"));
        WriteLevelFile(mine, Marked("MINE"));
        ed.test.script->fileNames = {mine};
        // mine.pbl is opened first, so there is a named set for a failed load to keep or clear.
        ed.window().Parts().menus->action(Item::EditorOpen).trigger();
        const QString path = ed.folder.file(QStringLiteral("bad.pbl"));
        if (contents.isEmpty()) {  // a good file with one byte changed
            WriteLevelFile(path, Marked("OTHER"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The byte at offset 100 is overwritten in place, so the file keeps its length.
            file.seek(100);
            file.write("\x01", 1);
        } else if (contents != "missing") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        ed.test.script->fileNames = {path};
        ed.window().Parts().menus->action(Item::EditorOpen).trigger();
        QCOMPARE(ed.shown().size(), std::size_t(1));
        QCOMPARE(ed.shown()[0].box, QStringLiteral("Warning"));
        // The text shows the heading, the path and the row's lines, each separated by a blank
        // line.
        QCOMPARE(ed.shown()[0].text, QStringLiteral("The Level File\n\n%1\n\n%2").arg(path, lastLines));
        // When the levels are cleared, the file name goes as well: the caption says Untitled and
        // Save is disabled. Otherwise mine.pbl stays named.
        QCOMPARE(ed.store().Levels, blank ? BlankLevelSet() : Marked("MINE"));
        QCOMPARE(ed.window().windowTitle(), blank ? QStringLiteral("Ozzle's Garden - Untitled") : QStringLiteral("Ozzle's Garden - mine"));
        QCOMPARE(ed.store().CurrentFileName.empty(), blank);
        QCOMPARE(ed.window().Parts().menus->action(Item::Save).isEnabled(), !blank);
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::FileCommandsTest)
#include "file_commands_test.moc"
