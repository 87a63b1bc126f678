/*
 * Shows the program's message boxes and file dialogs over one parent window and returns what the
 * player chose, or nothing when a dialog is cancelled. The level-file dialogs share one remembered
 * folder: Open sets it from the file opened and Save sets it from the file saved. An untitled Save
 * starts from that folder, but goes to the player's own level folder when it points at the game's
 * data or shipped sets or is not writable.
 */
#include "app/dialogs/prompter.h"

#include "widgets/data_files.h"

#include "app/dialogs/level_open_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace ozzle {
namespace {

// Made when asked: made with the program it would come before the translations are loaded.
QString ReplayFilter()
{
    return QCoreApplication::translate("ozzle::Prompter", "Ozzle's Garden Replays (*.ozr);;All Files (*)");
}

// Absolute form, so that folders given in different spellings compare equal.
QString Folder(const QString& path) { return QDir(path).absolutePath(); }

bool HoldsLevelFile(const QString& folder)
{
    return !QDir(folder).entryList({QStringLiteral("*.pbl")}, QDir::Files).isEmpty();  // any case
}

// Where a set of the player's own is saved: never among the sets that come
// with the game (an install's are read-only, a build's would be lost).
QString SaveFolder(const QString& folder)
{
    const QString own = PlayerLevelFolder();
    // No folder to start from: the player's folder, which may itself be empty.
    if (folder.isEmpty()) return own;
    if (own.isEmpty()) return folder;
    const QString absolute = Folder(folder);
    // For example, a set opened from the shipped level folder is saved into the player's folder;
    // one opened from a writable folder of his own stays there.
    const bool shipped = absolute == Folder(DataFolder()) || absolute == Folder(ShippedLevelFolder());
    return shipped || !QFileInfo(folder).isWritable() ? own : folder;
}

// Both level folders one click away in the dialog's side bar.
void AddLevelFolders(QFileDialog& dialog)
{
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& folder : {PlayerLevelFolder(), ShippedLevelFolder()}) {
        const QUrl place = QUrl::fromLocalFile(Folder(folder));
        // Empty or missing folders and those already in the side bar are skipped; the bar's
        // existing places are kept.
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !places.contains(place)) places << place;
    }
    dialog.setSidebarUrls(places);
}

}  // namespace

void BoxPrompter::Warning(const QString& text)
{
    QMessageBox::warning(parent_, QCoreApplication::translate("ozzle::Prompter", "Warning"), text);
}

void BoxPrompter::Error(const QString& text)
{
    QMessageBox::critical(parent_, QCoreApplication::translate("ozzle::Prompter", "Error"), text);
}

void BoxPrompter::Information(const QString& text)
{
    QMessageBox::information(parent_, QCoreApplication::translate("ozzle::Prompter", "Information"), text);
}

Answer BoxPrompter::Confirm(const QString& text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("ozzle::Prompter", "Confirm"), text, buttons,
                    parent_);
    // Escape and the close box give the escape button, so without Cancel, closing the box answers
    // No.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result counts as Cancel, or as No when there is no Cancel.
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

std::optional<QString> BoxPrompter::OpenLevelFile()
{
    // The first time: the player's own sets, or while he has none, those
    // that come with the game.
    if (levelFolder_.isEmpty()) {
        const QString own = PlayerLevelFolder();
        const QString shipped = ShippedLevelFolder();
        // The own folder is used when it is known and holds a .pbl file, or when there is no
        // shipped folder to fall back on.
        levelFolder_ = !own.isEmpty() && (HoldsLevelFile(own) || !QFileInfo(shipped).isDir()) ? own : shipped;
        // A folder that does not exist is forgotten, leaving the dialog at its default start.
        if (!QFileInfo(levelFolder_).isDir()) levelFolder_.clear();
    }
    LevelOpenDialog dialog(parent_);
    AddLevelFolders(dialog);
    if (!levelFolder_.isEmpty()) dialog.setDirectory(levelFolder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = LevelFileToOpen(dialog.selectedFiles().first());
    // The folder is taken from the path LevelFileToOpen returns, not from the selection.
    levelFolder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> BoxPrompter::SaveLevelFile(const QString& currentFile)
{
    QFileDialog dialog(parent_, QString(), QString(), kLevelFileFilter);
    UseOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pbl"));
    AddLevelFolders(dialog);
    // A titled set starts beside its file and an untitled one at the remembered folder; either
    // passes through SaveFolder.
    const QString folder = SaveFolder(currentFile.isEmpty() ? levelFolder_ : QFileInfo(currentFile).absolutePath());
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    // Each pass reopens the same dialog, so after the read-only warning the player picks again;
    // Cancel ends the loop with nothing.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        const QFileInfo file(path);
        // A new name or a writable existing file is accepted, and its folder becomes the
        // remembered one.
        if (!file.exists() || file.isWritable()) {
            levelFolder_ = file.absolutePath();
            return path;
        }
        // A read-only file cannot be chosen: the dialog asks again.
        QMessageBox::warning(&dialog, QCoreApplication::translate("ozzle::Prompter", "Warning"),
                             QCoreApplication::translate("ozzle::Prompter", "%1\nThis file is set to read-only.")
                                 .arg(file.fileName()));
    }
    return std::nullopt;
}

std::optional<QString> BoxPrompter::OpenReplayFile(const QString& folder)
{
    // No level-folder memory here: the caller supplies the start folder.
    QFileDialog dialog(parent_, QCoreApplication::translate("ozzle::Prompter", "Open Replay"), folder, ReplayFilter());
    UseOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> BoxPrompter::SaveReplayFile(const QString& suggested)
{
    QFileDialog dialog(parent_, QCoreApplication::translate("ozzle::Prompter", "Save Replay As"), suggested, ReplayFilter());
    UseOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".ozr" appended.
    dialog.setDefaultSuffix(QStringLiteral("ozr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> BoxPrompter::SavePictureFile(const QString& suggested)
{
    QFileDialog dialog(parent_, QCoreApplication::translate("ozzle::Prompter", "Export Picture"), suggested,
                        QCoreApplication::translate("ozzle::Prompter", "PNG pictures (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // As with replays, ".png" is added to a bare name.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace ozzle
