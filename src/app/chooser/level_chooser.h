// "Choose Level": the current level file's ten levels as cards, the level
// files to choose among on the left, and what can be done with the level
// selected: start a game there (exactly the New game with that start level
// that a password gives), practise it, watch its designer's solution, or
// watch the games that made its bests. A level not yet reached is locked: its
// picture is dimmed and it opens only once its password is typed (straight
// into the cards, or into the field below them).
//
// It knows nothing of the main window: Load shows it the set, the player's
// progress on it and its solutions, and its signals say what was chosen. Like
// every dialog of the game it is shown with show(): each way out hides it and
// then signals.
#pragma once

#include "app/chooser/chooser_cards.h"
#include "app/chooser/level_files.h"
#include "app/progress/level_progress.h"
#include "game/game.h"
#include "solutions/solutions_file.h"
#include "widgets/fixed_dialog.h"

#include <array>

class QLabel;
class QListWidget;

namespace ozzle {

class UpperCaseField;

class LevelChooser : public FixedDialog {
    Q_OBJECT
public:
    explicit LevelChooser(QWidget* parent = nullptr);

    // Shows `levels` with the player's `progress` on them and their
    // `solutions` (each is checked: only a verified one can be watched). The
    // typed password is forgotten; the first level reached and not finished
    // is selected, or level A.
    void Load(const LevelSet& levels, const SetProgress& progress, const LevelSolutions& solutions);
    // The level files on the left; `current` is marked as the one shown.
    void SetLevelFiles(const QList<LevelFileEntry>& files, const QString& current);

    int Selected() const { return cards_->selected(); }
    void Select(int level) { cards_->Select(level); }
    // Reached, or opened by its password.
    bool Open(int level) const;
    // Why the selected level's solution cannot be watched; empty when it can.
    const QString& NoSolution(int level) const { return noSolution_[static_cast<std::size_t>(level - 1)]; }

    // A gamepad's state, read at each poll: a direction newly held moves the
    // selection, A newly held starts the level.
    void FollowPad(const HeldKeys& held);

    ChooserCards& cards() { return *cards_; }
    UpperCaseField& passwordField() { return *password_; }
    QListWidget& fileList() { return *files_; }
    QLabel& details() { return *details_; }
    QPushButton& startButton() { return *start_; }
    QPushButton& practiceButton() { return *practice_; }
    QPushButton& watchSolutionButton() { return *watchSolution_; }
    QPushButton& watchBestScoreButton() { return *watchBestScore_; }
    QPushButton& watchFastestButton() { return *watchFastest_; }

signals:
    void startRequested(int level);
    void practiceRequested(int level);
    void watchSolutionRequested(int level);
    // A recording of the replays folder, by its file name.
    void watchRecordingRequested(const QString& fileName);
    void levelFileChosen(const QString& path);
    void closed();

public slots:
    void reject() override;

private:
    void ShowCards();
    void ShowSelected();
    void PasswordTyped(const QString& text);
    // Hides the dialog, then tells the window.
    template <typename Signal, typename... Args>
    void Leave(Signal signal, Args... args);

    LevelSet levels_;
    SetProgress progress_;
    std::array<bool, kLevelCount> opened_{};
    std::array<QString, kLevelCount> noSolution_;
    HeldKeys padHeld_;

    ChooserCards* cards_ = nullptr;
    QListWidget* files_ = nullptr;
    UpperCaseField* password_ = nullptr;
    QLabel* details_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* practice_ = nullptr;
    QPushButton* watchSolution_ = nullptr;
    QPushButton* watchBestScore_ = nullptr;
    QPushButton* watchFastest_ = nullptr;
};

// The card's lines: "A  Finished", "Password ASH", "Best 1234",
// "Fastest 48.015 s", "873 ticks at 55 ms".
QStringList CardLines(int level, const LevelRecord& record, const LevelProgress& progress, bool open);

}  // namespace ozzle
