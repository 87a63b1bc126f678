// Building a level, starting a game, and the commands that reach the game
// between ticks.
#include "game/game.h"

#include "world/translatable.h"

#include <cassert>

namespace ozzle {
namespace {

// The border ring is filled over columns −3..34 and rows −3..27; the cells
// beyond stay as they were made (0) for ever.
constexpr int kBorderLastColumn = 34;
constexpr int kBorderLastRow = 27;

constexpr std::int32_t kStartLives = 3;

}  // namespace

std::string ApplesText(std::int32_t applesLeft)
{
    return applesLeft > 20 ? std::string(QT_TRANSLATE_NOOP("ozzle::StatusPanel", "Lots!")) : std::to_string(applesLeft);
}

void TickReport::AddShown(const TickReport& later)
{
    effects.insert(effects.end(), later.effects.begin(), later.effects.end());
    if (later.score) score = later.score;
    if (later.lives) lives = later.lives;
    if (later.applesLeft) applesLeft = later.applesLeft;
    if (later.keyShown) keyShown = later.keyShown;
    gaugesChanged = gaugesChanged || later.gaugesChanged;
    if (later.picture) picture = later.picture;
}

Game::Game(const LevelSet& levels) : levels_(&levels) {}

const LevelRecord& Game::currentLevel() const
{
    assert(vars_.LevelNo >= 1 && vars_.LevelNo <= kLevelCount);
    return levels_->Level(vars_.LevelNo);
}

void Game::AddScore(std::int32_t points)
{
    vars_.Score += points;
    report_.score = vars_.Score;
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
    report_.keyShown = false;
    vars_.KeyHeld = false;
    tiles_.SetKeyHeld(false);
    FillBorder();
    CopyLevel(level);
    report_.applesLeft = vars_.ApplesLeft;
    const LevelRecord& record = levels_->Level(level);
    vars_.BonusLeft = record.Bonus;
    vars_.TimeLeft = record.Time;
    vars_.LevelNo = level;
    vars_.TimeTick = 0;
    vars_.LevelDone = false;
    vars_.DoneCount = 0;
    report_.gaugesChanged = true;
    vars_.BushesGrow = true;
    vars_.HeroState = hsFront;
    vars_.AnimFrame = 0;
}

void Game::StartGame(int level)
{
    report_ = {};
    InitLevel(level);
    vars_.ScrollX = vars_.ScrollY = 0;
    vars_.AnimFrame = 0;
    vars_.HeroState = hsFront;
    vars_.TickPhase = 0;
    vars_.Score = 0;
    report_.score = vars_.Score;
    vars_.KeyHeld = false;
    tiles_.SetKeyHeld(false);
    playing_ = true;
    vars_.IdleCount = 0;
    vars_.Dying = false;
    vars_.DeathCount = 0;
    vars_.Lives = kStartLives;
    report_.lives = vars_.Lives;
}

const TickReport& Game::Tick(const TickInput& input)
{
    // A fresh report; the effects' list keeps its room from tick to tick.
    std::vector<Sound> effects = std::move(report_.effects);
    effects.clear();
    report_ = {};
    report_.effects = std::move(effects);
    report_.ran = playing_;
    if (!playing_) return report_;
    if (input.highScoreName) ConfirmHighScoreName(*input.highScoreName);
    if (input.paused) ContactTest();
    if (input.suicide) Suicide();
    MainGame(input.keys);
    // The game's end, found in the middle of the tick, takes effect once the
    // tick is over: the rest of the tick ran as part of the game.
    if (report_.gameEnded) playing_ = false;
    return report_;
}

void Game::Suicide()
{
    if (playing_) vars_.Dying = true;
}

void Game::LeaveGame()
{
    playing_ = false;
}

GameSnapshot Game::Snapshot() const
{
    return {grid_, vars_, tiles_, random_, highScores_, PendingHighScoreName_, playing_};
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
}

void Game::ConfirmHighScoreName(const std::string& name)
{
    PendingHighScoreName_ = name.empty() ? std::string(kShyOne) : name;
}

// With the hero in the garden's first column or row, scan column or row 0
// lies outside the grid; it could never be seen there anyway.
DrawState DrawStateOf(const Game& game)
{
    DrawState state;
    const GameVariables& vars = game.vars();
    for (int i = 0; i < kWindowCells; ++i) {
        const int column = vars.HeroX - kHeroWindowCell + i;
        for (int j = 0; j < kWindowCells; ++j) {
            const int row = vars.HeroY - kHeroWindowCell + j;
            const bool inGrid = column >= GardenGrid::kFirstColumn && column <= GardenGrid::kLastColumn &&
                                row >= GardenGrid::kFirstRow && row <= GardenGrid::kLastRow;
            state.cells[static_cast<std::size_t>(i * kWindowCells + j)] =
                inGrid ? game.grid().at(column, row) : GardenCell{DrawState::kNotDrawn, 0, 0, 0};
        }
    }
    state.tiles = game.tiles();
    state.vars = vars;
    return state;
}

TickReport ReportOfEverything(const Game& game)
{
    const GameVariables& vars = game.vars();
    TickReport report;
    report.score = vars.Score;
    report.lives = vars.Lives;
    report.applesLeft = vars.ApplesLeft;
    report.keyShown = vars.KeyHeld;
    report.gaugesChanged = true;
    report.picture = DrawStateOf(game);
    return report;
}

}  // namespace ozzle
