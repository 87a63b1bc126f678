// The level set's file commands: Open, Save, Save As, the question whether to
// save changes first, and the window caption that names the current file.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>

class QAction;

namespace ozzle {

class LevelStore;
class Prompter;
struct LevelSolutions;
struct LoadReport;

// What the caption calls a file: its name after the last "/", without a final
// ".pbl" (lower case only); "Untitled" without a file.
QString DisplayNameOf(const std::string& currentFileName);

// Shows a load's messages, each in its own box, in order.
void ShowLoadMessages(Prompter& prompter, const LoadReport& report);

class LevelFileCommands {
    Q_DECLARE_TR_FUNCTIONS(ozzle::LevelFileCommands)

public:
    struct Window {
        std::function<void(const QString&)> setCaption;
        std::function<void()> repaint;
        // Open has read a file, or failed to: the editor's turn (its password, its undo).
        std::function<void(const LoadReport&)> loaded;
    };

    // `solutions` go with the set: read beside the level file it comes from,
    // written beside the file it is saved to, emptied with the set.
    LevelFileCommands(LevelStore& store, LevelSolutions& solutions, Prompter& prompter, QAction& saveItem, Window window);

    // SetTitle: the caption becomes "Ozzle's Garden - " and the display name.
    void SetTitle();
    const QString& DisplayName() const { return displayName_; }

    // ClearLevels with what goes with it on the window: Save disabled, caption.
    void ClearLevels();

    // SaveModified: asks "Save changes to <name>?"; false means the command
    // that asked must not go on (Cancel, a cancelled save dialog, a failed save).
    bool SaveModified();
    // The guard of Open, New and closing: true when the set may be replaced.
    bool MayProceed();

    void OpenFile();
    // Open without its dialog and without asking about changes: the file
    // named when the program was started.
    void OpenPath(const QString& path);
    // Reads a recovery copy (and the solutions beside it) as the levels of
    // `originalName` (empty: "Untitled") with their changes still unsaved.
    void Restore(const QString& copy, const QString& originalName);
    void Save();
    void SaveAs();

    // The solutions file beside a level file just read (none without one). A
    // damaged file is reported; what could be read is kept, and the damaged
    // file itself is kept as NAME.solutions.bak when the set is next saved.
    void LoadSolutionsBeside(const std::string& levelFilePath);

private:
    // Reads a level file as the levels of `name`; true when it was read.
    bool Load(const QString& path, const QString& name);
    bool SaveTo(const QString& path);
    bool SaveAsName(const QString& path);
    bool SaveSolutionsBeside(const QString& levelFilePath);

    LevelStore& store_;
    LevelSolutions& solutions_;
    bool keepDamagedSolutions_ = false;
    Prompter& prompter_;
    QAction& saveItem_;
    Window window_;
    QString displayName_;
};

}  // namespace ozzle
