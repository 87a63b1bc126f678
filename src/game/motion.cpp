// StepMotion brings every moving cell one step closer to rest and then
// resolves what waits for the end of a move: cracked eggs, flames, lit bombs
// and pending codes. Explode is the bomb going off.
#include "game/game.h"
#include "game/row_scan.h"
#include "world/cell_geometry.h"

#include <array>
#include <cstdlib>

namespace ozzle {
namespace {

// Offsets under this many pixels snap to 0.
constexpr int kSnapBelow = 8;

// Moves an offset one step towards 0, once.
void StepTowardsRest(std::int32_t& offset, int step)
{
    if (offset < 0)
        offset += step;
    else if (offset > 0)
        offset -= step;
    if (std::abs(offset) < kSnapBelow) offset = 0;
}

// Codes that change in a motion step even when nothing moves.
bool ResolvesAtRest(std::int32_t code) { return (code == tcEggCracked) | (code == tcFlame) | (code == tcBombLit); }

// The row's cells that a motion step has something to do with: moving or
// waiting, a cracked egg, a flame or a lit bomb.
RowMask MovingOrWaiting(const GardenGrid& grid, int y)
{
    const std::int32_t* codes = grid.CodeRow(y);
    const std::int32_t* offsetX = grid.OffsetXRow(y);
    const std::int32_t* offsetY = grid.OffsetYRow(y);
    const std::int32_t* pending = grid.PendingRow(y);
    return RowMaskOf([=](int x) { return ((offsetX[x] | offsetY[x] | pending[x]) != 0) | ResolvesAtRest(codes[x]); });
}

// The neighbours an explosion reaches, in the order it reaches them, with the
// offset that makes the flame start from the centre and slide out.
struct Blast {
    int dx, dy;
    int offsetX, offsetY;
};
constexpr std::array<Blast, 4> kBlasts = {{
    {-1, 0, kCellPixels, 0},   // left
    {1, 0, -kCellPixels, 0},   // right
    {0, -1, 0, kCellPixels},   // up
    {0, 1, 0, -kCellPixels},   // down
}};

}  // namespace

// Rows from the bottom up (and the border row above the garden, which holds
// nothing that moves), columns left to right. The order matters: a bomb lit
// to the right or above is stepped again later in this same pass.
void Game::StepMotion()
{
    for (int y = kMapRows - 1; y >= -1; --y) {
        // Most cells stand still with nothing waiting; the step visits the others.
        RowMask cells = MovingOrWaiting(grid_, y);
        while (cells != 0) {
            const int x = FirstCell(cells);
            cells &= cells - 1;
            GardenCellRef cell = grid_.at(x, y);
            const int step = Tile(cell.Code).is.motionStep;
            StepTowardsRest(cell.OffsetY, step);
            StepTowardsRest(cell.OffsetX, step);

            if (cell.Code == tcEggCracked) cell.Code = tcMonster;
            // The sum, not each offset: a cell sliding down-left counts as at rest.
            if (cell.OffsetX + cell.OffsetY != 0) continue;
            if (cell.Code == tcFlame) cell.Code = tcEmpty;
            if (cell.Code == tcBombLit) {
                Explode(x, y);
                // It lit or burnt the cell to its right, or the row above, which is still to come.
                cells = MovingOrWaiting(grid_, y) & CellsAfter(x);
            }
            if (cell.Pending != 0) {
                cell.Code = cell.Pending;
                cell.Pending = 0;
            }
        }
    }
}

void Game::Explode(int x, int y)
{
    Play(Sound::BombExplodes);
    grid_.at(x, y).Code = tcFlame;
    for (const Blast& blast : kBlasts) {
        GardenCellRef cell = grid_.at(x + blast.dx, y + blast.dy);
        int becomes;
        if (Tile(cell.Code).is.burns)
            becomes = tcFlame;
        else if (cell.Code == tcBomb || cell.Code == tcBombFalling)
            becomes = tcBombLit;  // goes off when its slide ends
        else
            continue;  // creatures, water, apples, doors, the border… are spared
        cell.Code = becomes;
        if (blast.offsetX != 0) cell.OffsetX = blast.offsetX;
        if (blast.offsetY != 0) cell.OffsetY = blast.offsetY;
    }
}

}  // namespace ozzle
