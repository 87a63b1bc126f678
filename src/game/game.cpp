// Building a level, starting a game, and the commands that reach the game
// between ticks.
#include "game/game.h"

#include <cassert>

namespace ozzle {
namespace {

GameEvents& NoEvents()
{
    static GameEvents silent;
    return silent;
}

// The border ring is filled over columns −3..34 and rows −3..27; the cells
// beyond stay as they were made (0) for ever.
constexpr int kBorderLastColumn = 34;
constexpr int kBorderLastRow = 27;

constexpr std::int32_t kStartLives = 3;

}  // namespace

std::string ApplesText(std::int32_t applesLeft)
{
    return applesLeft > 20 ? std::string("Lots!") : std::to_string(applesLeft);
}

Game::Game(const LevelSet& levels, GameEvents* events) : levels_(&levels), events_(events ? events : &NoEvents()) {}

void Game::SetEvents(GameEvents* events) { events_ = events ? events : &NoEvents(); }

const LevelRecord& Game::currentLevel() const
{
    assert(vars_.LevelNo >= 1 && vars_.LevelNo <= kLevelCount);
    return levels_->Level(vars_.LevelNo);
}

void Game::AddScore(std::int32_t points)
{
    vars_.Score += points;
    events_->ScoreChanged(vars_.Score);
}

void Game::FillBorder()
{
    for (int x = GardenGrid::kFirstColumn; x <= kBorderLastColumn; ++x)
        for (int y = GardenGrid::kFirstRow; y <= kBorderLastRow; ++y) grid_.at(x, y) = {tcBorder, 0, 0, 0};
}

// Copies the map column by column; with several start cells the last one met wins.
void Game::CopyLevel(int level)
{
    const LevelMap& map = levels_->Level(level).Map;
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            const int code = map.at(x, y);
            grid_.at(x, y).Code = code;
            if (code == tcApple || code == tcAppleTree) ++vars_.ApplesLeft;
            if (code == tcHeroStart) {
                vars_.HeroX = vars_.StartX = static_cast<std::uint8_t>(x);
                vars_.HeroY = vars_.StartY = static_cast<std::uint8_t>(y);
            }
        }
    }
    // A level without a start cell keeps the hero where the last one had him.
    grid_.at(vars_.HeroX, vars_.HeroY).Code = tcEmpty;
}

void Game::InitLevel(int level)
{
    assert(level >= 1 && level <= kLevelCount);
    vars_.ApplesLeft = 0;
    events_->KeyShown(false);
    vars_.KeyHeld = false;
    tiles_.SetKeyHeld(false);
    FillBorder();
    CopyLevel(level);
    events_->ApplesChanged(vars_.ApplesLeft);
    const LevelRecord& record = levels_->Level(level);
    vars_.BonusLeft = record.Bonus;
    vars_.TimeLeft = record.Time;
    vars_.LevelNo = level;
    vars_.TimeTick = 0;
    vars_.LevelDone = false;
    vars_.DoneCount = 0;
    events_->GaugesChanged();
    vars_.BushesGrow = true;
    vars_.HeroState = hsFront;
    vars_.AnimFrame = 0;
}

void Game::StartGame(int level)
{
    InitLevel(level);
    vars_.ScrollX = vars_.ScrollY = 0;
    vars_.AnimFrame = 0;
    vars_.HeroState = hsFront;
    vars_.TickPhase = 0;
    vars_.Score = 0;
    events_->ScoreChanged(vars_.Score);
    vars_.KeyHeld = false;
    tiles_.SetKeyHeld(false);
    playing_ = true;
    vars_.IdleCount = 0;
    vars_.Dying = false;
    vars_.DeathCount = 0;
    vars_.Lives = kStartLives;
    events_->LivesChanged(vars_.Lives);
}

TickResult Game::Tick(const TickInput& input)
{
    if (!playing_) return {};
    if (input.highScoreName) ConfirmHighScoreName(*input.highScoreName);
    if (input.paused) ContactTest();
    if (input.suicide) Suicide();
    dialogWantedThisTick_ = false;
    MainGame(input.keys);
    return {.ran = true, .highScoreDialogWanted = dialogWantedThisTick_};
}

void Game::Suicide()
{
    if (playing_) vars_.Dying = true;
}

void Game::LeaveGame()
{
    playing_ = false;
    events_->GameLeftForTitle();
}

GameSnapshot Game::Snapshot() const
{
    return {grid_, vars_, tiles_, random_, highScores_, PendingHighScoreName_, playing_, dialogWantedThisTick_};
}

void Game::Restore(const GameSnapshot& snapshot)
{
    grid_ = snapshot.grid;
    vars_ = snapshot.vars;
    tiles_ = snapshot.tiles;
    random_ = snapshot.random;
    highScores_ = snapshot.highScores;
    PendingHighScoreName_ = snapshot.pendingHighScoreName;
    playing_ = snapshot.playing;
    dialogWantedThisTick_ = snapshot.dialogWantedThisTick;
}

void Game::ConfirmHighScoreName(const std::string& name)
{
    PendingHighScoreName_ = name.empty() ? std::string(kShyOne) : name;
}

}  // namespace ozzle
