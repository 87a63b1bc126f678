// ozzle-random-run TICKS SOURCE.txt LETTERS [--every N]
//
// Plays each garden named by LETTERS (e.g. "ADE") of a level source for TICKS
// ticks with keys pressed at random (from a fixed seed), starting the game
// again whenever it ends. After every tick it folds the whole state into a
// digest: every layer of every grid cell (the border ring too), the game's
// variables, the generator, the mode and the sounds played. It prints one
// digest line per garden (and one every N ticks with --every), so two builds
// of the game can be compared with diff: a speed-up must leave every line as
// it was.
#include "game/game.h"
#include "world/level_source.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ozzle;

class Digest {
public:
    void Add(std::int64_t value)
    {
        auto bits = static_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, bits >>= 8) {
            hash_ ^= bits & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddState(Digest& digest, const Game& game, const std::vector<Sound>& effects)
{
    const GardenGrid& grid = game.grid();
    for (int y = GardenGrid::kFirstRow; y <= GardenGrid::kLastRow; ++y) {
        for (int x = GardenGrid::kFirstColumn; x <= GardenGrid::kLastColumn; ++x) {
            const GardenCell cell = grid.at(x, y);
            digest.Add(cell.Code);
            digest.Add(cell.OffsetY);
            digest.Add(cell.OffsetX);
            digest.Add(cell.Pending);
        }
    }
    const GameVariables& v = game.vars();
    for (const std::int64_t value :
         {std::int64_t{v.HeroX}, std::int64_t{v.HeroY}, std::int64_t{v.StartX}, std::int64_t{v.StartY},
          std::int64_t{v.ScrollX}, std::int64_t{v.ScrollY}, std::int64_t{v.HeroState}, std::int64_t{v.AnimFrame},
          std::int64_t{v.Score}, std::int64_t{v.Lives}, std::int64_t{v.ApplesLeft}, std::int64_t{v.TimeLeft},
          std::int64_t{v.BonusLeft}, std::int64_t{v.LevelNo}, std::int64_t{v.KeyHeld}, std::int64_t{v.Dying},
          std::int64_t{v.LevelDone}, std::int64_t{v.DeathCount}, std::int64_t{v.DoneCount},
          std::int64_t{v.IdleCount}, std::int64_t{v.TimeTick}, std::int64_t{v.TickPhase},
          std::int64_t{v.BushesGrow}, std::int64_t{game.random().State()},
          std::int64_t{game.Playing()}})
        digest.Add(value);
    digest.Add(static_cast<std::int64_t>(effects.size()));
    for (Sound effect : effects) digest.Add(SoundNumber(effect));
}

// Keys held for a random number of ticks; now and then Space or Suicide.
class RandomPlayer {
public:
    HeldKeys Next(bool& suicide)
    {
        if (ticksLeft_ == 0) {
            const std::uint32_t bits = random_();
            keys_.right = (bits & 1u) != 0;
            keys_.left = (bits & 2u) != 0 && (bits & 4u) != 0;
            keys_.up = (bits & 8u) != 0 && (bits & 16u) != 0;
            keys_.down = (bits & 32u) != 0;
            keys_.space = (bits & 0x3c0u) == 0;
            ticksLeft_ = 1 + (bits >> 10) % 40;
        }
        --ticksLeft_;
        suicide = random_() % 4000 == 0;
        return keys_;
    }

private:
    std::mt19937 random_{20240613u};
    HeldKeys keys_;
    std::uint32_t ticksLeft_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && !(argc == 6 && std::strcmp(argv[4], "--every") == 0)) {
        std::fprintf(stderr, "usage: ozzle-random-run TICKS SOURCE.txt LETTERS [--every N]\n");
        return 2;
    }
    const std::uint64_t ticks = std::stoull(argv[1]);
    const std::uint64_t every = argc == 6 ? std::stoull(argv[5]) : 0;
    const ParsedSource parsed = ReadLevelSourceFile(argv[2]);
    if (!parsed.fields) {
        std::fprintf(stderr, "%s: %s\n", argv[2], parsed.error.what.c_str());
        return 2;
    }
    const LevelSet levels = InterpretFields(*parsed.fields);

    for (const char* letter = argv[3]; *letter != '\0'; ++letter) {
        const int level = *letter - 'A' + 1;
        if (level < 1 || level > kLevelCount) {
            std::fprintf(stderr, "no level %c\n", *letter);
            return 2;
        }
        Game game(levels);
        game.StartGame(level);
        RandomPlayer player;
        Digest digest;
        int games = 1;
        std::optional<std::string> name;  // the name goes in with the tick after the one that asked
        for (std::uint64_t tick = 1; tick <= ticks; ++tick) {
            TickInput input;
            input.keys = player.Next(input.suicide);
            input.highScoreName = std::exchange(name, std::nullopt);
            const TickReport& report = game.Tick(input);
            AddState(digest, game, report.effects);
            if (report.highScoreDialogWanted) name = "RANDOM";
            if (!game.Playing()) {
                game.StartGame(level);
                ++games;
            }
            if (every != 0 && tick % every == 0)
                std::printf("%c tick %" PRIu64 " digest %016" PRIx64 "\n", *letter, tick, digest.Value());
        }
        std::printf("%c ticks %" PRIu64 " games %d score %d rng %" PRIu32 " digest %016" PRIx64 "\n", *letter, ticks,
                    games, game.vars().Score, game.random().State(), digest.Value());
    }
    return 0;
}
