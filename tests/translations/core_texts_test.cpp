// What the core words in English, as the player reads it: in English word for
// word what the command-line tools print, in another language whole
// sentences with the core's own parts (a tile, a thing, a cell) translated
// too; and the message boxes' captions in the language spoken.
#include "app/dialogs/prompter.h"
#include "app/level_file_commands.h"
#include "app/pad/letter_picker.h"
#include "app/pad/picker_dialog.h"
#include "app/settings/language.h"
#include "app_test_support.h"
#include "editor/statistics_texts.h"
#include "solutions/level_statistics.h"
#include "solutions/solution_check.h"
#include "widgets/fonts.h"
#include "widgets/world_texts.h"
#include "world/level_checks.h"
#include "world/level_source.h"
#include "world/level_store.h"
#include "world/tiles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace ozzle;

namespace {

// Each test installs its language from this folder and checks that Translations::Install
// succeeded, so a missing or broken translation build fails the test at that step instead of
// comparing against English.
const QString kTranslations = QStringLiteral(OZZLE_TRANSLATIONS_DIR);

// Builds a level from text rows, one character per cell, handing tcRock to MapFromRows. The
// "tiles" case below counts 796 rock cells beside the four cells of "@.AD", so every cell the rows
// do not reach reads as rock.
LevelRecord Level(const QStringList& rows, std::int32_t time)
{
    std::vector<std::string> lines;
    for (const QString& row : rows) lines.push_back(row.toStdString());
    LevelRecord level;
    level.Map = MapFromRows(lines, tcRock).value();
    level.Time = time;
    // Only checkLevel's cases use this bonus. The statistics cases take only the map from here and
    // keep the bonus of the blank set's level, which is why their head line reads "Bonus 200".
    level.Bonus = 100;
    return level;
}

}  // namespace

// A Qt Test object: each private slot is one test, and a slot ending in _data fills the table of
// rows that its namesake runs once per row.
class CoreTextsTest : public QObject {
    Q_OBJECT

private slots:
    // One garden for each sentence a finding can be; `german` is the first
    // finding as a German designer reads it.
    void findingsAreWholeSentencesInEachLanguage_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("german");
        QTest::newRow("no hero start") << QStringList{".A.D"} << 300 << "Level C hat keinen Heldenstart";
        // Starts at column 0, row 0 and column 0, row 1. The sentence names the first as the extra
        // one and says that the game uses the second, so the order in which the finding reports
        // them is part of what is checked.
        QTest::newRow("two hero starts") << QStringList{"@AD", "@.."} << 300
                                         << "Level C hat einen weiteren Heldenstart bei Spalte 0, Zeile 0: Das Spiel "
                                            "startet den Helden bei Spalte 0, Zeile 1, und dieses Feld bleibt ein Block";
        QTest::newRow("no exit door") << QStringList{"@A.."} << 300 << "Level C hat keine Ausgangstür";
        // In "@AD.D" the doors stand at columns 2 and 4 of row 0; the first one is called the exit
        // door and the second one is the extra one.
        QTest::newRow("two exit doors") << QStringList{"@AD.D"} << 300
                                        << "Level C hat außer der Ausgangstür bei Spalte 2, Zeile 0 noch eine bei "
                                           "Spalte 4, Zeile 0";
        QTest::newRow("no apples") << QStringList{"@.D"} << 300 << "Level C hat keine Äpfel: Der Ausgang öffnet sich sofort";
        QTest::newRow("out of reach") << QStringList{"@.D#A"} << 300
                                      << "Level C: ein Apfel bei Spalte 4, Zeile 0 ist vom Start aus nicht erreichbar, "
                                         "auch nicht durch Graben";
        QTest::newRow("tree without axe") << QStringList{"@A.D", "#Y##"} << 300
                                          << "Level C: ein Apfelbaum bei Spalte 1, Zeile 1, aber keine Axt, die der "
                                             "Held erreichen kann";
        QTest::newRow("gate without key") << QStringList{"@A.D", "#G##"} << 300
                                          << "Level C hat ein Tor bei Spalte 1, Zeile 1, aber keinen Schlüssel";
        QTest::newRow("key without gate") << QStringList{"@AK.D"} << 300
                                          << "Level C hat einen Schlüssel bei Spalte 2, Zeile 0, aber kein Tor";
        // The apple sits at column 21 and the door at column 23, so the hero walks 23 steps. The
        // message turns these into the time 5 they need, against the level's time of 4.
        QTest::newRow("time too short") << QStringList{"@....................A.D"} << 4
                                        << "Level C hat Zeit 4: Der Held stirbt, bevor er fertig wird (der kürzeste "
                                           "Weg zu allen Äpfeln und hinaus hat mindestens 23 Schritte, Zeit 5)";
        // Here the apple is at column 20 and the door at column 22 (22 steps), with an hourglass
        // at column 3 on the way. The message still reports time 5 against the level's time of 2
        // and says that hourglasses were counted.
        QTest::newRow("time too short with an hourglass")
            << QStringList{"@..8................A.D"} << 2
            << "Level C hat Zeit 2: Der Held stirbt, bevor er fertig wird (der kürzeste Weg zu allen Äpfeln und hinaus "
               "hat mindestens 22 Schritte, Zeit 5, jede Sanduhr mitgezählt)";
        QTest::newRow("a creature steps in") << QStringList{"@M.", "A.D"} << 300
                                             << "Level C: ein Monster bei Spalte 1, Zeile 0 gelangt beim ersten Tick auf "
                                                "den Start des Helden";
        QTest::newRow("a bush grows in") << QStringList{"@&", "A.D"} << 300
                                         << "Level C: ein Busch bei Spalte 1, Zeile 0 kann jederzeit in den Start des "
                                            "Helden wachsen";
        QTest::newRow("a nut falls") << QStringList{"o##", ".##", "@AD"} << 300
                                     << "Level C: eine Nuss bei Spalte 0, Zeile 0 fällt beim ersten Tick auf den Kopf "
                                        "des Helden";
    }
    void findingsAreWholeSentencesInEachLanguage()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, time);
        QFETCH(QString, german);
        // A garden can yield more than one finding. English is checked for all of them, German
        // only for the first, so the order of findings matters for the German column.
        const std::vector<LevelFinding> findings = CheckLevel(Level(rows, time));
        QVERIFY(!findings.empty());
        // English: the tools' words, with a capital.
        for (const LevelFinding& finding : findings) {
            // The 3 is the level number, which the sentences show as the letter C (A being 1). The
            // tools print the sentence starting in lower case, and the shown text must equal it
            // with only the first character raised.
            QString tools = QString::fromStdString(FindingText(3, finding));
            tools[0] = tools[0].toUpper();
            QCOMPARE(ShownFinding(3, finding), tools);
        }
        Translations translations;
        QVERIFY(translations.Install(QStringLiteral("de"), kTranslations));
        QCOMPARE(ShownFinding(3, findings.front()), german);
    }

    // Level A of a garden, its solution played (none for an empty replay);
    // `line` is the statistics line shown in German, -1 the solution's verdict.
    void statisticsAndVerdictsAreWordedFromTheirParts_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("replay");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("german");
        QTest::newRow("head") << QStringList{"@.AD"} << 300 << "" << 0 << "Level A: Passwort „OZZLEA“, Zeit 300, Bonus 200";
        QTest::newRow("apples and a tree out of reach")
            << QStringList{"@AD#Y"} << 300 << "" << 1 << "Äpfel: 1 gesetzt und 1 Apfelbaum; 2 zu holen, 1 für den Helden nicht erreichbar";
        QTest::newRow("creatures and eggs")
            << QStringList{"@AD", "MM0"} << 300 << "" << 2 << "Tiere: 2 Monster; 1 Ei zum Ausbrüten";
        QTest::newRow("time with a verified solution")
            << QStringList{"@.AD"} << 300 << "12 R\n" << 4
            << "Zeit: 300; der kürzeste Weg braucht mindestens 0; die Lösung braucht 0 (Tick 9): 300 übrig";
        QTest::newRow("time with a failing solution")
            << QStringList{"@.tAD"} << 300 << "20 R\n" << 4
            << "Zeit: 300; die Lösung scheitert bei Tick 5: Der Held ist gestorben";
        QTest::newRow("tiles") << QStringList{"@.AD"} << 300 << "" << 5
                               << "Felder: Fels 796; Ozzle (Start) 1; Leerer Boden 1; Apfel 1; Ausgangstür 1";
        QTest::newRow("verdict: the time ran out")
            << QStringList{"@.........AD"} << 0 << "60 R\n" << -1 << "scheitert bei Tick 15: Die Zeit ist abgelaufen";
        QTest::newRow("verdict: the replay ends early")
            << QStringList{"@.AD", "A###"} << 300 << "12 R\n" << -1
            << "scheitert bei Tick 12: Die Aufzeichnung endet, bevor das Level geschafft ist (1 Äpfel übrig)";
        // An empty replay leaves no solution at all, and the verdict is then the single word for a
        // missing solution.
        QTest::newRow("verdict: missing") << QStringList{"@.AD"} << 300 << "" << -1 << "fehlt";
    }
    void statisticsAndVerdictsAreWordedFromTheirParts()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, time);
        QFETCH(QString, replay);
        QFETCH(int, line);
        QFETCH(QString, german);
        LevelSet set = BlankLevelSet();
        LevelRecord& level = set.Level(1);
        // The time is set apart from the map, and the rest of the blank set's level is kept as it
        // was.
        level.Map = Level(rows, time).Map;
        level.Time = time;
        std::optional<LevelSolution> solution;
        if (!replay.isEmpty())
            solution = SolutionFor(level, "ozzle-replay 1\nlevel 1\n" + replay.toStdString());
        const SolutionCheck check = CheckSolution(set, 1, solution);
        const LevelStatistics statistics = StatisticsOf(level);
        // English: word for word what `ozzle-levels stats` prints.
        QStringList tools;
        // These are the lines `ozzle-levels stats` prints. Before any translation is installed,
        // the shown lines must match them exactly, in number and order.
        for (const std::string& text : StatisticsLines(1, level, statistics, check)) tools << QString::fromStdString(text);
        QCOMPARE(ShownStatisticsLines(1, level, statistics, check), tools);
        QCOMPARE(ShownSolutionCheck(check), QString::fromStdString(SolutionCheckText(check)));
        Translations translations;
        QVERIFY(translations.Install(QStringLiteral("de"), kTranslations));
        // A negative line picks the solution's verdict; any other value indexes the shown
        // statistics lines. For example, 4 is the time line and 5 the tiles line.
        QCOMPARE(line < 0 ? ShownSolutionCheck(check) : ShownStatisticsLines(1, level, statistics, check).at(line), german);
    }

    void tileLabelsAndCellsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cell");
        QTest::newRow("en") << "en" << int{tcRockRoundTL} << "Rock, rounded top-left" << "column 3, row 4";
        QTest::newRow("de") << "de" << int{tcRockRoundTL} << "Fels, oben links rund" << "Spalte 3, Zeile 4";
        QTest::newRow("fr") << "fr" << int{tcWateringCan} << "Arrosoir" << "colonne 3, ligne 4";
        QTest::newRow("es") << "es" << int{tcAppleTree} << "Manzano" << "columna 3, fila 4";
        // 200 is not a tile code, so the label falls back to the translated text for an unknown
        // tile, while the cell is still worded normally.
        QTest::newRow("an unknown code") << "de" << 200 << "Unbekanntes Feld" << "Spalte 3, Zeile 4";
    }
    void tileLabelsAndCellsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QString, cell);
        Translations translations;
        QVERIFY(translations.Install(language, kTranslations));
        QCOMPARE(ShownTileLabel(code), label);
        // The cell is given as column 3, row 4. Each language must word both numbers in that
        // order.
        QCOMPARE(ShownCell({3, 4}), cell);
    }

    // The store's lines are translated one by one; the file's path is kept.
    void aLevelFileMessageIsTranslatedAroundItsPath()
    {
        Translations translations;
        QVERIFY(translations.Install(QStringLiteral("fr"), kTranslations));
        LevelStore store;
        // The folder does not exist, so loading reports Missing. The path holds spaces and
        // capitals, and the French text must carry it unchanged between its translated lines.
        const std::string path = "/nowhere/The Level File.pbl";
        const LoadReport report = store.LoadLevels(path);
        QCOMPARE(report.failure, LoadFailure::Missing);
        // The scripted prompter records each message instead of opening a box. This lets the test
        // read the exact text and check that exactly one message was shown.
        auto script = std::make_shared<ScriptedPrompter::Script>();
        ScriptedPrompter prompter(script);
        ShowLoadMessages(prompter, report);
        QCOMPARE(script->shown.size(), std::size_t{1});
        QCOMPARE(script->shown[0].text, QStringLiteral("Le fichier de niveaux\n\n/nowhere/The Level File.pbl\n\nest "
                                                       "introuvable. Veuillez vérifier le fichier."));
    }

    void aBoxCaptionIsInTheLanguageSpoken()
    {
        Translations translations;
        QVERIFY(translations.Install(QStringLiteral("fr"), kTranslations));
        QString caption;
        QTimer closer;  // the box is modal: looked for from its own loop
        // Warning blocks in the box's own event loop, so the timer has to be started before the
        // call. Every 10 ms it looks for the modal box, keeps its caption and closes it; without
        // it, the test would wait for ever.
        connect(&closer, &QTimer::timeout, this, [&caption] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                box->close();
            }
        });
        closer.start(10);
        // Without a parent widget the box is a top-level window, which becomes the active modal
        // widget the timer looks for.
        BoxPrompter(nullptr).Warning(QStringLiteral("Attention"));
        QCOMPARE(caption, QStringLiteral("Avertissement"));
    }

    // The picker's command row is as wide in every language: each word must fit its cell.
    void theLetterPickersWordsFitTheirCells_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"}) QTest::newRow(language) << language;
    }
    void theLetterPickersWordsFitTheirCells()
    {
        QFETCH(QString, language);
        Translations translations;
        QVERIFY(translations.Install(language, kTranslations));
        // The words are measured in the 11-point sans font, the font the check assumes the picker
        // uses.
        const QFontMetrics metrics(SansFont(11));
        for (const auto& dialog : {PickerDialog::ForPassword(), PickerDialog::ForHighScoreName()})
            for (const char* word : {"Space", "Delete", "OK"}) {
                // The caption is looked up in the ozzle::LetterPicker context, so it is the word
                // that language's translation file gives the picker.
                const QString caption = QCoreApplication::translate("ozzle::LetterPicker", word);
                // A valid cell is required first, so a word missing from the picker fails here
                // instead of being measured against an empty rectangle.
                const QRect cell = dialog->picker()->cellRect(caption);
                QVERIFY2(cell.isValid(), qPrintable(caption));
                // The text's advance plus 4 pixels must not exceed the cell. For example, a word
                // 60 px wide needs a cell at least 64 px wide.
                QVERIFY2(metrics.horizontalAdvance(caption) + 4 <= cell.width(),
                         qPrintable(QStringLiteral("%1 in a cell %2 wide").arg(caption).arg(cell.width())));
            }
    }
};

// QTEST_MAIN builds the application object and runs every private slot in turn. The message box
// and the picker dialogs need that application to exist.
QTEST_MAIN(CoreTextsTest)
#include "core_texts_test.moc"
