// The editor's commands: the Level and Options menus, New, the edit password,
// undo and redo, a test game, a recorded solution and the statistics.
#include "level_editor.h"

#include "editor/check_level_dialog.h"
#include "editor/clear_level_dialog.h"
#include "editor/copy_level_dialog.h"
#include "editor/edit_password_dialog.h"
#include "editor/editor_status.h"
#include "editor/exchange_dialog.h"
#include "editor/export_picture_dialog.h"
#include "editor/hint_dialog.h"
#include "editor/level_settings_dialog.h"
#include "editor/solution_checks.h"
#include "editor/statistics_dialog.h"
#include "editor/statistics_texts.h"
#include "solutions/level_statistics.h"
#include "solutions/solution_check.h"
#include "world/tiles.h"

#include <QWidget>

#include <utility>

namespace ozzle {
namespace {

QString IncorrectPasswordText()
{
    return QCoreApplication::translate("ozzle::LevelEditor", "Incorrect Password. Unable to edit levels");
}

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

    checkLevelDialog_ = std::make_unique<CheckLevelDialog>();
    QObject::connect(checkLevelDialog_.get(), &CheckLevelDialog::closedWithChoice,
                     [this](std::optional<MapCell> cell) { GoToFinding(cell); });
    QObject::connect(checkLevelDialog_.get(), &CheckLevelDialog::closedWithoutChoice, [this] { window_.dialogClosed(); });
}

void LevelEditor::HideDialogs()
{
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             levelSettingsDialog_.get(), editPasswordDialog_.get(), exchangeDialog_.get(), clearLevelDialog_.get(),
             checkLevelDialog_.get(), copyLevelDialog_.get(), hintDialog_.get(), statisticsDialog_.get(),
             exportPictureDialog_.get()})
        dialog->hide();
}

EditState LevelEditor::State() const
{
    return {{store_.Levels, solutions_}, std::nullopt};
}

void LevelEditor::Restore(const LevelsAndSolutions& state)
{
    store_.Levels = state.levels;
    solutions_ = state.solutions;
    Changed();
}

void LevelEditor::Record()
{
    history_.Record(State());
}

void LevelEditor::Changed()
{
    store_.Modified = true;
    DrawEdit();
    checks_->RecheckAll(store_.Levels);
}

void LevelEditor::SolutionsReplaced()
{
    solutionsUnchecked_ = false;
    checks_->RecheckAll(store_.Levels);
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
// no level chosen nothing changes. The level shown stays the current one. A
// solution and a hint go with their level.
void LevelEditor::ExchangeWith(int other)
{
    if (other >= 1 && other <= kLevelCount) {
        Record();
        LevelsAndSolutions file{store_.Levels, solutions_};
        SwapLevels(file, editLevel_, other);
        Restore(file);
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
    checks_->RecheckAll(store_.Levels);  // a shorter time may fail a solution
}

// New: the blank set; the editor stays on the same letter.
void LevelEditor::NewLevelSet()
{
    if (!Editing() || !window_.mayReplaceSet()) return;
    Record();
    window_.clearLevels();
    DrawEdit();
    SolutionsReplaced();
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
    window_.warning(IncorrectPasswordText());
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
    SolutionsReplaced();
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
    solutionsUnchecked_ = true;  // checked now in the editor, or when it is entered
    if (Editing()) SolutionsReplaced();
    const bool fileWasRead = report.failure != LoadFailure::Missing && report.failure != LoadFailure::IoError;
    if (fileWasRead && Editing() && !store_.Levels.EditPassword.empty()) AskEditPassword();
}

// --- Undo, redo and a test game -------------------------------------------------

// An undone or redone step is a change like any other: the set is modified again.
void LevelEditor::Undo()
{
    if (Editing()) StepHistory(true);
}

void LevelEditor::Redo()
{
    if (Editing()) StepHistory(false);
}

// A step that copied a level into another file writes that file back as it
// was (undo) or as the step left it (redo); what the file holds now goes the
// other way. When the file cannot be read or written, the step stays where it is.
void LevelEditor::StepHistory(bool undo)
{
    dragging_ = false;
    EditState now = State();
    if (const OtherFileState* other = undo ? history_.NextUndoOther() : history_.NextRedoOther()) {
        const LevelsAndSolutionsRead read = ReadLevelsAndSolutions(other->path);
        if (!read.contents) {
            const QString why = QString::fromStdString(read.error);
            window_.warning(undo ? tr("This step changed another level file, which cannot be read now, so it "
                                      "cannot be undone:\n%1")
                                       .arg(why)
                                 : tr("This step changed another level file, which cannot be read now, so it "
                                      "cannot be redone:\n%1")
                                       .arg(why));
            return;
        }
        now.other = OtherFileState{other->path, *read.contents};
    }
    std::optional<EditState> wanted = undo ? history_.Undo(std::move(now)) : history_.Redo(std::move(now));
    if (!wanted) return;
    if (wanted->other) {
        const std::string error = WriteLevelsAndSolutions(wanted->other->path, wanted->other->contents);
        if (!error.empty()) {
            window_.warning(QString::fromStdString(error));
            undo ? history_.Redo(*wanted) : history_.Undo(*wanted);  // the step goes back where it was
            return;
        }
    }
    Restore(wanted->current);
}

// The level being edited is played as New would play it; the window brings
// the editor back when the game ends or is left.
void LevelEditor::TestLevel()
{
    if (!Editing()) return;
    Leave();
    window_.testLevel(editLevel_);
}

// A test game from one spot: the hero starts at the cell under the pointer when
// it is over the map, else at the map cursor. The exit door is never painted
// over, so he cannot start there. Such a game is never kept as a solution.
void LevelEditor::TestFromCursor()
{
    if (!Editing()) return;
    const MapCell start = canvas_.underMouse() && hoverCell_ ? *hoverCell_ : cursor_;
    if (Map().at(start.column, start.row) == tcDoorClosed) {
        status_->ShowHint(tr("The hero cannot start on the exit door: put the cursor elsewhere."));
        return;
    }
    Leave();
    window_.testFrom(editLevel_, start);
}

// A Test Level game whose ticks are recorded; when it finishes the level the
// window offers it back through OfferSolution.
void LevelEditor::RecordSolution()
{
    if (!Editing()) return;
    Leave();
    window_.recordSolution(editLevel_);
}

// The recording is played again on the level as it is before it is offered:
// a game that does not replay to the same end is no proof.
void LevelEditor::OfferSolution(int n, const std::string& replay)
{
    const QString letter(QChar::fromLatin1(LevelLetter(n)));
    const SolutionPlay play = PlaySolution(store_.Levels, n, replay);
    if (!play.finishes) {
        window_.warning(tr("The recorded game does not finish level %1 when it is played again (tick %2: %3). "
                                       "It was not kept.")
                            .arg(letter)
                            .arg(play.tick)
                            .arg(ShownFailure(play)));
        return;
    }
    if (!window_.confirm(tr("Level %1 was finished. Keep this game as the level's solution?").arg(letter)))
        return;
    Record();  // undo gives the old solution back
    solutions_.Level(n) = SolutionFor(store_.Levels.Level(n), replay);
    store_.Modified = true;  // it is saved with the level file
    checks_->Recheck(store_.Levels, n);
}

}  // namespace ozzle

namespace ozzle {

// The figures of the level shown, its solution played now (well under a second).
void LevelEditor::Statistics()
{
    if (!Editing()) return;
    const LevelRecord& level = store_.Levels.Level(editLevel_);
    const SolutionCheck check = CheckSolution(store_.Levels, editLevel_, solutions_.Level(editLevel_));
    statisticsDialog_->Fill(ShownStatisticsLines(editLevel_, level, StatisticsOf(level), check));
    window_.openDialog(*statisticsDialog_);
}

}  // namespace ozzle
