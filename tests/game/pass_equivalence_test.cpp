// The busy passes visit only the cells a row mask picks out and look ahead
// along the generator instead of drawing for every bush. Here each of them is
// run against a plain walk over every cell, written as simply as possible, on
// random gardens full of creatures, bushes, bombs and leftover offsets (an
// emptied cell may keep an offset whose sum is 0, so a bush or creature that
// moves into it can be at rest at once). Both must leave the same garden,
// score, generator state and sounds.
#include "garden_fixture.h"

#include "game/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ozzle::testing {
namespace {

// --- The plain walks ---------------------------------------------------------

bool AtRest(const GardenCell& cell) { return cell.OffsetX + cell.OffsetY == 0; }

// A moved code is drawn back at the cell it came from, so a step right (dx 1) gives OffsetX −48.
// Only the axis of motion is set, and the other keeps what the cell held: with a leftover OffsetY
// of 48 the sum is 0 and AtRest is true at once.
void Slide(GardenCellRef cell, int dx, int dy)
{
    if (dx != 0) cell.OffsetX = -dx * 48;
    if (dy != 0) cell.OffsetY = -dy * 48;
}

// Visits every cell from the last row up to row −1, each row left to right. It skips cells with no
// offset and no pending code unless they hold a cracked egg, a flame or a lit bomb. Both axes move
// by the code's motionStep and snap to 0 under 8, and only when the offsets then sum to 0 does a
// flame go out, a lit bomb explode or a pending code take over.
void WalkStepMotion(Game& game)
{
    GardenGrid& grid = game.grid();
    const auto towardsRest = [](std::int32_t& offset, int step) {
        if (offset < 0)
            offset += step;
        else if (offset > 0)
            offset -= step;
        if (std::abs(offset) < 8) offset = 0;
    };
    for (int y = kMapRows - 1; y >= -1; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            GardenCellRef cell = grid.at(x, y);
            const bool special = cell.Code == tcEggCracked || cell.Code == tcFlame || cell.Code == tcBombLit;
            // The OR of the three is 0 only when all three are 0.
            if ((cell.OffsetX | cell.OffsetY | cell.Pending) == 0 && !special) continue;
            const int step = Tile(cell.Code).is.motionStep;
            towardsRest(cell.OffsetY, step);
            towardsRest(cell.OffsetX, step);
            // A cracked egg becomes a monster on its first step. This comes before the rest check,
            // so the monster may still be sliding.
            if (cell.Code == tcEggCracked) cell.Code = tcMonster;
            if (cell.OffsetX + cell.OffsetY != 0) continue;
            if (cell.Code == tcFlame) cell.Code = tcEmpty;
            // Explode changes cells around (x, y), and some of them this walk has yet to reach in
            // the same call.
            if (cell.Code == tcBombLit) game.Explode(x, y);
            // Pending is applied last, so a queued code wins over the empty cell or flame that the
            // lines above leave.
            if (cell.Pending != 0) {
                cell.Code = cell.Pending;
                cell.Pending = 0;
            }
        }
    }
}

// Each rule is one heading: its step (dx, dy), the cell on its left (leftDx, leftDy), and the
// codes for turning left or right. The walk runs from the last row up to row 0, opening closed
// doors along the way once ApplesLeft is 0.
void WalkButterflies(Game& game, std::vector<Sound>& effects)
{
    struct Rule {
        int code, dx, dy, leftDx, leftDy, leftTurn, rightTurn;
    };
    // Up's left is (−1,0), Left's is (0,1), Down's is (1,0) and Right's is (0,−1): each is the
    // heading turned a quarter counter-clockwise on screen.
    constexpr std::array<Rule, 4> kRules = {{
        {tcButterflyUp, 0, -1, -1, 0, tcButterflyLeft, tcButterflyRight},
        {tcButterflyLeft, -1, 0, 0, 1, tcButterflyDown, tcButterflyUp},
        {tcButterflyDown, 0, 1, 1, 0, tcButterflyRight, tcButterflyLeft},
        {tcButterflyRight, 1, 0, 0, -1, tcButterflyUp, tcButterflyDown},
    }};
    GardenGrid& grid = game.grid();
    const auto passable = [&grid](int x, int y) { return Tile(grid.code(x, y)).is.butterflyPassable; };
    for (int y = kMapRows - 1; y >= 0; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            GardenCellRef cell = grid.at(x, y);
            if (game.vars().ApplesLeft == 0 && cell.Code == tcDoorClosed) cell.Code = tcDoorOpen;
            // Codes from tcButterflyUp to tcButterflyLeft count as butterflies, and only one at
            // rest acts.
            if (cell.Code < tcButterflyUp || cell.Code > tcButterflyLeft || !AtRest(cell)) continue;
            for (const Rule& rule : kRules) {
                if (cell.Code != rule.code) continue;
                GardenCellRef ahead = grid.at(x + rule.dx, y + rule.dy);
                // When blocked ahead it stays. It queues a left turn if the cell on its left is
                // passable and a right turn otherwise, and StepMotion applies the turn once the
                // cell is at rest.
                if (!passable(x + rule.dx, y + rule.dy)) {
                    cell.Pending = passable(x + rule.leftDx, y + rule.leftDy) ? rule.leftTurn : rule.rightTurn;
                    continue;
                }
                cell.Code = tcEmpty;
                // Meeting a flower, the butterfly is gone with one sound per meeting. The flower
                // goes at once on an up or left heading, and otherwise through Pending once its
                // cell is at rest.
                if (ahead.Code == tcFlower) {
                    effects.push_back(Sound::ButterflyMeetsFlower);
                    if (rule.dx < 0 || rule.dy < 0)
                        ahead.Code = tcEmpty;
                    else
                        ahead.Pending = tcEmpty;
                    continue;
                }
                ahead.Code = rule.code;
                Slide(ahead, rule.dx, rule.dy);
                // After moving, it queues a left turn when the cell left of its new place is
                // passable, so it follows a wall on its left. Going up past the end of such a
                // wall, it turns left there.
                if (passable(x + rule.dx + rule.leftDx, y + rule.dy + rule.leftDy)) ahead.Pending = rule.leftTurn;
            }
        }
    }
}

// A snail at rest tries these in order. First, step ahead onto an empty cell whose ground below is
// neither empty nor sliding vertically. Next, push a nut ahead into an empty cell two away that is
// not the hero's. Next, fall into an empty cell below. Otherwise it turns round where it is.
void WalkSnails(Game& game)
{
    GardenGrid& grid = game.grid();
    const GameVariables& v = game.vars();
    for (int y = kMapRows - 1; y >= -1; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            GardenCellRef cell = grid.at(x, y);
            if ((cell.Code != tcSnailLeft && cell.Code != tcSnailRight) || !AtRest(cell)) continue;
            const int dx = cell.Code == tcSnailLeft ? -1 : 1;
            const int turnInto = cell.Code == tcSnailLeft ? tcSnailRight : tcSnailLeft;
            const int snail = cell.Code;
            GardenCellRef ahead = grid.at(x + dx, y);
            const GardenCell groundAhead = grid.at(x + dx, y + 1);
            // OffsetY 0 rules out ground still sliding down, such as a falling nut.
            const bool groundThere = groundAhead.Code != tcEmpty && groundAhead.OffsetY == 0;
            const int bx = x + 2 * dx;
            if (ahead.Code == tcEmpty && groundThere) {
                cell.Code = tcEmpty;
                ahead.Code = snail;
                Slide(ahead, dx, 0);
            } else if (ahead.Code == tcNut && grid.code(bx, y) == tcEmpty && !(bx == v.HeroX && y == v.HeroY) &&
                       groundThere) {
                GardenCellRef beyond = grid.at(bx, y);
                cell.Code = tcEmpty;
                ahead.Code = snail;
                Slide(ahead, dx, 0);
                beyond.Code = tcNut;
                // The snail and the nut both slide one cell the same way, and the snail takes the
                // nut's old cell.
                Slide(beyond, dx, 0);
            } else if (grid.code(x, y + 1) == tcEmpty) {
                GardenCellRef below = grid.at(x, y + 1);
                cell.Code = tcEmpty;
                below.Code = snail;
                Slide(below, 0, 1);
            } else {
                // Turning changes only the code; no offset is set, so the snail stays at rest.
                cell.Code = turnInto;
            }
        }
    }
}

// A monster at rest under a nut is squashed for 20 points. If the nut is at rest, it drops into
// the monster's cell, drawn a cell higher at OffsetY −48, and its old cell empties but keeps its
// Pending. If the nut is still falling, the monster's cell simply empties.
void WalkMonsters(Game& game, std::vector<Sound>& effects)
{
    GardenGrid& grid = game.grid();
    GameVariables& v = game.vars();
    bool anySquashed = false;
    for (int y = kMapRows - 1; y >= -1; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            GardenCellRef cell = grid.at(x, y);
            if (cell.Code != tcMonster || !AtRest(cell)) continue;
            GardenCellRef above = grid.at(x, y - 1);
            if (above.Code == tcNut) {
                if (above.OffsetY == 0) {
                    above = {tcEmpty, 0, 0, above.Pending};
                    cell.Code = tcNut;
                    cell.OffsetY = -48;
                    cell.OffsetX = 0;
                } else {
                    cell.Code = tcEmpty;
                    cell.OffsetX = cell.OffsetY = 0;
                }
                v.Score += 20;
                anySquashed = true;
                continue;
            }
            const struct {
                bool wanted;
                int dx, dy;
            } chases[] = {{v.HeroY > y, 0, 1}, {v.HeroY < y, 0, -1}, {v.HeroX < x, -1, 0}, {v.HeroX > x, 1, 0}};
            for (const auto& chase : chases) {
                if (!chase.wanted) continue;
                GardenCellRef target = grid.at(x + chase.dx, y + chase.dy);
                if (target.Code != tcEmpty) continue;
                cell.Code = tcEmpty;
                target.Code = tcMonster;
                Slide(target, chase.dx, chase.dy);
                break;
            }
        }
    }
    // However many monsters were squashed, the pass gives one sound.
    if (anySquashed) effects.push_back(Sound::MonsterSquashed);
}

// Each bush at rest draws once and grows only when Draw(90) gives 1. A second draw then picks a
// direction from kGrowth, and growth needs an empty target, with both draws spent either way. A
// bush grown right into a cell with OffsetY 48 left over gets OffsetX −48, so the sum is 0, and it
// draws again as the next cell in the row.
void WalkBushes(Game& game, std::vector<Sound>& effects)
{
    constexpr std::array<std::array<int, 2>, 4> kGrowth = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    GardenGrid& grid = game.grid();
    for (int y = kMapRows - 1; y >= -1; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            if (grid.code(x, y) != tcBush || !AtRest(grid.at(x, y))) continue;
            if (game.random().Draw(90) != 1) continue;
            const auto [dx, dy] = kGrowth[static_cast<std::size_t>(game.random().Draw(4))];
            GardenCellRef target = grid.at(x + dx, y + dy);
            if (target.Code != tcEmpty) continue;
            target.Code = tcBush;
            Slide(target, dx, dy);
            effects.push_back(Sound::BushSpreads);
        }
    }
}

// --- Random gardens ----------------------------------------------------------

// Weighted towards what the passes act on, with walls and ground between.
constexpr std::array<int, 28> kPalette = {
    tcEmpty, tcEmpty,     tcEmpty,        tcEmpty,      tcEmpty,       tcBush,       tcBush,
    tcBush,  tcBush,      tcMonster,      tcSnailRight, tcSnailLeft,   tcButterflyUp, tcButterflyRight,
    tcButterflyDown, tcButterflyLeft, tcFlower, tcNut, tcBomb,         tcBombLit,    tcBombFalling,
    tcFlame, tcEggCracked, tcEgg,         tcRock,       tcDoorClosed,  tcSoil,       tcApple,
};
// Four entries of nine are 0; the rest are whole, half and quarter cells either way.
constexpr std::array<int, 9> kOffsets = {0, 0, 0, 0, 48, -48, 24, -24, 12};

// Every choice comes from draw_, seeded by the constructor, so each seed always builds the same
// garden.
class RandomGarden {
public:
    // levels_ is declared before game_, so it already exists when game_ is built from it. It is
    // then set to a blank level set and the game started, before the grid is overwritten cell by
    // cell.
    explicit RandomGarden(std::uint32_t seed) : draw_(seed), game_(levels_)
    {
        levels_ = BlankLevelSet();
        game_.StartGame(1);
        // Every map cell gets a code. One in four also gets offsets, and one in twelve a pending
        // code.
        for (int y = 0; y < kMapRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) {
                GardenCellRef cell = game_.grid().at(x, y);
                cell.Code = Pick(kPalette);
                if (Chance(4)) {
                    cell.OffsetX = Pick(kOffsets);
                    // Now and then an offset pair that adds up to 0.
                    cell.OffsetY = Chance(2) ? -cell.OffsetX : Pick(kOffsets);
                }

                if (Chance(12)) cell.Pending = Pick(kPalette);
            }
        }
        LeaveOffsetsInEmptyCells();
        GameVariables& v = game_.vars();
        // The hero may land anywhere, on a creature or a wall included.
        v.HeroX = static_cast<std::uint8_t>(draw_() % kMapColumns);
        v.HeroY = static_cast<std::uint8_t>(draw_() % kMapRows);
        // ApplesLeft is 0 half the time, so butterflies open closed doors in some gardens.
        v.ApplesLeft = Chance(2) ? 0 : 3;
        // The game's own generator also gets a state from draw_, so bush draws differ between
        // gardens.
        game_.random().SetState(draw_());
    }

    Game& game() { return game_; }

    // Offsets left in emptied cells: something that moves right or down into
    // such a cell is at rest at once. (StepMotion wears them away.)
    void LeaveOffsetsInEmptyCells()
    {
        for (int y = 0; y < kMapRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) {
                GardenCellRef cell = game_.grid().at(x, y);
                if (cell.Code != tcEmpty || !Chance(3)) continue;
                cell.OffsetX = Chance(2) ? 48 : Pick(kOffsets);
                cell.OffsetY = Chance(2) ? 48 : Pick(kOffsets);
            }
        }
    }

private:
    template <std::size_t n>
    int Pick(const std::array<int, n>& choices)
    {
        return choices[draw_() % n];
    }
    // True when the draw is a multiple of oneIn, about one call in oneIn.
    bool Chance(std::uint32_t oneIn) { return draw_() % oneIn == 0; }

    std::mt19937 draw_;
    LevelSet levels_;
    Game game_;
};

// fast is the Game's own pass and walk is the plain one. Only the walk takes a vector, for the
// sounds it logs itself.
struct Pass {
    const char* name;
    std::function<void(Game&)> fast;
    std::function<void(Game&, std::vector<Sound>&)> walk;
};

// The effects a game's report gained after its first `before`.
std::vector<Sound> EffectsAfter(const Game& game, std::size_t before)
{
    const std::vector<Sound>& all = game.report().effects;
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

// Every cell from kFirstRow to kLastRow and kFirstColumn to kLastColumn is compared, border
// included, and the first differing cell ends the loop with both cells spelled out. Score,
// generator state and sounds are checked after that.
void ExpectSame(const Game& fast, const std::vector<Sound>& fastEffects, const Game& walked,
                const std::vector<Sound>& walkedEffects, const std::string& where)
{
    for (int y = GardenGrid::kFirstRow; y <= GardenGrid::kLastRow; ++y) {
        for (int x = GardenGrid::kFirstColumn; x <= GardenGrid::kLastColumn; ++x) {
            const GardenCell a = fast.grid().at(x, y);
            const GardenCell b = walked.grid().at(x, y);
            ASSERT_EQ(a, b) << where << ": cell " << x << "," << y << " is " << a.Code << " (" << a.OffsetX << ","
                            << a.OffsetY << ") pending " << a.Pending << ", the walk gives " << b.Code << " ("
                            << b.OffsetX << "," << b.OffsetY << ") pending " << b.Pending;
        }
    }
    EXPECT_EQ(fast.vars().Score, walked.vars().Score) << where;
    EXPECT_EQ(fast.random().State(), walked.random().State()) << where;
    EXPECT_EQ(fastEffects, walkedEffects) << where;
}

TEST(PassesMatchAPlainWalk, OnRandomGardens)
{
    // Each pass runs on the game as the previous pass left it, so later passes see gardens the
    // earlier ones have stirred.
    const std::vector<Pass> passes = {
        {"MoveButterflies", [](Game& g) { g.MoveButterflies(); }, WalkButterflies},
        {"MoveSnails", [](Game& g) { g.MoveSnails(); }, [](Game& g, std::vector<Sound>&) { WalkSnails(g); }},
        {"MoveMonsters", [](Game& g) { g.MoveMonsters(); }, WalkMonsters},
        {"GrowBushes", [](Game& g) { g.GrowBushes(); }, WalkBushes},
        {"StepMotion", [](Game& g) { g.StepMotion(); },
         [](Game& g, std::vector<Sound>&) { WalkStepMotion(g); }},
    };
    // 200 gardens times 12 rounds of 5 passes gives up to 12,000 comparisons.
    constexpr std::uint32_t kGardens = 200;
    constexpr int kRounds = 12;
    for (std::uint32_t seed = 1; seed <= kGardens; ++seed) {
        RandomGarden garden(seed);
        Game& game = garden.game();
        for (int round = 0; round < kRounds; ++round) {
            // StepMotion wears leftover offsets away, so every other round lays fresh ones before
            // the passes.
            if (round % 2 == 1) garden.LeaveOffsetsInEmptyCells();
            for (const Pass& pass : passes) {
                // The report keeps the sounds of every stage called since the start, so only those
                // past this count belong to this pass.
                const std::size_t before = game.report().effects.size();
                // Both runs start from copies of the same game.
                Game fast = game;
                pass.fast(fast);

                // The walks log their sounds themselves; the explosions' go to the
                // report (only StepMotion has those, and it logs none itself).
                std::vector<Sound> walkedEffects;
                Game walked = game;
                pass.walk(walked, walkedEffects);
                const std::vector<Sound> explosions = EffectsAfter(walked, before);
                walkedEffects.insert(walkedEffects.begin(), explosions.begin(), explosions.end());

                const std::string where =
                    std::string(pass.name) + " on garden " + std::to_string(seed) + ", round " + std::to_string(round);
                ExpectSame(fast, EffectsAfter(fast, before), walked, walkedEffects, where);
                // An ASSERT inside ExpectSame only leaves that helper, so this check is what ends
                // the test at the first mismatch.
                if (::testing::Test::HasFailure()) return;
                // The fast result is the starting point for the next pass.
                game = fast;
            }
        }
    }
}

// The state before `state`: the generator run backwards one draw.
std::uint32_t StateBefore(std::uint32_t state)
{
    // The step being undone is state·kMultiplier + 1 modulo 2^32, so going back means subtracting
    // 1 and multiplying by the multiplier's inverse.
    constexpr std::uint32_t kMultiplier = 134775813u;
    std::uint32_t inverse = kMultiplier;  // Newton's iteration doubles the correct low bits each time
    // An odd number is its own inverse modulo 8, so the start is right in its low 3 bits. Rounds
    // give 6, 12, 24 and 48 bits, so four cover all 32 and the fifth changes nothing.
    for (int i = 0; i < 5; ++i) inverse *= 2u - kMultiplier * inverse;
    return (state - 1u) * inverse;
}

// For each range and value, LookAhead's mask must agree bit by bit with real draws, and Skip(n)
// must land on the state that n draws reach.
TEST(RandomLookAhead, AgreesWithDrawingOneByOne)
{
    const struct {
        std::int32_t range, value;
    } cases[] = {{90, 1}, {90, 0}, {90, 89}, {4, 3}, {2, 0}, {1, 0}, {50, 1}, {1000000, 999999}};
    std::mt19937 states(7);
    for (const auto& c : cases) {
        for (int trial = 0; trial < 200; ++trial) {
            Random random;
            // The first trials put the next state on the edges of the states that give `value`.
            const std::uint64_t edges[] = {
                (static_cast<std::uint64_t>(c.value) << 32) / static_cast<std::uint64_t>(c.range),
                ((static_cast<std::uint64_t>(c.value + 1) << 32) - 1) / static_cast<std::uint64_t>(c.range)};
            std::uint32_t next = states();
            // With range 4 and value 3 the edges are 3·2^32/4 = 3221225472 and (4·2^32 − 1)/4 =
            // 4294967295. Trials 0, 2 and 4 put next one below, on and one above the lower edge,
            // and trials 1, 3 and 5 do the same around the upper edge, the 32-bit cast wrapping
            // 2^32 to 0.
            if (trial < 6) next = static_cast<std::uint32_t>(edges[trial % 2] + static_cast<std::uint64_t>(trial / 2)) - 1u;
            // One state back, so the first Draw lands exactly on next.
            random.SetState(StateBefore(next));
            // Bit i of the mask stands for draw i + 1.
            const std::uint32_t ahead = random.LookAhead(c.range, c.value);
            // The draws run on a copy, so random keeps the state LookAhead started from for the
            // Skip checks.
            Random drawn = random;
            for (int i = 0; i < Random::kMaxLookAhead; ++i) {
                const bool gives = drawn.Draw(c.range) == c.value;
                ASSERT_EQ(((ahead >> i) & 1u) != 0, gives)
                    << "range " << c.range << " value " << c.value << " draw " << i + 1;
            }
            // n runs from 0, which must leave the state unchanged, up to kMaxLookAhead inclusive.
            for (int n = 0; n <= Random::kMaxLookAhead; ++n) {
                Random skipped = random;
                skipped.Skip(n);
                Random stepped = random;
                for (int i = 0; i < n; ++i) stepped.Draw(c.range);
                ASSERT_EQ(skipped.State(), stepped.State()) << "skip " << n;
            }
        }
    }
}

}  // namespace
}  // namespace ozzle::testing
