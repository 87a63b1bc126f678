// The file dialogs the player meets: the real ones of BoxPrompter, shown and
// typed into as a player does (the name field has the keyboard), not their
// code paths called from outside. A box that pops up over a dialog is noted
// and closed, so a test never waits for an answer.
#include "app_test_support.h"

#include "app/dialogs/level_open_dialog.h"
#include "app/dialogs/prompter.h"
#include "world/level_set.h"
#include "world/level_store.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace ozzle {
namespace {

// The dialog's name field holds the keyboard, as when the player types.
bool ReadyForKeys(const QFileDialog& dialog)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return field && field->hasFocus();
}

// Drives the next file dialog while the prompter waits for it: `act` once it
// is up, then, should it still be up a moment later, Cancel. Boxes have a
// timer of their own: one pops up while `act` still waits for its key.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QFileDialog&)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(20);
        QObject::connect(&boxTimer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->close();
            }
        });
        boxTimer_.start(20);
    }

    QStringList boxes;  // the text of each box that popped up
    bool acted = false;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (acted || ++waited_ > 250) {  // done with it, or it never took the keyboard
            if (++waited_ > 260) dialog->reject();
            return;
        }
        if (!ReadyForKeys(*dialog)) return;
        acted = true;
        waited_ = 250;
        act_(*dialog);
    }

    std::function<void(QFileDialog&)> act_;
    QTimer timer_, boxTimer_;
    int waited_ = 0;
};

// Types into the name field and presses Enter, as a player does.
void Type(QFileDialog& dialog, const QString& text)
{
    QLineEdit* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void WriteLevels(const QString& path)
{
    LevelStore store;
    store.SaveLevels(path.toStdString());
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    // A name typed without an extension gets "PBL"; when only the lower-case
    // file is there (the one Save As writes), that one is opened, in the
    // dialog itself: no "File not found" box while the file is listed.
    void typedNameWithoutExtension_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("lower case only") << QStringList{"orchard.pbl"} << "orchard" << "orchard.pbl";
        QTest::newRow("upper case only") << QStringList{"orchard.PBL"} << "orchard" << "orchard.PBL";
        QTest::newRow("both: the upper case") << QStringList{"orchard.pbl", "orchard.PBL"} << "orchard" << "orchard.PBL";
        QTest::newRow("typed in full") << QStringList{"orchard.pbl", "orchard.PBL"} << "orchard.pbl" << "orchard.pbl";
    }
    void typedNameWithoutExtension()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        for (const QString& name : files) WriteLevels(folder.filePath(name));

        BoxPrompter prompter(nullptr);
        int step = 0;
        DialogDriver driver([&](QFileDialog& dialog) {
            Type(dialog, folder.path());  // the folder first, as a player goes there
            ++step;
            QTRY_COMPARE(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
            Type(dialog, typed);
            ++step;
        });
        const std::optional<QString> chosen = prompter.OpenLevelFile();
        QCOMPARE(step, 2);
        QCOMPARE(driver.boxes, QStringList());
        QCOMPARE(chosen, std::optional(folder.filePath(opened)));
    }

    // Save As starts in the current file's folder; Open, and Save As of an
    // untitled set, in the folder a level file was last opened from or saved to.
    void whereTheLevelDialogsStart_data()
    {
        QTest::addColumn<QString>("before");  // "open" or "save as" a file in folder "last"
        QTest::addColumn<QString>("then");    // "open", "save as titled" (a file in folder "current"), "save as untitled"
        QTest::addColumn<QString>("startsIn");
        QTest::newRow("save as, titled") << "" << "save as titled" << "current";
        QTest::newRow("save as titled, after an open") << "open" << "save as titled" << "current";
        QTest::newRow("save as untitled, after an open") << "open" << "save as untitled" << "last";
        QTest::newRow("open after an open") << "open" << "open" << "last";
        QTest::newRow("open after a save as") << "save as" << "open" << "last";
    }
    void whereTheLevelDialogsStart()
    {
        QFETCH(QString, before);
        QFETCH(QString, then);
        QFETCH(QString, startsIn);
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("last"));
        QDir(root.path()).mkpath(QStringLiteral("current"));
        const QString last = root.filePath(QStringLiteral("last"));
        const QString current = root.filePath(QStringLiteral("current"));
        WriteLevels(last + QStringLiteral("/old.pbl"));
        WriteLevels(current + QStringLiteral("/mine.pbl"));

        BoxPrompter prompter(nullptr);
        if (!before.isEmpty()) {
            const QString file = last + (before == "open" ? QStringLiteral("/old.pbl") : QStringLiteral("/new.pbl"));
            DialogDriver driver([&](QFileDialog& dialog) { Type(dialog, file); });
            const std::optional<QString> chosen =
                before == "open" ? prompter.OpenLevelFile() : prompter.SaveLevelFile(QString());
            QCOMPARE(chosen, std::optional(file));
        }
        QString shown;
        DialogDriver driver([&](QFileDialog& dialog) {
            shown = dialog.directory().absolutePath();
            dialog.reject();
        });
        if (then == "open")
            QVERIFY(!prompter.OpenLevelFile());
        else
            QVERIFY(!prompter.SaveLevelFile(then == "save as titled" ? current + QStringLiteral("/mine.pbl") : QString()));
        QCOMPARE(shown, QDir(startsIn == "last" ? last : current).absolutePath());
    }

    // Every file dialog shows each column whole, side by side, even for the
    // long names the recordings have.
    void columnsShowWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open a level file") << "open level";
        QTest::newRow("save a level file") << "save level";
        QTest::newRow("open a replay") << "open replay";
        QTest::newRow("save a replay") << "save replay";
    }
    void columnsShowWhole()
    {
        QFETCH(QString, dialog);
        QTemporaryDir folder;
        for (const char* name : {"2025-03-01 14-05-09 thornwood level C score 1234.ozr",
                                 "a garden with a rather long name for its level file.pbl"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }

        BoxPrompter prompter(nullptr);
        QStringList cut;
        int columns = 0;
        DialogDriver driver([&](QFileDialog& shown) {
            if (dialog == "open level") Type(shown, folder.path());
            auto* details = shown.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(details && details->isVisible());
            QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) == 1);  // the filter shows one of the two
            QTest::qWait(50);  // the columns follow what the folder holds
            const QHeaderView& header = *details->header();
            for (int column = 0; column < header.count(); ++column) {
                if (header.isSectionHidden(column)) continue;
                ++columns;
                const int needs = static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column);
                if (header.sectionSize(column) < needs)
                    cut << QStringLiteral("%1: %2 < %3")
                               .arg(header.model()->headerData(column, Qt::Horizontal).toString())
                               .arg(header.sectionSize(column))
                               .arg(needs);
            }
            if (header.length() > details->viewport()->width())
                cut << QStringLiteral("all columns %1 wide in %2").arg(header.length()).arg(details->viewport()->width());
            shown.reject();
        });
        if (dialog == "open level")
            prompter.OpenLevelFile();
        else if (dialog == "save level")
            prompter.SaveLevelFile(folder.filePath(QStringLiteral("mine.pbl")));
        else if (dialog == "open replay")
            prompter.OpenReplayFile(folder.path());
        else
            prompter.SaveReplayFile(folder.filePath(QStringLiteral("copy.ozr")));
        QVERIFY(driver.acted);
        QVERIFY(columns >= 3);  // name, size and date
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::FileDialogsTest)
#include "file_dialogs_test.moc"
