// The editor's commands: the Level and Options menus, New, the edit password,
// undo and redo, and a test game.
#include "level_editor.h"

#include "editor/clear_level_dialog.h"
#include "editor/edit_password_dialog.h"
#include "editor/exchange_dialog.h"
#include "editor/level_settings_dialog.h"
#include "game/game.h"

#include <utility>

namespace ozzle {
namespace {

const QString kIncorrectPassword = QStringLiteral("Incorrect Password. Unable to edit levels");

}  // namespace

void LevelEditor::CreateDialogs()
{
    levelSettingsDialog_ = std::make_unique<LevelSettingsDialog>();
    QObject::connect(levelSettingsDialog_.get(), &LevelSettingsDialog::closedByOk, [this] { StoreLevelSettings(); });
    QObject::connect(levelSettingsDialog_.get(), &LevelSettingsDialog::closedByCancel, [this] { window_.dialogClosed(); });

    editPasswordDialog_ = std::make_unique<EditPasswordDialog>();
    QObject::connect(editPasswordDialog_.get(), &EditPasswordDialog::closedByOk, [this](const QString& typed) { CheckEditPassword(typed); });
    QObject::connect(editPasswordDialog_.get(), &EditPasswordDialog::closedByNew, [this] { NewInsteadOfLocked(); });
    QObject::connect(editPasswordDialog_.get(), &EditPasswordDialog::closedByCancel, [this] { LeaveLocked(); });

    exchangeDialog_ = std::make_unique<ExchangeDialog>();
    QObject::connect(exchangeDialog_.get(), &ExchangeDialog::closedByOk, [this](int other) { ExchangeWith(other); });
    QObject::connect(exchangeDialog_.get(), &ExchangeDialog::closedByCancel, [this] { window_.dialogClosed(); });

    clearLevelDialog_ = std::make_unique<ClearLevelDialog>();
    QObject::connect(clearLevelDialog_.get(), &ClearLevelDialog::closedByYes, [this] { ClearCurrentLevel(); });
    QObject::connect(clearLevelDialog_.get(), &ClearLevelDialog::closedByNo, [this] { window_.dialogClosed(); });
}

void LevelEditor::HideDialogs()
{
    for (QWidget* dialog : std::initializer_list<QWidget*>{levelSettingsDialog_.get(), editPasswordDialog_.get(), exchangeDialog_.get(),
                                                           clearLevelDialog_.get()})
        dialog->hide();
}

void LevelEditor::Record()
{
    history_.Record(store_.Levels);
}

void LevelEditor::Changed()
{
    store_.Modified = true;
    DrawEdit();
}

// --- The Level menu and the Options menu -----------------------------------

// Choosing a level changes nothing in the set.
void LevelEditor::ChooseLevel(int n)
{
    if (Editing()) ShowLevel(n);
}

void LevelEditor::ExchangeLevels()
{
    if (Editing()) window_.openDialog(*exchangeDialog_);
}

// The current level trades map, password, time and bonus with `other`; with
// no level chosen nothing changes. The level shown stays the current one.
void LevelEditor::ExchangeWith(int other)
{
    if (other >= 1 && other <= kLevelCount) {
        Record();
        std::swap(store_.Levels.Level(editLevel_), store_.Levels.Level(other));
        Changed();
    }
    window_.dialogClosed();
}

void LevelEditor::ClearLevel()
{
    if (Editing()) window_.openDialog(*clearLevelDialog_);
}

// The current level becomes a blank level, as in a blank set.
void LevelEditor::ClearCurrentLevel()
{
    Record();
    store_.Levels.Level(editLevel_) = BlankLevelSet().Level(editLevel_);
    Changed();
    window_.dialogClosed();
}

void LevelEditor::LevelSettings()
{
    if (!Editing()) return;
    levelSettingsDialog_->Fill(store_.Levels, window_.displayName());
    window_.openDialog(*levelSettingsDialog_);
}

// OK marks the set modified whether or not a field was changed.
void LevelEditor::StoreLevelSettings()
{
    Record();
    levelSettingsDialog_->StoreInto(store_.Levels);
    window_.dialogClosed();
    store_.Modified = true;
}

// New: the blank set; the editor stays on the same letter.
void LevelEditor::NewLevelSet()
{
    if (!Editing() || !window_.mayReplaceSet()) return;
    Record();
    window_.clearLevels();
    DrawEdit();
}

// --- The edit password -------------------------------------------------------

void LevelEditor::AskEditPassword()
{
    window_.openDialog(*editPasswordDialog_);
}

void LevelEditor::CheckEditPassword(const QString& typed)
{
    if (EditPasswordAccepted(typed, store_.Levels.EditPassword, window_.refusedEditPassword())) {
        window_.dialogClosed();
        return;
    }
    window_.dialogClosed();  // the box must not sit over a disabled window
    window_.warning(kIncorrectPassword);
    LeaveLocked();
}

// The locked set is given up for a blank one. Its steps cannot be undone:
// that would unlock it.
void LevelEditor::NewInsteadOfLocked()
{
    window_.clearLevels();
    history_.Clear();
    window_.dialogClosed();
    DrawEdit();
}

// Cancel, the close box or a refused password: back to the title screen.
// The locked set stays loaded.
void LevelEditor::LeaveLocked()
{
    window_.dialogClosed();
    Leave();
    window_.leaveForTitle();
}

void LevelEditor::LevelsLoaded(const LoadReport& report)
{
    if (report.Succeeded() || report.failure == LoadFailure::BadChecksum) history_.Clear();
    const bool fileWasRead = report.failure != LoadFailure::Missing && report.failure != LoadFailure::IoError;
    if (fileWasRead && Editing() && !store_.Levels.EditPassword.empty()) AskEditPassword();
}

// --- Undo, redo and a test game -------------------------------------------------

// An undone or redone step is a change like any other: the set is modified again.
void LevelEditor::Undo()
{
    if (!Editing()) return;
    dragging_ = false;
    if (std::optional<LevelSet> before = history_.Undo(store_.Levels)) {
        store_.Levels = std::move(*before);
        Changed();
    }
}

void LevelEditor::Redo()
{
    if (!Editing()) return;
    dragging_ = false;
    if (std::optional<LevelSet> after = history_.Redo(store_.Levels)) {
        store_.Levels = std::move(*after);
        Changed();
    }
}

// The level being edited is played as New would play it; the window brings
// the editor back when the game ends or is left.
void LevelEditor::TestLevel()
{
    if (!Editing()) return;
    Leave();
    window_.testLevel(editLevel_);
}

}  // namespace ozzle
