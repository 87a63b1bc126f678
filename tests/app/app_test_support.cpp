/*
 * Test helpers: toString overloads that let QCOMPARE print held keys and level maps, and a
 * ScriptedPrompter that takes answers and file names from a shared script queue and records each
 * prompt. StartFolder and WindowUnderTest build a MainWindow over a folder with that prompter.
 * UseFreshSettings points QSettings and the data folder at a new empty folder for everything
 * created after it.
 */
#include "app_test_support.h"

#include "app/main_window.h"
#include "app/settings/settings_store.h"
#include "replay/key_letters.h"
#include "world/tiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace ozzle {
namespace {

// A function-local static, so the directory is made on first use and lasts for the whole run.
QTemporaryDir& SettingsRoot()
{
    static QTemporaryDir root;
    return root;
}

// Each UseFreshSettings call raises this, giving folders 1, 2, 3 and so on under the root.
int settingsGeneration = 0;

}  // namespace

// Letters follow the order of kKeyLetters, and "-" means no key is held. QTest frees the returned
// copy, hence qstrdup.
char* toString(const HeldKeys& keys)
{
    std::string letters;
    for (const KeyLetter& key : kKeyLetters)
        if (key.key && keys.*key.key) letters += key.letter;
    return qstrdup(letters.empty() ? "-" : letters.c_str());
}

char* toString(const LevelMap& map)
{
    std::string rows;
    for (int row = 0; row < kMapRows; ++row) {
        // Each row is preceded by a newline, so the printed map starts on its own line.
        rows += '\n';
        for (int column = 0; column < kMapColumns; ++column) rows += GlyphOf(map.at(column, row));
    }
    return qstrdup(rows.c_str());
}

Answer ScriptedPrompter::Confirm(const QString& text, bool withCancel)
{
    script_->shown.push_back({QStringLiteral("Confirm"), text});
    // The prompt is recorded even when the queue is empty; then the answer is Cancel if it was
    // offered, otherwise No.
    if (script_->answers.empty()) return withCancel ? Answer::Cancel : Answer::No;
    const Answer answer = script_->answers.front();
    script_->answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompter::NextFileName()
{
    if (script_->fileNames.empty()) return std::nullopt;
    const QString name = script_->fileNames.front();
    script_->fileNames.pop_front();
    // An empty queued name reads as no file chosen, the same as an empty queue.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

StartFolder::StartFolder(bool withDefaultFile)
{
    if (withDefaultFile) QFile::copy(QStringLiteral(OZZLE_DEFAULT_PBL), file(QStringLiteral("default.pbl")));
}

WindowUnderTest::WindowUnderTest(const StartFolder& folder)
    : window(std::make_unique<MainWindow>(ReadStartLanguage(SettingsStore()), std::make_unique<ScriptedPrompter>(script),
                                          folder.path()))
{
}

WindowUnderTest::~WindowUnderTest() = default;

void UseFreshSettings()
{
    const QString folder = SettingsRoot().path() + QStringLiteral("/%1").arg(++settingsGeneration);
    QDir().mkpath(folder);
    // Only QSettings objects made after this call use the new folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    // The recordings of the games played go to the user's data folder: a fresh one too.
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/data")).toLocal8Bit());
}

QString SettingsFile()
{
    return SettingsStore::FilePath();  // without opening it: it may be a FIFO
}

void WriteSettingsFile(const QByteArray& contents)
{
    const QString name = SettingsFile();
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    // Truncate replaces whatever the file held before.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(contents);
}

}  // namespace ozzle
