// Nuts, eggs and bombs fall into empty cells and roll off round things. One
// pass per kind of object, scanned from the bottom row up so that a stack
// falls together, each object finding the cell below already vacated.
#include "game/game.h"
#include "game/row_scan.h"
#include "world/cell_geometry.h"

namespace ozzle {
namespace {

constexpr int kLowestScannedRow = kMapRows - 2;  // nothing below row 24 can be entered

// The codes each pass moves; a bomb is one object whether resting or falling.
// The second code repeats the first where an object has only one.
struct PassCodes {
    int first, second;
    bool Has(int code) const { return code == first || code == second; }
};
PassCodes CodesOf(Game::GravityObject object)
{
    switch (object) {
    case Game::GravityObject::Nuts: return {tcNut, tcNut};
    case Game::GravityObject::Eggs: return {tcEgg, tcEgg};
    case Game::GravityObject::Bombs: return {tcBomb, tcBombFalling};
    }
    return {tcNut, tcNut};
}

}  // namespace

void Game::MoveNuts() { GravityPass(GravityObject::Nuts); }
void Game::MoveEggs() { GravityPass(GravityObject::Eggs); }
void Game::MoveBombs() { GravityPass(GravityObject::Bombs); }

// Falls straight down if it can, else rolls right, else left.
Game::FallResult Game::TryFall(int x, int y, GravityObject object)
{
    const int below = grid_.code(x, y + 1);
    int tx = x;  // the column it goes to
    if (below != tcEmpty) {
        if (grid_.code(x + 1, y) == tcEmpty && grid_.code(x + 1, y + 1) == tcEmpty &&
            Tile(below).is.rollsRight)
            tx = x + 1;
        else if (grid_.code(x - 1, y) == tcEmpty && grid_.code(x - 1, y + 1) == tcEmpty &&
                 Tile(below).is.rollsLeft)
            tx = x - 1;
        else
            return FallResult::Stayed;
    }

    GardenCellRef from = grid_.at(x, y);
    GardenCellRef to = grid_.at(tx, y + 1);
    const int leftCode = from.Code;
    from.Code = tcEmpty;
    to.Code = object == GravityObject::Bombs ? tcBombFalling : leftCode;
    to.OffsetY = -kCellPixels;
    if (tx != x) to.OffsetX = (x - tx) * kCellPixels;  // slides diagonally from its old cell

    // Eggs and bombs land when the cell under their new one is taken; nuts never do.
    if (object == GravityObject::Nuts || grid_.code(tx, y + 2) == tcEmpty) return FallResult::Moved;
    if (object == GravityObject::Eggs)
        to.Pending = tcEggCracked;
    else if (leftCode == tcBombFalling)
        to.Pending = tcBombLit;  // landing after a second move in a row: it goes off
    else
        to.Code = tcBomb;        // one cell only: it settles
    return FallResult::Landed;
}

void Game::GravityPass(GravityObject object)
{
    const PassCodes codes = CodesOf(object);
    const int hx = vars_.HeroX;
    const int hy = vars_.HeroY;

    // Mark the hero's cell so that nothing falls or rolls into it (nuts still
    // may while he is dying).
    GardenCellRef heroCell = grid_.at(hx, hy);
    const bool marked = heroCell.Code == tcEmpty && !(object == GravityObject::Nuts && vars_.Dying);
    if (marked) heroCell.Code = tcHeroStart;
    const int aboveHeroBefore = grid_.code(hx, hy - 1);

    bool anyMoved = false;
    bool anyLanded = false;
    for (int y = kLowestScannedRow; y >= 0; --y) {
        if (!RowHolds(grid_.CodeRow(y), codes.first, codes.second)) continue;
        for (int x = 0; x < kMapColumns; ++x) {
            if (!codes.Has(grid_.code(x, y))) continue;
            const GardenCell cell = grid_.at(x, y);
            if (cell.OffsetX != 0 || cell.OffsetY != 0) continue;  // still on its way
            const FallResult result = TryFall(x, y, object);
            anyMoved |= result != FallResult::Stayed;
            anyLanded |= result == FallResult::Landed;
        }
    }
    if (object == GravityObject::Nuts && anyMoved) Play(Sound::NutsFall);
    if (object == GravityObject::Eggs && anyLanded) Play(Sound::EggsCrack);

    // The marker goes only where this pass put it.
    if (marked) heroCell.Code = tcEmpty;

    // An object that arrives above his head (not one already resting there) kills him.
    const int aboveHeroNow = grid_.code(hx, hy - 1);
    if (!codes.Has(aboveHeroBefore) && codes.Has(aboveHeroNow)) vars_.Dying = true;
}

}  // namespace ozzle
