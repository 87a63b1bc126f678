/*
 * Formats what the replay runner prints: a line per tick with the game's variables, generator
 * state, sounds and a 64-bit grid hash, plus the divergence and result lines. The hash is FNV-1a
 * over every cell's four fields. Checkpoints are compared with this same GridHash, so changing its
 * field order or byte order changes every fingerprint.
 */
#include "replay/trace.h"

#include <cinttypes>
#include <cstdio>

namespace ozzle {
namespace {

// The standard 64-bit FNV-1a offset basis and prime.
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

void HashWord(std::uint64_t& hash, std::int32_t value)
{
    // The cast keeps a negative value's two's-complement bits, and the bytes go in lowest first,
    // so -1 hashes as four 0xff bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        // FNV-1a order: the byte is xored in first, then the hash is multiplied.
        hash ^= (bits >> shift) & 0xffu;
        hash *= kFnvPrime;
    }
}

// A game is played or it is not; the trace calls that Game and Title, the
// words every stored trace holds, so old traces still compare.
const char* ModeName(const Game& game) { return game.Playing() ? "Game" : "Title"; }

}  // namespace

std::uint64_t GridHash(const GardenGrid& grid)
{
    std::uint64_t hash = kFnvOffsetBasis;
    // Columns outer, rows inner; swapping the loops would change every hash.
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            const GardenCell& cell = grid.at(x, y);
            HashWord(hash, cell.Code);
            HashWord(hash, cell.OffsetX);
            HashWord(hash, cell.OffsetY);
            HashWord(hash, cell.Pending);
        }
    }
    return hash;
}

std::string TraceLine(std::uint64_t tick, const Game& game, const std::vector<Sound>& effects)
{
    std::string sounds;
    for (Sound effect : effects) {
        if (!sounds.empty()) sounds += ',';
        sounds += std::to_string(SoundNumber(effect));
    }
    // The pointer into sounds stays valid because sounds lives until the snprintf below.
    const char* soundText = effects.empty() ? "-" : sounds.c_str();

    const GameVariables& v = game.vars();
    // snprintf cuts off anything longer than the buffer, such as a very long sound list.
    char line[512];
    std::snprintf(line, sizeof line,
                  "t=%" PRIu64 " mode=%s hx=%d hy=%d sx=%d sy=%d hs=%d af=%d score=%d lives=%d apples=%d "
                  "time=%d bonus=%d level=%d dying=%d done=%d dc=%d doc=%d idle=%d tt=%d ph=%d key=%d grow=%d "
                  "rng=%" PRIu32 " snd=%s grid=%016" PRIx64,
                  tick, ModeName(game), v.HeroX, v.HeroY, v.ScrollX, v.ScrollY, v.HeroState, v.AnimFrame,
                  v.Score, v.Lives, v.ApplesLeft, v.TimeLeft, v.BonusLeft, v.LevelNo, v.Dying ? 1 : 0,
                  v.LevelDone ? 1 : 0, v.DeathCount, v.DoneCount, v.IdleCount, v.TimeTick, v.TickPhase,
                  v.KeyHeld ? 1 : 0, v.BushesGrow ? 1 : 0, game.random().State(), soundText,
                  GridHash(game.grid()));
    return line;
}

std::string DivergenceLine(const Divergence& divergence)
{
    char line[96];
    // Both hashes are printed as 16 zero-padded hex digits, so lines compare as text.
    std::snprintf(line, sizeof line, "diverged: t=%" PRIu64 " want=%016" PRIx64 " got=%016" PRIx64, divergence.tick,
                  divergence.want, divergence.got);
    return line;
}

std::string ResultLine(const Game& game, std::uint64_t ticks)
{
    const GameVariables& v = game.vars();
    char line[160];
    std::snprintf(line, sizeof line, "result: mode=%s score=%d lives=%d level=%d ticks=%" PRIu64,
                  ModeName(game), v.Score, v.Lives, v.LevelNo, ticks);
    return line;
}

}  // namespace ozzle
