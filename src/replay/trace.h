// What ozzle-replay prints: one trace line per tick, the grid fingerprint in
// it, and the closing result line.
#pragma once

#include "game/game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ozzle {

// FNV-1a 64 over the level's cells, column 0..31 outer, row 0..24 inner; per
// cell Code, OffsetX, OffsetY, Pending as 4 bytes little-endian each.
std::uint64_t GridHash(const GardenGrid& grid);

// "t=… mode=… … snd=… grid=…" for the state after a tick; the effects by number.
std::string TraceLine(std::uint64_t tick, const Game& game, const std::vector<Sound>& effects);

// The first checkpoint whose grid hash the game did not reproduce.
struct Divergence {
    std::uint64_t tick = 0;
    std::uint64_t want = 0;  // the checkpoint's hash
    std::uint64_t got = 0;   // the game's

    bool operator==(const Divergence&) const = default;
};

// "diverged: t=… want=<16 hex digits> got=<16 hex digits>".
std::string DivergenceLine(const Divergence& divergence);

// "result: mode=… score=… lives=… level=… ticks=…"; level is 11 once the game
// has been finished.
std::string ResultLine(const Game& game, std::uint64_t ticks);

}  // namespace ozzle
