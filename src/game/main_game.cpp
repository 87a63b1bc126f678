// One tick of the game, and the books it keeps: the hero's animation, death
// and return to the start, the game's end, level completion, time and bonus.
// The order of the steps is part of the game: it decides which of two
// simultaneous events wins and how chain reactions unfold.
#include "game/game.h"
#include "world/cell_geometry.h"

namespace ozzle {
namespace {

constexpr std::int32_t kIdleBeforeAnimations = 150;
constexpr std::int32_t kIdleWrap = 20000;
constexpr std::int32_t kTicksPerTimeUnit = 15;
constexpr std::int32_t kDeathCountReturn = 6;   // the dissolve is over: back to the start
constexpr std::int32_t kDeathCountOver = 20;    // the game-over display has run
constexpr std::int32_t kDeathCountWrap = 1000;  // keeps counting while the name dialog waits
constexpr std::int32_t kDoneCountFinished = 50;
constexpr int kLastLevel = kLevelCount;

std::int32_t TowardsZero(std::int32_t value, std::int32_t step)
{
    if (value > 0) return value - step;
    if (value < 0) return value + step;
    return 0;
}

}  // namespace

void Game::MainGame(const HeldKeys& keys)
{
    // The hero acts only between steps (a step, once begun, is finished), and
    // not while dying or leaving through the exit.
    if (vars_.ScrollX + vars_.ScrollY == 0 && !vars_.Dying && !vars_.LevelDone) HeroStage(keys);

    // Idleness and, now and then, an idle animation. The draw is made on every
    // tick past the idle limit, whatever the hero shows: the bushes draw from
    // the same generator, so every draw counts for what a replay reproduces.
    if (!vars_.Dying && !vars_.LevelDone) ++vars_.IdleCount;
    if (vars_.IdleCount > kIdleWrap) vars_.IdleCount = 0;
    if (vars_.IdleCount > kIdleBeforeAnimations && random_.Draw(50) == 1 && vars_.HeroState < hsBlink) {
        vars_.HeroState = static_cast<std::uint8_t>(hsBlink + random_.Draw(4));
        vars_.AnimFrame = 0;
        vars_.IdleCount = 0;
    }

    // A death starts here, whoever set Dying (a head hit, the contact test,
    // the time, Suicide): one place takes the life and plays the sound.
    if (vars_.Dying && vars_.HeroState != hsVanish && !vars_.LevelDone) {
        vars_.HeroState = hsVanish;
        vars_.AnimFrame = 0;
        --vars_.Lives;
        report_.lives = vars_.Lives;
        Play(Sound::HeroDies);
    }

    // The hero's step and animation, before the view draws him.
    if (vars_.ScrollX + vars_.ScrollY != 0 || vars_.HeroState > hsLeft) AnimateHero();

    // Motion, then the view, which makes the contact test: the view shows the
    // garden settled but before this tick's passes decide new moves. Only
    // while a game is played (not after the game's end has left it in this tick).
    if (playing_) {
        StepMotion();
        if (takePictures_) report_.picture = DrawStateOf(*this);
        ContactTest();
    }

    // Once in the exit nothing kills him: a contact in the same tick is forgiven.
    if (vars_.Dying && vars_.LevelDone) vars_.Dying = false;

    // The dissolve has reached its fifth frame: the hero is gone from view, and
    // DeathCount counts the frames until he returns or the game ends.
    if (vars_.Dying && vars_.HeroState == hsVanish && vars_.AnimFrame == 4 && vars_.DeathCount == 0)
        vars_.DeathCount = 1;

    // The books after a death, then the game's end, then the level's end: a
    // last level completed ends the game through EndOfGame on the next tick.
    if (vars_.DeathCount == kDeathCountReturn && vars_.Lives > 0) ReturnToStart();

    EndOfGame();
    if (vars_.DoneCount > 0) CompleteLevel(keys);

    // The clock stops while he dies or leaves; a death by time starts on the
    // next tick, where a death starts above.
    CountTime();

    // Slow animations and the level-end display advance every fourth tick.
    if (++vars_.TickPhase == 4) {
        vars_.TickPhase = 0;
        if (vars_.DoneCount > 0) ++vars_.DoneCount;
    }

    // Objects before creatures: a cell a nut has just left can be taken by a
    // monster. The passes come last, so what they move is first seen, one step
    // along already, in the next tick's view.
    MoveNuts();
    MoveEggs();
    MoveBombs();
    MoveButterflies();
    MoveSnails();
    MoveMonsters();
    if (vars_.BushesGrow) GrowBushes();
    AnimateCreatures();
}

// Walking frames advance every tick, idle and dissolve frames every fourth.
// A sequence that reaches its end marker loops, except that an idle animation
// or the dissolve into the exit ends there.
void Game::AnimateHero()
{
    vars_.ScrollX = TowardsZero(vars_.ScrollX, kHeroStepPerTick);
    vars_.ScrollY = TowardsZero(vars_.ScrollY, kHeroStepPerTick);
    if (vars_.HeroState < hsBlink || vars_.TickPhase == 0) {
        ++vars_.AnimFrame;
        if (vars_.DeathCount > 0) ++vars_.DeathCount;
    }
    if (HeroAnimAt(vars_.HeroState, vars_.AnimFrame) == kAnimEnd && vars_.HeroState > hsLeft && !vars_.Dying) {
        vars_.AnimFrame = 0;
        vars_.HeroState = hsFront;
        vars_.IdleCount = 0;
    }
    if (HeroAnimAt(vars_.HeroState, vars_.AnimFrame) == kAnimEnd) vars_.AnimFrame = 0;
}

// A life is left: the hero starts again with full time in the garden as it is
// now. Whatever had moved into the start cell is gone.
void Game::ReturnToStart()
{
    vars_.Dying = false;
    vars_.HeroX = vars_.StartX;
    vars_.HeroY = vars_.StartY;
    vars_.HeroState = hsFront;
    vars_.AnimFrame = 0;
    vars_.DeathCount = 0;
    GardenCellRef start = grid_.at(vars_.StartX, vars_.StartY);
    start.Code = tcEmpty;
    start.Pending = 0;  // nothing may hatch or turn up there later
    vars_.TimeLeft = currentLevel().Time;
    report_.gaugesChanged = true;
}

// The game is over: wait for a name if the score earns a place, then enter it
// and end the game. The rest of the tick still runs afterwards.
void Game::EndOfGame()
{
    const bool waitingForName = vars_.DeathCount >= kDeathCountOver && PendingHighScoreName_.empty() &&
                                highScores_.Qualifies(vars_.Score);
    report_.highScoreDialogWanted = waitingForName;
    if (vars_.DeathCount == kDeathCountWrap) vars_.DeathCount = kDeathCountOver;
    if (vars_.DeathCount < kDeathCountOver || waitingForName) return;
    if (highScores_.Qualifies(vars_.Score)) {
        highScores_.InsertHighScore(PendingHighScoreName_, vars_.Score);
        report_.highScoresChanged = true;
    }
    report_.gameEnded = true;  // Tick leaves the game once the tick is over
    PendingHighScoreName_.clear();
}

// After the level-end display, or at once with Space: the bonus is paid and
// the next level starts; after the last level the game ends on the next tick.
void Game::CompleteLevel(const HeldKeys& keys)
{
    if (vars_.DoneCount != kDoneCountFinished && !keys.space) return;
    AddScore(vars_.BonusLeft);
    ++vars_.LevelNo;
    if (vars_.LevelNo > kLastLevel) {
        vars_.DeathCount = kDeathCountOver;
        vars_.DoneCount = 0;
    } else {
        InitLevel(vars_.LevelNo);
        report_.levelStarted = true;
    }
}

// Every 15 ticks a time unit and a bonus point run out; with no time left the
// hero dies. A gauge that has moved is repainted: nothing else would show it.
void Game::CountTime()
{
    if (!vars_.Dying && !vars_.LevelDone) ++vars_.TimeTick;
    if (vars_.TimeTick < kTicksPerTimeUnit) return;
    vars_.TimeTick = 0;
    bool moved = vars_.TimeLeft > 0;
    if (vars_.TimeLeft > 0)
        --vars_.TimeLeft;
    else
        vars_.Dying = true;
    if (vars_.BonusLeft > 0) {
        --vars_.BonusLeft;
        moved = true;
    }
    if (moved) report_.gaugesChanged = true;
}

}  // namespace ozzle
