#include "app/level_file_commands.h"

#include "app/prompter.h"
#include "world/level_store.h"

#include <QAction>

namespace ozzle {

QString DisplayNameOf(const std::string& currentFileName)
{
    if (currentFileName.empty()) return QStringLiteral("Untitled");
    QString name = QString::fromStdString(currentFileName);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QStringLiteral(".pbl"), Qt::CaseSensitive)) name.chop(4);
    return name;
}

void ShowLoadMessages(Prompter& prompter, const LoadReport& report)
{
    for (const UserMessage& message : report.messages) {
        const QString text = QString::fromStdString(message.Joined("\n"));
        if (message.box == UserMessage::Box::Error)
            prompter.Error(text);
        else
            prompter.Warning(text);
    }
}

LevelFileCommands::LevelFileCommands(LevelStore& store, Prompter& prompter, QAction& saveItem, Window window)
    : store_(store), prompter_(prompter), saveItem_(saveItem), window_(std::move(window))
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
    saveItem_.setEnabled(false);
    SetTitle();
}

bool LevelFileCommands::MayProceed()
{
    return !store_.Modified || SaveModified();
}

bool LevelFileCommands::SaveModified()
{
    switch (prompter_.Confirm(QStringLiteral("Save changes to %1?").arg(displayName_), true)) {
    case Answer::No: return true;
    case Answer::Cancel: return false;
    case Answer::Yes: break;
    }
    if (!store_.CurrentFileName.empty()) return SaveTo(QString::fromStdString(store_.CurrentFileName));
    const std::optional<QString> path = prompter_.SaveLevelFile();
    return path && SaveAsName(*path);
}

void LevelFileCommands::OpenFile()
{
    if (!MayProceed()) return;
    const std::optional<QString> path = prompter_.OpenLevelFile();
    if (!path) return;
    const LoadReport report = store_.LoadLevels(path->toStdString());
    ShowLoadMessages(prompter_, report);
    if (report.failure == LoadFailure::BadChecksum) ClearLevels();  // the blank set is untitled
    if (store_.LoadSucceeded) {
        store_.CurrentFileName = path->toStdString();
        saveItem_.setEnabled(true);
        SetTitle();
    }
    window_.repaint();
    if (window_.loaded) window_.loaded(report);
}

void LevelFileCommands::Save()
{
    SaveTo(QString::fromStdString(store_.CurrentFileName));
}

void LevelFileCommands::SaveAs()
{
    if (const std::optional<QString> path = prompter_.SaveLevelFile()) SaveAsName(*path);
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
    if (!report.succeeded)
        prompter_.Error(QStringLiteral("%1\n\n%2").arg(path, QString::fromStdString(report.systemError)));
    return report.succeeded;
}

}  // namespace ozzle
