// The editor's commands on whole levels: a level copied or moved to another
// place of this file or to another level file, the letters dragged in the
// status bar, a level's hint, and its picture.
#include "level_editor.h"

#include "editor/copy_level_dialog.h"
#include "editor/editor_status.h"
#include "editor/export_picture_dialog.h"
#include "editor/hint_dialog.h"
#include "editor/statistics_dialog.h"
#include "solutions/level_hint.h"
#include "view/garden_picture.h"
#include "widgets/windows1252_text.h"
#include "world/safe_file_writer.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace ozzle {
namespace {

QString Letter(int n) { return QString(QChar::fromLatin1(LevelLetter(n))); }

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ignored;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ignored);
}

QString FileName(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// "Passwords must differ within a level file: level B of orchard.pbl has the
// password SPRING already. ..."; `file` is empty for the file being edited.
QString ClashText(int holder, const QString& file, const std::string& password)
{
    const QString text =
        file.isEmpty()
            ? QCoreApplication::translate("ozzle::LevelEditor",
                                          "Passwords must differ within a level file: level %1 has the password %2 "
                                          "already. Nothing was changed; give one of them another password in "
                                          "Level Settings first.")
            : QCoreApplication::translate("ozzle::LevelEditor",
                                          "Passwords must differ within a level file: level %1 of %3 has the "
                                          "password %2 already. Nothing was changed; give one of them another "
                                          "password in Level Settings first.");
    return file.isEmpty() ? text.arg(Letter(holder), QStringFromWindows1252(password))
                          : text.arg(Letter(holder), QStringFromWindows1252(password), file);
}

}  // namespace

void LevelEditor::CreateLevelDialogs()
{
    copyLevelDialog_ = std::make_unique<CopyLevelDialog>();
    QObject::connect(copyLevelDialog_.get(), &CopyLevelDialog::closedByOk,
                     [this](const CopyLevelChoice& choice) { CopyLevelChosen(choice); });
    QObject::connect(copyLevelDialog_.get(), &CopyLevelDialog::closedByCancel, [this] { window_.dialogClosed(); });
    QObject::connect(copyLevelDialog_.get(), &CopyLevelDialog::browseWanted, [this] { BrowseOtherFile(); });

    hintDialog_ = std::make_unique<HintDialog>();
    QObject::connect(hintDialog_.get(), &HintDialog::closedByOk, [this](const QString& hint) { StoreHint(hint); });
    QObject::connect(hintDialog_.get(), &HintDialog::closedByCancel, [this] { window_.dialogClosed(); });

    statisticsDialog_ = std::make_unique<StatisticsDialog>();
    QObject::connect(statisticsDialog_.get(), &StatisticsDialog::closed, [this] { window_.dialogClosed(); });

    exportPictureDialog_ = std::make_unique<ExportPictureDialog>();
    QObject::connect(exportPictureDialog_.get(), &ExportPictureDialog::closedByOk,
                     [this](int cellPixels) { ExportPictureAt(cellPixels); });
    QObject::connect(exportPictureDialog_.get(), &ExportPictureDialog::closedByCancel, [this] { window_.dialogClosed(); });
}

// --- Copy Level To and the letters -------------------------------------------

void LevelEditor::CopyLevelTo()
{
    if (!Editing()) return;
    copyLevelDialog_->Fill(editLevel_, store_.Levels, window_.displayName());
    // The other file chosen before is offered again as it is now.
    if (otherFile_) {
        const LevelsAndSolutionsRead read = ReadLevelsAndSolutions(otherFile_->path);
        if (read.contents) {
            otherFile_->contents = *read.contents;
            copyLevelDialog_->ShowOtherFile(FileName(otherFile_->path), otherFile_->contents.levels, false);
        } else {
            otherFile_.reset();
        }
    }
    window_.openDialog(*copyLevelDialog_);
}

// Another level file to copy into. A protected set is refused: copying into it
// would get round its edit password.
void LevelEditor::BrowseOtherFile()
{
    const std::optional<QString> path = window_.chooseLevelFile();
    // The file dialog belongs to the main window, which comes up over the
    // dialog when it closes.
    copyLevelDialog_->raise();
    copyLevelDialog_->activateWindow();
    if (!path) return;
    if (SameFile(path->toStdString(), store_.CurrentFileName)) {
        copyLevelDialog_->fileList().setCurrentIndex(0);  // this file: the set in memory is its newest state
        return;
    }
    const LevelsAndSolutionsRead read = ReadLevelsAndSolutions(path->toStdString());
    if (!read.contents) {
        window_.warning(QString::fromStdString(read.error));
        return;
    }
    if (!read.contents->levels.EditPassword.empty()) {
        window_.warning(tr("%1 has an edit password: open it in the editor to change its levels.").arg(*path));
        return;
    }
    otherFile_ = OtherFileState{path->toStdString(), *read.contents};
    copyLevelDialog_->ShowOtherFile(FileName(otherFile_->path), otherFile_->contents.levels, true);
}

void LevelEditor::CopyLevelChosen(const CopyLevelChoice& choice)
{
    window_.dialogClosed();
    if (choice.level < 1 || choice.level > kLevelCount) return;
    if (!choice.otherFile)
        CopyWithinFile(choice);
    else if (otherFile_)
        CopyToOtherFile(choice);
}

void LevelEditor::CopyWithinFile(const CopyLevelChoice& choice)
{
    if (choice.level == editLevel_) {
        status_->ShowHint(tr("Level %1 is already there.").arg(Letter(editLevel_)));
        return;
    }
    if (choice.move) return MoveLevel(editLevel_, choice.level);
    // The copy keeps its password, which the level it came from still has.
    const std::string& password = store_.Levels.Level(editLevel_).Password;
    if (const std::optional<int> holder = PasswordClash(store_.Levels, choice.level, password)) {
        window_.warning(ClashText(*holder, QString(), password));
        return;
    }
    Record();
    LevelsAndSolutions file{store_.Levels, solutions_};
    CopyLevel(file, editLevel_, file, choice.level);
    Restore(file);
    status_->ShowHint(tr("Level %1 was copied to level %2.").arg(Letter(editLevel_), Letter(choice.level)));
}

// The other file is written at once, with its solutions file; the step that
// did it can be undone (which writes the file back as it was). A move leaves
// a blank level here.
void LevelEditor::CopyToOtherFile(const CopyLevelChoice& choice)
{
    const std::string path = otherFile_->path;
    const QString name = FileName(path);
    const LevelsAndSolutionsRead read = ReadLevelsAndSolutions(path);  // as it is now, not as it was when chosen
    if (!read.contents) {
        window_.warning(QString::fromStdString(read.error));
        return;
    }
    const std::string& password = store_.Levels.Level(editLevel_).Password;
    if (const std::optional<int> holder = PasswordClash(read.contents->levels, choice.level, password)) {
        window_.warning(ClashText(*holder, name, password));
        return;
    }
    LevelsAndSolutions mine{store_.Levels, solutions_};
    if (choice.move) {
        BlankLevel(mine, editLevel_);
        const std::string& blank = mine.levels.Level(editLevel_).Password;
        if (const std::optional<int> holder = PasswordClash(mine.levels, editLevel_, blank)) {
            window_.warning(ClashText(*holder, QString(), blank));
            return;
        }
    }
    LevelsAndSolutions target = *read.contents;
    CopyLevel({store_.Levels, solutions_}, editLevel_, target, choice.level);
    const std::string error = WriteLevelsAndSolutions(path, target);
    if (!error.empty()) {
        window_.warning(QString::fromStdString(error));
        return;
    }
    history_.Record({{store_.Levels, solutions_}, OtherFileState{path, *read.contents}});
    otherFile_->contents = target;
    if (choice.move) Restore(mine);
    status_->ShowHint((choice.move ? tr("Level %1 was moved to level %2 of %3.")
                                   : tr("Level %1 was copied to level %2 of %3."))
                          .arg(Letter(editLevel_), Letter(choice.level), name));
}

// The levels between close up; the editor stays on the level it shows, which
// may now have another letter.
void LevelEditor::MoveLevel(int from, int to)
{
    if (!Editing() || from == to || from < 1 || to < 1 || from > kLevelCount || to > kLevelCount) return;
    Record();
    LevelsAndSolutions file{store_.Levels, solutions_};
    ReorderLevel(file, from, to);
    int shown = editLevel_;
    if (shown == from)
        shown = to;
    else if (from < shown && shown <= to)
        --shown;
    else if (to <= shown && shown < from)
        ++shown;
    Restore(file);
    ShowLevel(shown);
    status_->ShowHint(tr("Level %1 is now level %2.").arg(Letter(from), Letter(to)));
}

// --- The hint -----------------------------------------------------------------

void LevelEditor::EditHint()
{
    if (!Editing()) return;
    hintDialog_->Fill(editLevel_, QString::fromStdString(solutions_.Hint(editLevel_)));
    window_.openDialog(*hintDialog_);
}

// The hint is saved with the solutions beside the level file.
void LevelEditor::StoreHint(const QString& hint)
{
    window_.dialogClosed();
    const std::string text = hint.toStdString();
    if (text == solutions_.Hint(editLevel_)) return;
    Record();
    solutions_.Hint(editLevel_) = text;
    store_.Modified = true;
    if (!HintFits(text))
        status_->ShowHint(tr("The hint is longer than the pause shows: it is cut after %1 lines.").arg(kHintLines));
}

// --- The picture ----------------------------------------------------------------

void LevelEditor::ExportPicture()
{
    if (Editing()) window_.openDialog(*exportPictureDialog_);
}

void LevelEditor::ExportPictureAt(int cellPixels)
{
    window_.dialogClosed();
    // Beside the level file, named after it and the level.
    const QString name = QStringLiteral("%1-%2.png").arg(window_.displayName(), Letter(editLevel_));
    const QDir folder = store_.CurrentFileName.empty() ? QDir::home()
                                                        : QFileInfo(QString::fromStdString(store_.CurrentFileName)).dir();
    const std::optional<QString> path = window_.choosePictureFile(folder.filePath(name));
    if (!path) return;
    const std::optional<std::string> png = GardenPng(Map(), cellPixels);
    const WriteResult written = png ? WriteFileSafely(path->toStdString(), *png) : WriteResult{};
    if (!png || !written.Succeeded()) {
        window_.warning(tr("The picture was not saved:\n%1\n\n%2")
                            .arg(*path, png ? QString::fromStdString(written.error)
                                            : tr("the game's pictures are missing")));
        return;
    }
    status_->ShowHint(tr("Level %1 was saved as %2.").arg(Letter(editLevel_), *path));
}

}  // namespace ozzle
