// The game simulation: the live garden, the game's variables and one tick of
// play. It links no GUI. Every program drives it the same way: StartGame, then
// one Tick per timer tick with a TickInput holding the keys held and the
// commands given since the last tick; LeaveGame for Exit Game. Everything a
// tick produced (what to show and play, the game's end) comes back in its
// TickReport, which the driver carries out after the tick.
//
// A tick, in order (see docs/game.md for who owns what):
//   hero stage → idle animation → start of a death → hero motion →
//   StepMotion → the picture + ContactTest → the books (return to the start, the
//   game's end, level completion, time) → MoveNuts, MoveEggs, MoveBombs,
//   MoveButterflies, MoveSnails, MoveMonsters, GrowBushes, AnimateCreatures.
#pragma once

#include "game/garden_grid.h"
#include "game/high_scores.h"
#include "game/random.h"
#include "game/sound_effects.h"
#include "world/level_set.h"
#include "world/tiles.h"

#include "world/cell_geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ozzle {

// The keys held down at the moment a tick samples the keyboard.
struct HeldKeys {
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool space = false;

    bool operator==(const HeldKeys&) const = default;
};

// Everything that reaches the game for one tick: the keys sampled at the tick
// and the commands given since the tick before. Tick applies the commands in
// this fixed order, then runs MainGame:
//   1. highScoreName  the name dialog was closed with this name
//   2. paused         the game was paused: the paused picture was drawn,
//                     and drawing makes the contact test (the garden has moved
//                     since the last tick's own test, so it may kill)
//   3. suicide        the Suicide command
// The order cannot change the outcome: the name touches nothing else, and the
// other two only ever set Dying, reading nothing the others write. So the
// window, which may receive them in any order, gets the same game.
struct TickInput {
    HeldKeys keys;
    bool suicide = false;
    bool paused = false;
    std::optional<std::string> highScoreName{};  // empty text becomes "Shy One"
};

// The apples label: the number, or "Lots!" above 20.
std::string ApplesText(std::int32_t applesLeft);

// The game's variables, named as the game's design names them.
struct GameVariables {
    std::uint8_t HeroX = 0, HeroY = 0;    // the hero's cell
    std::uint8_t StartX = 0, StartY = 0;  // where he comes back after a death
    std::int32_t ScrollX = 0, ScrollY = 0;  // his motion offset = the view's scroll: ±48 at a step's start
    std::uint8_t HeroState = hsFront;     // his animation sequence (HeroState enum)
    std::uint8_t AnimFrame = 0;           // position in that sequence
    std::int32_t Score = 0;
    std::int32_t Lives = 0;
    std::int32_t ApplesLeft = 0;          // apples and apple trees still to take
    std::int32_t TimeLeft = 0;            // time units; one unit is 15 ticks
    std::int32_t BonusLeft = 0;
    std::int32_t LevelNo = 0;             // 1..10; 11 once the last level is done
    bool KeyHeld = false;
    bool Dying = false;
    bool LevelDone = false;               // the hero has entered the open exit
    std::int32_t DeathCount = 0;          // dissolve frames after vanishing, then the game's end
    std::int32_t DoneCount = 0;           // units of 4 ticks since entering the exit
    std::int32_t IdleCount = 0;           // ticks without an arrow key
    std::int32_t TimeTick = 0;            // ticks since the last time step, 0..14
    std::int32_t TickPhase = 0;           // 0..3, for slow animations
    bool BushesGrow = false;              // cleared by the watering can

    bool operator==(const GameVariables&) const = default;
};

// What the view draws of a game at one moment: the scan of kWindowCells ×
// kWindowCells cells around the hero (the hero's cell at kHeroWindowCell),
// the creatures' pictures and the game's variables. A tick takes it at its
// drawing point, after the garden's motion and before the contact test, so
// the picture shows that moment although the tick goes on to change the
// garden; outside a tick (a game's first picture, the pause) it is taken from
// the game as it stands (DrawStateOf).
struct DrawState {
    static constexpr std::int32_t kNotDrawn = -1;  // the code of a scanned cell outside the grid

    std::array<GardenCell, kWindowCells * kWindowCells> cells{};  // column i, row j at [i * kWindowCells + j]
    TileState tiles;
    GameVariables vars;

    const GardenCell& at(int i, int j) const { return cells[static_cast<std::size_t>(i * kWindowCells + j)]; }
    bool operator==(const DrawState&) const = default;
};

// Everything one tick produced, for its driver to carry out after the tick:
// the game itself never changes the program's flow, starts anything or waits
// for anything. What to show comes first, then what the flow should do.
struct TickReport {
    bool ran = false;  // false when no game was being played: nothing happened

    // --- What to show and play.
    std::vector<Sound> effects;  // in the order the game asked for them
    // The labels that changed, as they stand after the tick.
    std::optional<std::int32_t> score, lives, applesLeft;
    std::optional<bool> keyShown;
    // The Time or Bonus gauge moved, or they were refilled, or a level started.
    bool gaugesChanged = false;
    // The picture at the tick's drawing point, when the game takes pictures
    // (Game::TakePictures); none when the tick did not draw.
    std::optional<DrawState> picture;

    // --- What the flow should do.
    // The game is over with a score that earns a place and waits for a name:
    // show the dialog (without waiting) and pass the name in a later tick's
    // input. Set on every tick until a name arrives.
    bool highScoreDialogWanted = false;
    bool highScoresChanged = false;  // a score entered the table: redraw it
    bool levelStarted = false;       // the next level was built (the last one left behind)
    // The game is over and no longer played (Playing() is false now): back to
    // the title. Only the tick's end carries this out, never a stage inside it.
    bool gameEnded = false;

    // What to show after `later` as well, as if both were one tick: its
    // effects after these, its labels and picture over these. The flow stays.
    void AddShown(const TickReport& later);
};

// The whole state of a game as one plain value: what a replay keeps every few
// hundred ticks so that it can jump anywhere, and what a take-over hands from
// the replay to the game played in the window. Copying it is a handful of block
// copies (the garden is about 21 KB). The level set, the last tick's report
// and whether pictures are taken are not part of it: they stay with the Game.
struct GameSnapshot {
    GardenGrid grid;
    GameVariables vars;
    TileState tiles;
    Random random;
    HighScoreTable highScores;
    std::string pendingHighScoreName;
    bool playing = false;

    bool operator==(const GameSnapshot&) const = default;
};

class Game {
public:
    // The game plays `levels`, which must outlive it (the front end's level
    // store).
    explicit Game(const LevelSet& levels);

    void SetLevelSet(const LevelSet& levels) { levels_ = &levels; }
    const LevelSet& levelSet() const { return *levels_; }

    // --- Commands -----------------------------------------------------------
    // New game at level n (1..10): builds the level, resets score and lives;
    // a game is played from now on. Its report (report()) holds the labels and
    // gauges it set. The window draws the first picture then,
    // and drawing makes a contact test; it can never find anything here (the
    // hero's own cell is empty and nothing in the garden is moving), so no
    // command stands for it.
    void StartGame(int level);
    // One timer tick: the commands in the input, then MainGame, then the
    // game's end when MainGame came to it. Does nothing when no game is
    // played. The report stays valid until the game is next changed.
    const TickReport& Tick(const TickInput& input);
    // Exit Game, or a Test Level game that has moved on or ended: no game is
    // played any more. Given between ticks; the caller does the rest
    // (pictures, menus, music) itself.
    void LeaveGame();
    bool Playing() const { return playing_; }
    // What the last Tick or StartGame produced; what the stages called since
    // then have added (tests drive them one by one).
    const TickReport& report() const { return report_; }
    // Whether ticks take the picture at their drawing point
    // (TickReport::picture): the window's game does; programs that show
    // nothing need not pay for it.
    void TakePictures(bool on) { takePictures_ = on; }

    // The whole state as a value, and back to it exactly (see GameSnapshot).
    // Restoring reports nothing: the caller redraws what it shows
    // (ReportOfEverything).
    GameSnapshot Snapshot() const;
    void Restore(const GameSnapshot& snapshot);

    // --- The stages of a tick, public so that tests can drive them one by one.
    // The tick's rule itself (main_game.cpp), without commands.
    // Programs call Tick; only tests call this.
    void MainGame(const HeldKeys& keys);
    // The contact test the view makes while drawing: sets Dying if something
    // deadly overlaps the hero. MainGame makes it once a tick, after the
    // garden's motion; a paused picture makes it again (TickInput::paused).
    void ContactTest();
    void InitLevel(int level);
    void HeroStage(const HeldKeys& keys);
    void PushObject(int x, int y, int dx, int dy);  // the hero at (x, y) pushes towards (dx, dy)
    void ChopTrees();
    void CutSnappers();
    void StepMotion();
    void Explode(int x, int y);
    void MoveNuts();
    void MoveEggs();
    void MoveBombs();
    void MoveButterflies();
    void MoveSnails();
    void MoveMonsters();
    void GrowBushes();
    void AnimateCreatures();

    // --- State --------------------------------------------------------------
    const GardenGrid& grid() const { return grid_; }
    GardenGrid& grid() { return grid_; }  // for tests and tools that set up a garden
    const GameVariables& vars() const { return vars_; }
    GameVariables& vars() { return vars_; }  // for tests and tools
    const TileState& tiles() const { return tiles_; }
    Random& random() { return random_; }
    const Random& random() const { return random_; }
    HighScoreTable& highScores() { return highScores_; }
    const HighScoreTable& highScores() const { return highScores_; }
    const std::string& pendingHighScoreName() const { return PendingHighScoreName_; }

    // The level being played (LevelNo 1..10), for its Time and Bonus.
    const LevelRecord& currentLevel() const;

    // The three kinds of object that fall and roll, one gravity pass each.
    enum class GravityObject { Nuts, Eggs, Bombs };

private:
    enum class FallResult { Stayed, Moved, Landed };
    void GravityPass(GravityObject object);
    FallResult TryFall(int x, int y, GravityObject object);
    void ApplyPickups();
    void AddScore(std::int32_t points);
    void FillBorder();
    void CopyLevel(int level);
    void AnimateHero();
    void ReturnToStart();
    void EndOfGame();
    void CompleteLevel(const HeldKeys& keys);
    void CountTime();
    void MoveButterfly(int x, int y);
    void MoveSnail(int x, int y);
    bool MoveMonster(int x, int y);
    void Suicide();
    void Play(Sound effect) { report_.effects.push_back(effect); }
    void ConfirmHighScoreName(const std::string& name);  // empty becomes "Shy One"

    const LevelSet* levels_;
    GardenGrid grid_;
    GameVariables vars_;
    TileState tiles_;
    Random random_;
    bool playing_ = false;
    bool takePictures_ = false;
    TickReport report_;
    HighScoreTable highScores_ = HighScoreTable::Default();
    std::string PendingHighScoreName_;
};

// The picture of the game as it stands now.
DrawState DrawStateOf(const Game& game);

// Everything to show of the game as it stands now, as if it had all changed:
// every label, the gauges and the picture. For what the front end shows after
// the game was set without a tick (a replay's seek, a take-over).
TickReport ReportOfEverything(const Game& game);

}  // namespace ozzle
