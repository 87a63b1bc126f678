// The title screen: the title picture with the high-score table drawn into it,
// and two copies of the hero walking up and down its side margins.
#pragma once

#include "view/view_fonts.h"

#include <QImage>
#include <QPoint>

#include <optional>

class QPainter;

namespace ozzle {

struct HighScoreTable;

// The walk's state, named as the game's design names it.
struct AttractState {
    int AttractY = 0;      // top edge of the left walker, client pixels
    int AttractStep = 4;   // added to AttractY each step: 4 or -4
    int AttractFrame = 0;  // step of the walk cycle, 0..3

    bool operator==(const AttractState&) const = default;
};

// Which of the three poses a step of the walk cycle shows: 0, 1, 2, 1.
int AttractPose(int attractFrame);

// One step of the walk: returns the pose drawn and moves the state on.
int StepAttract(AttractState& state);

// The six-digit text of a score: the last six digits, zeros in front; a
// negative score as its plain number ("-1").
QString SixDigitScore(int score);

// The entry (0 = entry 1) of the high-score table drawn at a client point: its
// whole row, from the widest number ("10)") to just past the score.
std::optional<int> HighScoreEntryAt(QPoint client);

class TitleScreen {
public:
    // Loads the title picture and the walker frames from the program's pictures.
    TitleScreen();
    // With pictures given (tests). A null title becomes a plain background.
    TitleScreen(const QImage& title, const QImage& walkerFrames);

    // Draws the whole table into the title picture (it keeps it); the caller
    // then has the window repainted.
    void DrawHigh(const HighScoreTable& table);
    // One step of the walk; Paint shows both walkers where this step put them.
    // Each timer tick in the title mode calls it once and has the window
    // repainted. Qt repaints the whole window for every tick, so the paint
    // handler only calls Paint: stepping there too would double the pace.
    void Attract();
    // Back from a game or the editor: the left walker starts at the top again.
    // The walkers are not shown until the next Attract.
    void RestartAttract();

    // The title picture at (-1, -1), then the two walkers of the last step.
    void Paint(QPainter& window) const;

    const AttractState& attract() const { return attract_; }
    AttractState& attract() { return attract_; }  // for tests
    const QImage& picture() const { return title_; }
    // Where the last step drew the walkers (client pixels), and its pose.
    int shownY() const { return shownY_; }
    int shownPose() const { return shownPose_; }
    bool walkersShown() const { return walkersShown_; }

private:
    QImage title_;
    QImage walkerFrames_;
    CellFont tableFont_;
    AttractState attract_;
    int shownY_ = 0;
    int shownPose_ = 0;
    bool walkersShown_ = false;
};

}  // namespace ozzle
