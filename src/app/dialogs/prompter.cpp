#include "app/dialogs/prompter.h"

#include "widgets/data_files.h"

#include "app/dialogs/level_open_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ozzle {
namespace {

const QString kReplayFilter = QStringLiteral("Ozzle's Garden Replays (*.ozr);;All Files (*)");

}  // namespace

void BoxPrompter::Warning(const QString& text)
{
    QMessageBox::warning(parent_, QStringLiteral("Warning"), text);
}

void BoxPrompter::Error(const QString& text)
{
    QMessageBox::critical(parent_, QStringLiteral("Error"), text);
}

Answer BoxPrompter::Confirm(const QString& text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, buttons, parent_);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

std::optional<QString> BoxPrompter::OpenLevelFile()
{
    if (levelFolder_.isEmpty()) {
        const QString levels = DataFolder() + QStringLiteral("levels");
        if (QFileInfo(levels).isDir()) levelFolder_ = levels;
    }
    LevelOpenDialog dialog(parent_);
    if (!levelFolder_.isEmpty()) dialog.setDirectory(levelFolder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = LevelFileToOpen(dialog.selectedFiles().first());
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
    const QString folder = currentFile.isEmpty() ? levelFolder_ : QFileInfo(currentFile).absolutePath();
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        const QFileInfo file(path);
        if (!file.exists() || file.isWritable()) {
            levelFolder_ = file.absolutePath();
            return path;
        }
        // A read-only file cannot be chosen: the dialog asks again.
        QMessageBox::warning(&dialog, QStringLiteral("Warning"),
                             QStringLiteral("%1\nThis file is set to read-only.").arg(file.fileName()));
    }
    return std::nullopt;
}

std::optional<QString> BoxPrompter::OpenReplayFile(const QString& folder)
{
    QFileDialog dialog(parent_, QStringLiteral("Open Replay"), folder, kReplayFilter);
    UseOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> BoxPrompter::SaveReplayFile(const QString& suggested)
{
    QFileDialog dialog(parent_, QStringLiteral("Save Replay As"), suggested, kReplayFilter);
    UseOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ozr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> BoxPrompter::SavePictureFile(const QString& suggested)
{
    QFileDialog dialog(parent_, QStringLiteral("Export Picture"), suggested, QStringLiteral("PNG pictures (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace ozzle
