/*
 * Carries out the level set's file commands on a LevelStore and a LevelSolutions held by
 * reference. A load reads the levels, shows the store's messages, then reads the solutions file
 * beside the level file and names the set. A save writes the levels first and the solutions beside
 * them only when that worked. keepDamagedSolutions_ links the two: it is set when a damaged
 * solutions file was read, and it makes the next save copy that file to .bak before overwriting
 * it. The caption and the Save item follow CurrentFileName through SetTitle.
 */
#include "app/level_file_commands.h"

#include "app/dialogs/prompter.h"
#include "solutions/solutions_file.h"
#include "world/level_store.h"

#include <QAction>

#include <filesystem>

namespace ozzle {

QString DisplayNameOf(const std::string& currentFileName)
{
    if (currentFileName.empty()) return QCoreApplication::translate("ozzle::LevelFileCommands", "Untitled");
    QString name = QString::fromStdString(currentFileName);
    // lastIndexOf gives -1 without a slash, so mid(0) keeps the whole name; "/a/Set.pbl" gives
    // "Set", while "Set.PBL" keeps its ending.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QStringLiteral(".pbl"), Qt::CaseSensitive)) name.chop(4);
    return name;
}

void ShowLoadMessages(Prompter& prompter, const LoadReport& report)
{
    for (const UserMessage& message : report.messages) {
        QStringList lines;
        // Each fixed line is marked where the store makes it; a path passes unchanged.
        for (const std::string& line : message.lines)
            lines << QCoreApplication::translate("ozzle::LevelStore", line.c_str());
        // All lines of one message share one box.
        const QString text = lines.join(QLatin1Char('\n'));
        if (message.box == UserMessage::Box::Error)
            prompter.Error(text);
        else
            prompter.Warning(text);
    }
}

LevelFileCommands::LevelFileCommands(LevelStore& store, LevelSolutions& solutions, Prompter& prompter, QAction& saveItem,
                                     Window window)
    : store_(store), solutions_(solutions), prompter_(prompter), saveItem_(saveItem), window_(std::move(window))
{
}

void LevelFileCommands::SetTitle()
{
    displayName_ = DisplayNameOf(store_.CurrentFileName);
    window_.setCaption(QStringLiteral("Ozzle's Garden - ") + displayName_);
}

void LevelFileCommands::ClearLevels()
{
    store_.ClearLevels();
    // The blank set has no solutions file, so no damaged copy is pending either.
    solutions_ = {};
    keepDamagedSolutions_ = false;
    saveItem_.setEnabled(false);
    SetTitle();
}

bool LevelFileCommands::MayProceed()
{
    // An unmodified set never asks.
    return !store_.Modified || SaveModified();
}

bool LevelFileCommands::SaveModified()
{
    switch (prompter_.Confirm(tr("Save changes to %1?").arg(displayName_), true)) {
    // No drops the changes and lets the asking command go on.
    case Answer::No: return true;
    case Answer::Cancel: return false;
    case Answer::Yes: break;
    }
    // A named set is saved in place without a dialog; an untitled one asks for a name.
    if (!store_.CurrentFileName.empty()) return SaveTo(QString::fromStdString(store_.CurrentFileName));
    const std::optional<QString> path = prompter_.SaveLevelFile(QString());
    // A cancelled dialog gives no path, and so false.
    return path && SaveAsName(*path);
}

void LevelFileCommands::OpenFile()
{
    if (!MayProceed()) return;
    const std::optional<QString> path = prompter_.OpenLevelFile();
    if (!path) return;
    // The chosen path is both read and used as the set's name.
    Load(*path, *path);
}

void LevelFileCommands::OpenPath(const QString& path)
{
    Load(path, path);
}

void LevelFileCommands::Restore(const QString& copy, const QString& originalName)
{
    // The set takes the original name and is marked modified, so it is offered for saving and Save
    // writes to that name, not to the copy.
    if (Load(copy, originalName)) store_.Modified = true;
}

bool LevelFileCommands::Load(const QString& path, const QString& name)
{
    const LoadReport report = store_.LoadLevels(path.toStdString());
    ShowLoadMessages(prompter_, report);
    // A bad checksum leaves a blank untitled set; other failures leave the name and Save item as
    // they were.
    if (report.failure == LoadFailure::BadChecksum) ClearLevels();  // the blank set is untitled
    if (store_.LoadSucceeded) {
        // Solutions are read only after the levels loaded.
        LoadSolutionsBeside(path.toStdString());
        store_.CurrentFileName = name.toStdString();
        // An empty name (an untitled restored copy) keeps Save disabled.
        saveItem_.setEnabled(!name.isEmpty());
        SetTitle();
    }
    // The window repaints and hears of the load even when it failed.
    window_.repaint();
    if (window_.loaded) window_.loaded(report);
    return store_.LoadSucceeded;
}

void LevelFileCommands::Save()
{
    SaveTo(QString::fromStdString(store_.CurrentFileName));
}

void LevelFileCommands::SaveAs()
{
    if (const std::optional<QString> path = prompter_.SaveLevelFile(QString::fromStdString(store_.CurrentFileName)))
        SaveAsName(*path);
}

// The set takes the new name only once it is there: after a failed save, Save
// still writes to the old name and the caption still shows it.
bool LevelFileCommands::SaveAsName(const QString& path)
{
    if (!SaveTo(path)) return false;  // a failed save ends the command here
    store_.CurrentFileName = path.toStdString();
    saveItem_.setEnabled(true);
    SetTitle();
    return true;
}

bool LevelFileCommands::SaveTo(const QString& path)
{
    const SaveReport report = store_.SaveLevels(path.toStdString());
    // The error box names the path above the system's error text.
    if (!report.succeeded)
        prompter_.Error(QStringLiteral("%1\n\n%2").arg(path, QString::fromStdString(report.systemError)));
    // A failed solutions save also returns false, so Save As keeps the old name.
    return report.succeeded && SaveSolutionsBeside(path);
}

void LevelFileCommands::LoadSolutionsBeside(const std::string& levelFilePath)
{
    const std::string path = SolutionsPathFor(levelFilePath);
    SolutionsFileRead read = ReadSolutionsFile(path);
    // What could be parsed is kept even when the file has problems.
    solutions_ = std::move(read.parsed.solutions);
    // A damaged file that a save writes back as it is (one this program saved
    // before) needs no copy: the copy of the original stays as it was.
    keepDamagedSolutions_ = !read.parsed.problems.empty() && !read.writtenAsRead;
    // A clean file gives no warning.
    if (read.parsed.problems.empty()) return;
    QString text = tr("The solutions file %1 is damaged:").arg(QString::fromStdString(path));
    for (const SolutionsProblem& problem : read.parsed.problems)
        text += QLatin1Char('\n') + (problem.line > 0 ? tr("line %1: %2").arg(problem.line).arg(QString::fromStdString(problem.what))
                                                     : QString::fromStdString(problem.what));
    text += QStringLiteral("\n\n") + tr("The solutions that could be read are kept.");
    if (keepDamagedSolutions_)
        text += QLatin1Char(' ') + tr("When the levels are saved, the damaged file is kept as %1.bak.")
                                        .arg(QString::fromStdString(path));
    prompter_.Warning(text);
}

// A set without solutions writes no solutions file unless one is there
// already (it must not keep solutions the set no longer has).
bool LevelFileCommands::SaveSolutionsBeside(const QString& levelFilePath)
{
    const std::string path = SolutionsPathFor(levelFilePath.toStdString());
    std::error_code ignored;
    const bool exists = std::filesystem::exists(path, ignored);
    // Equal to a default LevelSolutions means there is nothing to write.
    if (!exists && solutions_ == LevelSolutions{}) return true;
    // The damaged file is copied once; clearing the flag lets later saves overwrite the solutions
    // file without another copy.
    if (exists && keepDamagedSolutions_) {
        // A failed copy is ignored and the save goes on.
        std::filesystem::copy_file(path, path + ".bak", std::filesystem::copy_options::overwrite_existing, ignored);
        keepDamagedSolutions_ = false;
    }
    // An empty error text means the file was written.
    const std::string error = SaveSolutionsFile(path, solutions_);
    if (error.empty()) return true;
    prompter_.Error(QStringLiteral("%1\n\n%2").arg(QString::fromStdString(path), QString::fromStdString(error)));
    return false;
}

}  // namespace ozzle
