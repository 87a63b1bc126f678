#include "world/hero_reach.h"

#include "world/tiles.h"
#include "world/walk_bound.h"

#include <algorithm>
#include <vector>

namespace ozzle {
namespace {

constexpr std::array<MapCell, 4> kNeighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool InMap(int column, int row) { return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows; }

std::size_t IndexOf(int column, int row) { return LevelMap::Index(column, row); }

bool IsBomb(int code) { return code == tcBomb || code == tcBombLit || code == tcBombFalling; }
bool IsButterfly(int code) { return code >= tcButterflyUp && code <= tcButterflyLeft; }
bool IsDoor(int code) { return code == tcDoorClosed || code == tcDoorOpen; }
bool IsWallThatBurns(int code) { return Tile(code).is.blocksHero && Tile(code).is.burns; }

// What the hero has got hold of so far, which opens more of the garden.
struct Openers {
    bool key = false;
    bool axe = false;
    bool sword = false;
    bool operator==(const Openers&) const = default;
};

bool IsOpen(int code, bool burnt, const Openers& openers, bool butterflies)
{
    switch (code) {
    case tcGate: return openers.key;
    case tcAppleTree: return openers.axe;
    case tcSnapper: return openers.sword;
    case tcFlower: return butterflies;
    case tcToadstool:
    case tcBush: return false;
    case tcNut:
    case tcCrate:
    case tcEgg:
    case tcBomb:
    case tcEggCracked:  // hatches and walks off
        return true;
    default: break;
    }
    if (IsWallThatBurns(code)) return burnt;
    return !Tile(code).is.blocksHero;
}

// The cells joined to the seeds through open cells (the seeds themselves included).
CellFlags Spread(const std::vector<MapCell>& seeds, const CellFlags& open)
{
    CellFlags joined{};
    std::vector<MapCell> queue;
    for (const MapCell& seed : seeds) {
        if (joined[IndexOf(seed.column, seed.row)]) continue;
        joined[IndexOf(seed.column, seed.row)] = true;
        queue.push_back(seed);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const MapCell& step : kNeighbours) {
            const int c = queue[next].column + step.column;
            const int r = queue[next].row + step.row;
            if (!InMap(c, r) || joined[IndexOf(c, r)] || !open[IndexOf(c, r)]) continue;
            joined[IndexOf(c, r)] = true;
            queue.push_back({c, r});
        }
    }
    return joined;
}

// Walking distances from one cell to every cell through open cells; kNoWay where none.
std::array<int, kMapCells> DistancesFrom(MapCell from, const CellFlags& open)
{
    std::array<int, kMapCells> distance;
    distance.fill(kNoWay);
    distance[IndexOf(from.column, from.row)] = 0;
    std::vector<MapCell> queue{from};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const MapCell here = queue[next];
        for (const MapCell& step : kNeighbours) {
            const int c = here.column + step.column;
            const int r = here.row + step.row;
            if (!InMap(c, r) || distance[IndexOf(c, r)] != kNoWay || !open[IndexOf(c, r)]) continue;
            distance[IndexOf(c, r)] = distance[IndexOf(here.column, here.row)] + 1;
            queue.push_back({c, r});
        }
    }
    return distance;
}

}  // namespace

std::optional<MapCell> GameStartCell(const LevelMap& map)
{
    std::optional<MapCell> start;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            if (map.at(column, row) == tcHeroStart) start = MapCell{column, row};
    return start;
}

// The reach grows in rounds. With what the hero can open so far (a key, the
// axe, the sword) the bombs' explosions are played out: each bomb goes off at
// most once, so with n bombs at most n rounds of burning, each round burning
// the walls beside every place a bomb could get to through the cells opened so
// far. Then the hero's reach is flooded; if it takes in a new opener, all of
// it is played out again from there.
HeroReach FindHeroReach(const LevelMap& map, MapCell start)
{
    bool butterflies = false;
    std::vector<MapCell> bombs;
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row) {
            const int code = map.at(column, row);
            butterflies |= IsButterfly(code);
            if (IsBomb(code)) bombs.push_back({column, row});
        }
    }

    HeroReach reach;
    const auto findOpen = [&](const CellFlags& burnt, const Openers& openers) {
        for (std::size_t i = 0; i < kMapCells; ++i) reach.open[i] = IsOpen(map.cells[i], burnt[i], openers, butterflies);
        reach.open[IndexOf(start.column, start.row)] = true;
    };
    Openers openers;
    for (;;) {
        CellFlags burnt{};
        for (std::size_t round = 0; round < bombs.size(); ++round) {
            findOpen(burnt, openers);
            // A bomb moves only where the hero could go too (the cells that can
            // become empty ground), and may go off anywhere on its way.
            const CellFlags bombPlaces = Spread(bombs, reach.open);
            bool newlyBurnt = false;
            for (int column = 0; column < kMapColumns; ++column) {
                for (int row = 0; row < kMapRows; ++row) {
                    if (!bombPlaces[IndexOf(column, row)]) continue;
                    for (const MapCell& step : kNeighbours) {
                        const int c = column + step.column;
                        const int r = row + step.row;
                        if (!InMap(c, r) || burnt[IndexOf(c, r)] || !IsWallThatBurns(map.at(c, r))) continue;
                        burnt[IndexOf(c, r)] = true;
                        newlyBurnt = true;
                    }
                }
            }
            if (!newlyBurnt) break;
        }
        findOpen(burnt, openers);
        reach.reached = Spread({start}, reach.open);
        Openers found = openers;
        for (std::size_t i = 0; i < kMapCells; ++i) {
            if (!reach.reached[i]) continue;
            found.key |= map.cells[i] == tcKey;
            found.axe |= map.cells[i] == tcAxe;
            found.sword |= map.cells[i] == tcSword;
        }
        if (found == openers) return reach;
        openers = found;
    }
}

std::optional<int> ShortestFinishingWalk(const LevelMap& map, MapCell start, const HeroReach& reach)
{
    // The places the walk must join: the start first, then every apple and
    // tree, the axe when the trees need it; the doors are one place, last.
    std::vector<MapCell> places{start};
    std::vector<MapCell> doors;
    std::vector<MapCell> axes;
    bool trees = false;
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row) {
            const int code = map.at(column, row);
            if (!reach.reached[IndexOf(column, row)]) continue;
            if (code == tcApple || code == tcAppleTree) places.push_back({column, row});
            trees |= code == tcAppleTree;
            if (code == tcAxe) axes.push_back({column, row});
            if (IsDoor(code)) doors.push_back({column, row});
        }
    }
    if (doors.empty()) return std::nullopt;
    if (trees && axes.size() == 1) places.push_back(axes.front());

    // Distances between the places; the door place is the nearest door.
    const std::size_t count = places.size() + 1;
    const std::size_t doorPlace = places.size();
    std::vector<std::vector<int>> distance(count, std::vector<int>(count, kNoWay));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto from = DistancesFrom(places[i], reach.open);
        for (std::size_t j = 0; j < places.size(); ++j) distance[i][j] = from[IndexOf(places[j].column, places[j].row)];
        for (const MapCell& door : doors) {
            const int d = from[IndexOf(door.column, door.row)];
            if (d != kNoWay && (distance[i][doorPlace] == kNoWay || d < distance[i][doorPlace]))
                distance[i][doorPlace] = d;
        }
        distance[doorPlace][i] = distance[i][doorPlace];
    }
    distance[doorPlace][doorPlace] = 0;
    return PathLowerBound(distance, 0, doorPlace);
}

}  // namespace ozzle
