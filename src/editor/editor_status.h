// The editor's status bar, below the 638 x 414 client area and shown only in
// the editor: the tile under the mouse or the map cursor with its name and
// cell (column 0-31, row 0-24, as ozzle-levels names cells), a short hint,
// and each level's solution at its letter (verified, stale or none). A letter
// dragged onto another moves its level there.
#pragma once

#include "world/level_set.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStatusBar;

namespace ozzle {

enum class SolutionState { None, Checking, Verified, Stale };

class EditorStatus {
    Q_DECLARE_TR_FUNCTIONS(ozzle::EditorStatus)

public:
    // `dropped` is told when the letter of level `from` is dropped on that of level `to`.
    EditorStatus(QStatusBar& bar, std::function<void(int from, int to)> dropped = {});
    ~EditorStatus();

    void SetShown(bool shown);
    // "Rock, rounded top — column 3, row 4"; a palette tile without a cell.
    void ShowTile(int code, std::optional<MapCell> cell);
    void ShowHint(const QString& text);
    void ShowSolution(int level, SolutionState state);

    QString TileText() const;
    QString LetterText(int level) const;     // "A ✓", "B ✗", "C –"
    QString LetterToolTip(int level) const;  // "Level A: verified"
    QLabel& Letter(int level) const { return *letters_[static_cast<std::size_t>(level - 1)]; }

private:
    class LetterDrag;

    QStatusBar& bar_;
    QLabel* tile_;
    std::array<QLabel*, kLevelCount> letters_{};
    std::unique_ptr<LetterDrag> drag_;
};

// "verified", "stale", "none", "checking"
QString SolutionStateName(SolutionState state);

}  // namespace ozzle
