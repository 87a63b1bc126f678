// What the window tests share: a scripted prompter that records every box,
// a start directory with the default level file, and a settings location of
// their own.
#pragma once

#include "app/dialogs/prompter.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace ozzle {

class MainWindow;
struct HeldKeys;
struct LevelMap;

// How a failed QCOMPARE shows these: the letters of the keys held as a replay
// writes them ("RU"; "-" for none), and a map as rows of level-source characters.
char* toString(const HeldKeys& keys);
char* toString(const LevelMap& map);

struct Shown {
    QString box;  // "Warning", "Error", "Information" or "Confirm"
    QString text;
};

class ScriptedPrompter : public Prompter {
public:
    // Filled by the test before the command; what is not scripted answers Cancel.
    struct Script {
        std::deque<Answer> answers;
        std::deque<QString> fileNames;  // an empty name cancels the dialog
        std::vector<Shown> shown;
    };

    explicit ScriptedPrompter(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    void Warning(const QString& text) override { script_->shown.push_back({QStringLiteral("Warning"), text}); }
    void Error(const QString& text) override { script_->shown.push_back({QStringLiteral("Error"), text}); }
    void Information(const QString& text) override { script_->shown.push_back({QStringLiteral("Information"), text}); }
    Answer Confirm(const QString& text, bool withCancel) override;
    std::optional<QString> OpenLevelFile() override { return NextFileName(); }
    std::optional<QString> SaveLevelFile(const QString&) override { return NextFileName(); }
    std::optional<QString> OpenReplayFile(const QString&) override { return NextFileName(); }
    std::optional<QString> SaveReplayFile(const QString&) override { return NextFileName(); }
    std::optional<QString> SavePictureFile(const QString&) override { return NextFileName(); }

private:
    std::optional<QString> NextFileName();
    std::shared_ptr<Script> script_;
};

// A start directory holding the delivered default level file.
class StartFolder {
public:
    explicit StartFolder(bool withDefaultFile = true);
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
};

// A window over a start folder, with its script.
struct WindowUnderTest {
    explicit WindowUnderTest(const StartFolder& folder);
    ~WindowUnderTest();

    std::shared_ptr<ScriptedPrompter::Script> script = std::make_shared<ScriptedPrompter::Script>();
    std::unique_ptr<MainWindow> window;
};

// Points the settings store and the user's data folder (where the games'
// recordings go) at a fresh empty folder; call before each test.
void UseFreshSettings();
// The settings file the store writes.
QString SettingsFile();
void WriteSettingsFile(const QByteArray& contents);

}  // namespace ozzle
