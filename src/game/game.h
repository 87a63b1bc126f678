// The game simulation: the live garden, the game's variables and one tick of
// play. It links no GUI. Every program drives it the same way: StartGame, then
// one Tick per timer tick with a TickInput holding the keys held and the
// commands given since the last tick; LeaveGame for Exit Game. What the player
// should see and hear comes back through GameEvents and the TickResult.
//
// A tick, in order (see docs/game.md for who owns what):
//   hero stage → idle animation → start of a death → hero motion →
//   StepMotion → DrawView + ContactTest → the books (return to the start, the
//   game's end, level completion, time) → MoveNuts, MoveEggs, MoveBombs,
//   MoveButterflies, MoveSnails, MoveMonsters, GrowBushes, AnimateCreatures.
#pragma once

#include "game/garden_grid.h"
#include "game/high_scores.h"
#include "game/random.h"
#include "game/sound_effects.h"
#include "world/level_set.h"
#include "world/tiles.h"

#include <cstdint>
#include <optional>
#include <string>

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

// What a tick tells its driver besides the events.
struct TickResult {
    bool ran = false;  // false when no game was being played: nothing happened
    // The game is over with a score that earns a place and waits for a name:
    // show the dialog (without waiting) and pass the name in a later tick's
    // input. A Test Level game leaves instead: LeaveGame after the tick. Set on
    // every tick until a name arrives.
    bool highScoreDialogWanted = false;
};

// What the game tells its front end. Every method does nothing by default.
class GameEvents {
public:
    virtual ~GameEvents() = default;

    virtual void PlayEffect(Sound /*effect*/) {}
    virtual void ScoreChanged(std::int32_t /*score*/) {}
    virtual void LivesChanged(std::int32_t /*lives*/) {}
    virtual void ApplesChanged(std::int32_t /*applesLeft; show with ApplesText*/) {}
    virtual void KeyShown(bool /*shown*/) {}
    // The gauge panel needs repainting: the time or the bonus has counted
    // down, or they were refilled, or a level started.
    virtual void GaugesChanged() {}
    // The point of the tick where the view is drawn: after StepMotion, just
    // before the contact test. Compose the frame from the state as it is now.
    virtual void DrawView() {}
    // The game has ended with a score that earns a place: show the name dialog
    // without waiting for it. Asked again on every tick until a name is given
    // in a TickInput (TickResult::highScoreDialogWanted says the same after
    // the tick). Command nothing from here: the tick is still running.
    virtual void HighScoreDialogWanted() {}
    // A score was entered into the table (redraw it).
    virtual void HighScoresChanged() {}
    // The game is left (Exit Game or the game's end): no game is played now.
    virtual void GameLeftForTitle() {}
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

// The whole state of a game as one plain value: what a replay keeps every few
// hundred ticks so that it can jump anywhere, and what a take-over hands from
// the replay to the game played in the window. Copying it is a handful of block
// copies (the garden is about 21 KB). The level set and the event sink are not
// part of it: they stay with the Game.
struct GameSnapshot {
    GardenGrid grid;
    GameVariables vars;
    TileState tiles;
    Random random;
    HighScoreTable highScores;
    std::string pendingHighScoreName;
    bool playing = false;
    bool dialogWantedThisTick = false;

    bool operator==(const GameSnapshot&) const = default;
};

class Game {
public:
    // The game plays `levels`, which must outlive it (the front end's level
    // store). Events may be null: then nobody is told anything.
    explicit Game(const LevelSet& levels, GameEvents* events = nullptr);

    void SetEvents(GameEvents* events);
    void SetLevelSet(const LevelSet& levels) { levels_ = &levels; }
    const LevelSet& levelSet() const { return *levels_; }

    // --- Commands -----------------------------------------------------------
    // New game at level n (1..10): builds the level, resets score and lives;
    // a game is played from now on. The window draws the first picture then,
    // and drawing makes a contact test; it can never find anything here (the
    // hero's own cell is empty and nothing in the garden is moving), so no
    // command stands for it.
    void StartGame(int level);
    // One timer tick: the commands in the input, then MainGame. Does nothing
    // when no game is played.
    TickResult Tick(const TickInput& input);
    // Exit Game, or a Test Level game that has moved on or ended: no game is
    // played any more. Given between ticks. The front end does the rest
    // (pictures, menus, music) when GameLeftForTitle arrives.
    void LeaveGame();
    bool Playing() const { return playing_; }

    // The whole state as a value, and back to it exactly (see GameSnapshot).
    // Restoring tells the events nothing: the caller redraws what it shows.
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
    void ConfirmHighScoreName(const std::string& name);  // empty becomes "Shy One"

    const LevelSet* levels_;
    GameEvents* events_;
    GardenGrid grid_;
    GameVariables vars_;
    TileState tiles_;
    Random random_;
    bool playing_ = false;
    bool dialogWantedThisTick_ = false;  // for the TickResult
    HighScoreTable highScores_ = HighScoreTable::Default();
    std::string PendingHighScoreName_;
};

}  // namespace ozzle
