// The hero stage: the arrow keys move him one cell, push what he walks into,
// and whatever he stands on is taken.
#include "game/game.h"
#include "world/cell_geometry.h"

#include <array>

namespace ozzle {
namespace {

// One row per arrow key, in the order the keyboard is read: the first key
// found held wins.
struct StepRule {
    bool HeldKeys::*key;
    int dx, dy;
    std::uint8_t state;      // the walking picture he shows
    bool pushesSideways;     // nuts, eggs and bombs are only pushed left and right
};
constexpr std::array<StepRule, 4> kSteps = {{
    {&HeldKeys::right, 1, 0, hsRight, true},
    {&HeldKeys::left, -1, 0, hsLeft, true},
    {&HeldKeys::up, 0, -1, hsFront, false},
    {&HeldKeys::down, 0, 1, hsFront, false},
}};

// Tested in this order on the cell he walks into; each test reads the cell afresh.
constexpr std::array<int, 4> kPushedObjects = {tcNut, tcCrate, tcEgg, tcBomb};

constexpr int kLastColumn = kMapColumns - 1;
constexpr int kLastRow = kMapRows - 1;

}  // namespace

void Game::HeroStage(const HeldKeys& keys)
{
    const std::uint8_t x0 = vars_.HeroX;
    const std::uint8_t y0 = vars_.HeroY;

    const StepRule* step = nullptr;
    for (const StepRule& rule : kSteps)
        if (keys.*rule.key) {
            step = &rule;
            break;
        }

    if (step == nullptr) {
        // Walking stops; an idle animation that is playing goes on.
        if (vars_.HeroState < hsBlink) {
            vars_.HeroState = hsFront;
            vars_.AnimFrame = 0;
        }
    } else {
        vars_.IdleCount = 0;
        const int nx = x0 + step->dx;
        const int ny = y0 + step->dy;
        if (nx >= 0 && nx <= kLastColumn && ny >= 0 && ny <= kLastRow) {
            for (int object : kPushedObjects)
                if (grid_.code(nx, ny) == object && (step->pushesSideways || object == tcCrate))
                    PushObject(x0, y0, step->dx, step->dy);
            vars_.HeroX = static_cast<std::uint8_t>(nx);
            vars_.HeroY = static_cast<std::uint8_t>(ny);
            // The view starts a step behind him and slides after.
            vars_.ScrollX = -step->dx * kCellPixels;
            vars_.ScrollY = -step->dy * kCellPixels;
            vars_.HeroState = step->state;
        }
    }

    // Something in the way: he stays, but keeps facing where he tried to go.
    if (tiles_.BlocksHero(grid_.code(vars_.HeroX, vars_.HeroY))) {
        vars_.HeroX = x0;
        vars_.HeroY = y0;
        vars_.ScrollX = vars_.ScrollY = 0;
    }

    ApplyPickups();
}

void Game::PushObject(int x, int y, int dx, int dy)
{
    GardenCellRef nearCell = grid_.at(x + dx, y + dy);
    GardenCellRef farCell = grid_.at(x + 2 * dx, y + 2 * dy);
    const bool squashesMonster = nearCell.Code == tcNut && farCell.Code == tcMonster;
    if (farCell.Code != tcEmpty && !squashesMonster) return;

    farCell.Code = nearCell.Code;
    nearCell.Code = tcEmpty;
    // Whatever the object was waiting for (an egg's crack, a bomb's fuse) goes with it.
    farCell.Pending = nearCell.Pending;
    nearCell.Pending = 0;
    // Drawn where it was, then sliding into its new cell.
    if (dx != 0) farCell.OffsetX = -dx * kCellPixels;
    if (dy != 0) farCell.OffsetY = -dy * kCellPixels;
    if (squashesMonster) {
        farCell.OffsetY = 0;
        AddScore(20);
        Play(Sound::MonsterSquashed);
    }
}

void Game::ChopTrees()
{
    Play(Sound::AxeTaken);
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            if (grid_.code(x, y) == tcAppleTree) grid_.at(x, y).Code = tcApple;
    AddScore(10);
}

void Game::CutSnappers()
{
    Play(Sound::SwordTaken);
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            if (grid_.code(x, y) == tcSnapper) grid_.at(x, y).Code = tcEmpty;
    AddScore(10);
}

// What the hero takes from the cell he is in, tested in this order; each test
// sees the cell as the earlier ones left it.
void Game::ApplyPickups()
{
    GardenCellRef cell = grid_.at(vars_.HeroX, vars_.HeroY);
    constexpr std::int32_t kMaxLives = 9;
    constexpr std::int32_t kHourglassUnits = 30;

    if (cell.Code == tcAxe) ChopTrees();
    if (cell.Code == tcSword) CutSnappers();
    if (cell.Code == tcKey && !vars_.KeyHeld) {
        vars_.KeyHeld = true;
        report_.keyShown = true;
        tiles_.SetKeyHeld(true);
        cell.Code = tcEmpty;
        AddScore(10);
        Play(Sound::KeyTaken);
    }
    if (cell.Code == tcStatue && vars_.Lives < kMaxLives) {
        ++vars_.Lives;
        report_.lives = vars_.Lives;
        cell.Code = tcEmpty;
        Play(Sound::StatueTaken);
    }
    if (cell.Code == tcGate) {  // he can only be here with a key, which it uses up
        report_.keyShown = false;
        vars_.KeyHeld = false;
        tiles_.SetKeyHeld(false);
        AddScore(5);
        Play(Sound::ThroughGate);
    }
    if (cell.Code == tcApple) {
        --vars_.ApplesLeft;
        report_.applesLeft = vars_.ApplesLeft;
        AddScore(1);
        Play(Sound::AppleTaken);
    }
    if (cell.Code == tcWateringCan) {
        vars_.BushesGrow = false;
        AddScore(10);
        Play(Sound::WateringCanTaken);
    }
    if (cell.Code == tcDoorOpen) {
        vars_.LevelDone = true;
        vars_.DoneCount = 1;
        vars_.HeroState = hsVanish;
        Play(Sound::IntoExit);
    }
    if (cell.Code == tcHourglass) {
        vars_.TimeLeft += kHourglassUnits;
        if (vars_.TimeLeft > currentLevel().Time) vars_.TimeLeft = currentLevel().Time;
        report_.gaugesChanged = true;
        Play(Sound::HourglassTaken);
    }
    // This is what removes the axe, sword, apple, used gate, can, hourglass,
    // soil, and a statue he could not use.
    if (tiles_.ClearedByHero(cell.Code)) cell.Code = tcEmpty;
}

}  // namespace ozzle

