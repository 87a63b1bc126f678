// The creatures' passes: butterflies follow walls, snails crawl and push nuts,
// monsters chase the hero, bushes spread. Each pass scans rows from the bottom
// up and columns left to right; a creature that has just moved is no longer at
// rest, so it acts once per pass.
#include "game/game.h"
#include "game/row_scan.h"
#include "world/cell_geometry.h"

#include <array>

namespace ozzle {
namespace {


bool AtRest(const GardenCell& cell) { return cell.OffsetX + cell.OffsetY == 0; }

// A butterfly keeps the wall on its left: one row per heading.
struct ButterflyRule {
    int code;
    int dx, dy;             // ahead
    int leftDx, leftDy;     // the cell on its left, seen from where it stands
    int leftTurn, rightTurn;
};
constexpr std::array<ButterflyRule, 4> kButterflies = {{
    {tcButterflyUp, 0, -1, -1, 0, tcButterflyLeft, tcButterflyRight},
    {tcButterflyLeft, -1, 0, 0, 1, tcButterflyDown, tcButterflyUp},
    {tcButterflyDown, 0, 1, 1, 0, tcButterflyRight, tcButterflyLeft},
    {tcButterflyRight, 1, 0, 0, -1, tcButterflyUp, tcButterflyDown},
}};

// A resting bush grows when its draw from 0..kGrowthChance−1 gives 1, in the
// direction drawn from 0..3.
constexpr std::int32_t kGrowthChance = 90;
struct Growth {
    int dx, dy;
};
constexpr std::array<Growth, 4> kGrowth = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Sets the offset that makes a thing that moved by (dx, dy) start where it was.
void StartSlide(GardenCellRef cell, int dx, int dy)
{
    if (dx != 0) cell.OffsetX = -dx * kCellPixels;
    if (dy != 0) cell.OffsetY = -dy * kCellPixels;
}

bool IsButterfly(int code) { return code >= tcButterflyUp && code <= tcButterflyLeft; }
// The row masks test a butterfly as (code & ~3) == tcButterflyUp, a snail as (code & ~1) == tcSnailRight.
static_assert(tcButterflyUp % 4 == 0 && tcButterflyLeft == tcButterflyUp + 3);
static_assert(tcSnailRight % 2 == 0 && tcSnailLeft == tcSnailRight + 1);

bool Passable(int code) { return Tile(code).is.butterflyPassable; }

}  // namespace

void Game::MoveButterflies()
{
    // The cells this pass may change: butterflies, and closed doors once no
    // apple is left (until then `door` is a code no cell holds).
    const std::int32_t door = vars_.ApplesLeft == 0 ? tcDoorClosed : -1;
    const auto butterfliesAndDoors = [this, door](int y) {
        const std::int32_t* codes = grid_.CodeRow(y);
        return RowMaskOf([=](int x) { return ((codes[x] & ~3) == tcButterflyUp) | (codes[x] == door); });
    };
    for (int y = kMapRows - 1; y >= 0; --y) {
        RowMask cells = butterfliesAndDoors(y);
        while (cells != 0) {
            const int x = FirstCell(cells);
            cells &= cells - 1;
            GardenCellRef cell = grid_.at(x, y);
            // The exit opens at the end of the tick in which the last apple went.
            if (vars_.ApplesLeft == 0 && cell.Code == tcDoorClosed) cell.Code = tcDoorOpen;
            if (!IsButterfly(cell.Code) || !AtRest(cell)) continue;
            MoveButterfly(x, y);
            // It may have flown further along the row.
            cells = butterfliesAndDoors(y) & CellsAfter(x);
        }
    }
}

void Game::MoveButterfly(int x, int y)
{
    GardenCellRef cell = grid_.at(x, y);
    for (const ButterflyRule& rule : kButterflies) {
        if (cell.Code != rule.code) continue;
        GardenCellRef ahead = grid_.at(x + rule.dx, y + rule.dy);
        if (!Passable(ahead.Code)) {
            // Blocked: turn left if the wall on its left has ended, else right.
            const bool leftOpen = Passable(grid_.code(x + rule.leftDx, y + rule.leftDy));
            cell.Pending = leftOpen ? rule.leftTurn : rule.rightTurn;
            continue;
        }
        cell.Code = tcEmpty;
        if (ahead.Code == tcFlower) {
            // It lands on the flower and both are gone. Heading down or right the
            // flower is cleared by the next motion step, so it shows one tick longer.
            Play(Sound::ButterflyMeetsFlower);
            if (rule.dx < 0 || rule.dy < 0)
                ahead.Code = tcEmpty;
            else
                ahead.Pending = tcEmpty;
            continue;
        }
        ahead.Code = rule.code;
        StartSlide(ahead, rule.dx, rule.dy);
        // Where the wall on its left will end, it turns left once it arrives.
        if (Passable(grid_.code(x + rule.dx + rule.leftDx, y + rule.dy + rule.leftDy))) ahead.Pending = rule.leftTurn;
    }
}

void Game::MoveSnails()
{
    for (int y = kMapRows - 1; y >= -1; --y) {
        RowMask snails = CellsHoldingBlock<tcSnailRight, 2>(grid_.CodeRow(y));
        while (snails != 0) {
            const int x = FirstCell(snails);
            snails &= snails - 1;
            if (!AtRest(grid_.at(x, y))) continue;
            MoveSnail(x, y);
            // It may have crawled (or pushed a nut) further along the row.
            snails = CellsHoldingBlock<tcSnailRight, 2>(grid_.CodeRow(y)) & CellsAfter(x);
        }
    }
}

// A snail crawls while there is ground ahead, pushes a nut if there is room
// beyond it (never into the hero), falls if its own ground has gone, and
// otherwise turns round. A snail that turned does not move again this pass.
void Game::MoveSnail(int x, int y)
{
    GardenCellRef cell = grid_.at(x, y);
    int dx;
    int turnInto;
    if (cell.Code == tcSnailLeft) {
        dx = -1;
        turnInto = tcSnailRight;
    } else if (cell.Code == tcSnailRight) {
        dx = 1;
        turnInto = tcSnailLeft;
    } else {
        return;
    }
    const int snail = cell.Code;
    GardenCellRef ahead = grid_.at(x + dx, y);
    const GardenCell groundAhead = grid_.at(x + dx, y + 1);
    const bool groundThere = groundAhead.Code != tcEmpty && groundAhead.OffsetY == 0;
    const int bx = x + 2 * dx;  // beyond the cell ahead

    if (ahead.Code == tcEmpty && groundThere) {
        cell.Code = tcEmpty;
        ahead.Code = snail;
        StartSlide(ahead, dx, 0);
    } else if (ahead.Code == tcNut && grid_.code(bx, y) == tcEmpty && !(bx == vars_.HeroX && y == vars_.HeroY) &&
               groundThere) {
        GardenCellRef beyond = grid_.at(bx, y);
        cell.Code = tcEmpty;
        ahead.Code = snail;
        StartSlide(ahead, dx, 0);
        beyond.Code = tcNut;
        StartSlide(beyond, dx, 0);
    } else if (grid_.code(x, y + 1) == tcEmpty) {
        GardenCellRef below = grid_.at(x, y + 1);
        cell.Code = tcEmpty;
        below.Code = snail;
        StartSlide(below, 0, 1);
    } else {
        cell.Code = turnInto;
    }
}

void Game::MoveMonsters()
{
    bool anySquashed = false;
    for (int y = kMapRows - 1; y >= -1; --y) {
        RowMask monsters = CellsHoldingBlock<tcMonster, 1>(grid_.CodeRow(y));
        while (monsters != 0) {
            const int x = FirstCell(monsters);
            monsters &= monsters - 1;
            if (!AtRest(grid_.at(x, y))) continue;
            anySquashed |= MoveMonster(x, y);
            // It may have moved further along the row.
            monsters = CellsHoldingBlock<tcMonster, 1>(grid_.CodeRow(y)) & CellsAfter(x);
        }
    }
    if (anySquashed) Play(Sound::MonsterSquashed);
}

// A monster under a nut is squashed; otherwise it closes in on the hero,
// vertically first. Returns whether it was squashed.
bool Game::MoveMonster(int x, int y)
{
    GardenCellRef cell = grid_.at(x, y);
    GardenCellRef above = grid_.at(x, y - 1);
    if (above.Code == tcNut) {
        if (above.OffsetY == 0) {
            // The nut resting on it drops into its cell.
            above = {tcEmpty, 0, 0, above.Pending};
            cell.Code = tcNut;
            cell.OffsetY = -kCellPixels;
            cell.OffsetX = 0;
        } else {
            // A nut still falling onto it: the monster goes, the nut falls on later.
            cell.Code = tcEmpty;
            cell.OffsetX = cell.OffsetY = 0;
        }
        AddScore(20);
        return true;
    }

    const int hx = vars_.HeroX;
    const int hy = vars_.HeroY;
    struct Chase {
        bool wanted;
        int dx, dy;
    };
    const std::array<Chase, 4> chases = {{
        {hy > y, 0, 1},
        {hy < y, 0, -1},
        {hx < x, -1, 0},
        {hx > x, 1, 0},
    }};
    for (const Chase& chase : chases) {
        if (!chase.wanted) continue;
        GardenCellRef target = grid_.at(x + chase.dx, y + chase.dy);
        if (target.Code != tcEmpty) continue;
        cell.Code = tcEmpty;
        target.Code = tcMonster;
        StartSlide(target, chase.dx, chase.dy);
        break;
    }
    return false;
}

// Every resting bush draws, so the number of bushes steers the sequence. Most
// draws give nothing: the pass looks ahead along the generator for the draws
// that give 1 and skips the generator past the bushes in between.
void Game::GrowBushes()
{
    std::uint32_t growDraws = 0;  // bit i: the draw i + 1 draws from now gives 1
    int drawsKnown = 0;           // how many draws growDraws covers (below 0: none)
    const auto drawsDone = [&](int draws) {
        growDraws = draws < Random::kMaxLookAhead ? growDraws >> draws : 0;
        drawsKnown -= draws;
    };
    for (int y = kMapRows - 1; y >= -1; --y) {
        RowMask bushes = RestingCells(grid_, y, tcBush);
        while (bushes != 0) {
            const int draws = CellCount(bushes);
            if (drawsKnown < draws) {
                growDraws = random_.LookAhead(kGrowthChance, 1);
                drawsKnown = Random::kMaxLookAhead;
            }
            const std::uint32_t growing =
                growDraws & (draws < Random::kMaxLookAhead ? (std::uint32_t{1} << draws) - 1u : ~0u);
            if (growing == 0) {
                random_.Skip(draws);
                drawsDone(draws);
                break;
            }
            // The bushes before it draw in vain; it draws 1, then its direction.
            const int grower = FirstCell(growing);
            random_.Skip(grower + 1);
            drawsDone(grower + 1);
            for (int i = 0; i < grower; ++i) bushes &= bushes - 1;
            const int x = FirstCell(bushes);
            const Growth& growth = kGrowth[static_cast<std::size_t>(random_.Draw(4))];
            drawsDone(1);
            GardenCellRef target = grid_.at(x + growth.dx, y + growth.dy);
            bushes &= bushes - 1;
            if (target.Code != tcEmpty) continue;
            target.Code = tcBush;
            StartSlide(target, growth.dx, growth.dy);
            Play(Sound::BushSpreads);
            // A bush that grew to the right may be at rest already (its cell had an offset left over).
            if (growth.dx > 0) bushes = RestingCells(grid_, y, tcBush) & CellsAfter(x);
        }
    }
}

void Game::AnimateCreatures() { tiles_.AnimateCreatures(vars_.TickPhase); }

// The view's 10 × 10 window around the hero, as the view scans it; window
// column (row) 0 is skipped when the hero stands in the garden's first column
// (row), since it would lie outside the grid. Boxes are 48 pixels square and
// touch when one corner of the cell's box lies inside the hero's, bounds
// included: for equal squares, both corner distances are at most 47.
void Game::ContactTest()
{
    constexpr int kTouch = kCellPixels - 1;
    const int firstColumn = vars_.HeroX == 0 ? 1 : 0;
    const int firstRow = vars_.HeroY == 0 ? 1 : 0;
    const int heroLeft = kHeroWindowCell * kCellPixels + vars_.ScrollX;
    const int heroTop = kHeroWindowCell * kCellPixels + vars_.ScrollY;
    for (int i = firstColumn; i < kWindowCells; ++i) {
        for (int j = firstRow; j < kWindowCells; ++j) {
            const GardenCell cell = grid_.at(vars_.HeroX - kHeroWindowCell + i, vars_.HeroY - kHeroWindowCell + j);
            if (!Tile(cell.Code).is.deadly) continue;
            const int dx = i * kCellPixels + cell.OffsetX - heroLeft;
            const int dy = j * kCellPixels + cell.OffsetY - heroTop;
            if (dx >= -kTouch && dx <= kTouch && dy >= -kTouch && dy <= kTouch) vars_.Dying = true;
        }
    }
}

}  // namespace ozzle
