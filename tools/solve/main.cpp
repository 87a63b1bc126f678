// ozzle-solve: turns a route written by a level designer into a replay file.
//
//   ozzle-solve LEVELS LEVEL ROUTE OUT.replay [--rng N]
//
// LEVELS is a level file (.pbl) or a level source (.txt). The route is played
// on the real simulation, so the replay it writes is exactly what happened (with
// a checkpoint every 100 ticks and after the last, as the game records); the
// tool stops with the tick, the hero's cell and the route word at fault when a
// step is blocked, the hero dies, or the level is not finished at the end.
//
// Route words (separated by blanks; '#' starts a comment):
//   R L U D      one step; a count repeats it (R5). Pushes happen as in play.
//   wN           wait N ticks with no key held
//   @X,Y         walk to column X, row Y by the shortest safe way found by
//                trying steps on copies of the game (no pushes, no deaths)
//   apple        walk to the nearest apple the same way and take it
//   apples       take apples that way until none is left
//   exit         walk into the nearest open exit door
//   careful      from here on, searches keep out of cells next to anything
//                deadly (a bush, a creature, a snapper), so that the way found
//                does not depend on where a random bush happens to grow; bold
//                turns that off again
//   avoid X1,Y1,X2,Y2
//                searches never enter that rectangle (a thicket where bushes
//                may have grown elsewhere with another generator state)
//   show         print the garden as it is now (level source characters, the
//                hero as '@'), to see what the route has done
// After the route the tool holds Space until the next level starts (or the game
// ends after the last level) and checks that no life was lost on the way.
#include "game/game.h"
#include "replay/replay_recorder.h"
#include "replay/replay_writer.h"
#include "world/level_file.h"
#include "world/level_source.h"
#include "world/level_store.h"
#include "world/quoted_input.h"
#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"
#include "world/tiles.h"
#include "standard_output.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace ozzle;

namespace {

constexpr int kBadInput = 2;
constexpr int kRouteFailed = 1;

// The game being driven, with the ticks played so far as the replay's runs.
struct Play {
    std::unique_ptr<Game> game;
    ReplayScript replay;
    std::uint64_t ticks = 0;

    void Tick(const HeldKeys& keys)
    {
        TickInput input;
        input.keys = keys;
        game->Tick(input);
        ++ticks;
        AppendTick(replay, input);
    }
};

struct Direction {
    char letter;
    int dx, dy;
};
constexpr Direction kDirections[] = {{'R', 1, 0}, {'L', -1, 0}, {'U', 0, -1}, {'D', 0, 1}};

HeldKeys KeysFor(char letter)
{
    HeldKeys keys;
    keys.right = letter == 'R';
    keys.left = letter == 'L';
    keys.up = letter == 'U';
    keys.down = letter == 'D';
    return keys;
}

bool AtRest(const Game& game) { return game.vars().ScrollX == 0 && game.vars().ScrollY == 0; }

// One step: the key is held until the hero is at rest again (at most 8 ticks,
// so that a failed push costs one tick). False when he died on the way.
bool Step(Play& play, char letter)
{
    const HeldKeys keys = KeysFor(letter);
    // He may still be finishing a step; the stage only reads keys at rest.
    while (!AtRest(*play.game)) play.Tick(HeldKeys{});
    play.Tick(keys);
    while (!AtRest(*play.game) && !play.game->vars().Dying) play.Tick(keys);
    return !play.game->vars().Dying;
}

bool Pushable(int code) { return code == tcNut || code == tcCrate || code == tcEgg || code == tcBomb; }

using Goal = std::function<bool(const Game& before, const Game& now)>;

// Breadth-first search over the hero's cells, each step tried on a copy of the
// game; the first state reaching a cell is the one kept. Returns the letters.
bool NextToDeadly(const Game& game, int x, int y)
{
    for (const Direction& d : kDirections)
        if (Tile(game.grid().code(x + d.dx, y + d.dy)).is.deadly) return true;
    return false;
}

struct Area {
    int x1, y1, x2, y2;
    bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

std::optional<std::string> Search(const Game& start, const Goal& goal, bool careful, const std::vector<Area>& avoided)
{
    struct Node {
        std::unique_ptr<Game> game;
        std::string path;
    };
    std::deque<Node> queue;
    std::vector<bool> seen(32 * 25, false);
    const auto cellOf = [](const Game& g) { return g.vars().HeroY * 32 + g.vars().HeroX; };
    queue.push_back({std::make_unique<Game>(start), ""});
    seen[static_cast<std::size_t>(cellOf(start))] = true;
    while (!queue.empty()) {
        Node node = std::move(queue.front());
        queue.pop_front();
        for (const Direction& d : kDirections) {
            const int x = node.game->vars().HeroX + d.dx, y = node.game->vars().HeroY + d.dy;
            if (x < 0 || x > 31 || y < 0 || y > 24) continue;
            const int code = node.game->grid().code(x, y);
            if (Pushable(code) || node.game->tiles().BlocksHero(code)) continue;
            if (Tile(code).is.deadly) continue;
            if (careful && NextToDeadly(*node.game, x, y)) continue;
            bool inAvoided = false;
            for (const Area& area : avoided) inAvoided = inAvoided || area.Holds(x, y);
            if (inAvoided) continue;
            Play trial{std::make_unique<Game>(*node.game), {}, 0};
            if (!Step(trial, d.letter)) continue;
            const Game& now = *trial.game;
            if (now.vars().HeroX != x || now.vars().HeroY != y) continue;
            std::string path = node.path + d.letter;
            if (goal(start, now)) return path;
            if (now.vars().LevelDone) continue;  // an exit we did not ask for
            const auto cell = static_cast<std::size_t>(cellOf(now));
            if (seen[cell]) continue;
            seen[cell] = true;
            queue.push_back({std::move(trial.game), std::move(path)});
        }
    }
    return std::nullopt;
}

std::string Where(const Play& play)
{
    const GameVariables& v = play.game->vars();
    std::ostringstream out;
    out << "tick " << play.ticks << ", hero at " << int(v.HeroX) << "," << int(v.HeroY) << ", apples left "
        << v.ApplesLeft << ", time left " << v.TimeLeft;
    return out.str();
}

void Show(const Play& play)
{
    const Game& game = *play.game;
    std::cerr << Where(play) << ", score " << game.vars().Score << "\n";
    for (int y = 0; y < 25; ++y) {
        std::string row;
        for (int x = 0; x < 32; ++x)
            row += x == game.vars().HeroX && y == game.vars().HeroY ? '@' : GlyphOf(game.grid().code(x, y));
        std::cerr << row << "\n";
    }
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string word;
        while (in >> word) words.push_back(word);
    }
    return words;
}

std::optional<LevelSet> LoadSet(const std::string& path)
{
    if (path.size() > 4 && path.substr(path.size() - 4) == ".txt") {
        const ParsedSource parsed = ReadLevelSourceFile(path);
        if (!parsed.fields) {
            std::cerr << SourceErrorText(path, parsed.error) << "\n";
            return std::nullopt;
        }
        return InterpretFields(*parsed.fields);
    }
    LevelStore store;
    if (!store.LoadLevels(path).Succeeded()) return std::nullopt;
    return store.Levels;
}

// Plays the route word by word. Returns an error text, empty on success.
std::string PlayRoute(Play& play, const std::vector<std::string>& words)
{
    bool careful = false;
    std::vector<Area> avoided;
    bool expectArea = false;
    for (const std::string& word : words) {
        const auto fail = [&](const std::string& what) {
            return "'" + QuoteInput(word) + "': " + what + " (" + Where(play) + ")";
        };
        const char first = word[0];
        if (play.game->vars().LevelDone) return fail("the level is already finished");
        if (first == 'R' || first == 'L' || first == 'U' || first == 'D') {
            const int count = word.size() > 1 ? std::atoi(word.c_str() + 1) : 1;
            if (count < 1) return fail("bad count");
            int dx = 0, dy = 0;
            for (const Direction& d : kDirections)
                if (d.letter == first) dx = d.dx, dy = d.dy;
            for (int i = 0; i < count; ++i) {
                const int x = play.game->vars().HeroX + dx, y = play.game->vars().HeroY + dy;
                if (!Step(play, first)) return fail("the hero died");
                if (play.game->vars().HeroX != x || play.game->vars().HeroY != y) return fail("the step was blocked");
                if (play.game->vars().LevelDone) break;
            }
        } else if (first == 'w') {
            const int count = std::atoi(word.c_str() + 1);
            if (count < 1) return fail("bad wait");
            for (int i = 0; i < count; ++i) {
                play.Tick(HeldKeys{});
                if (play.game->vars().Dying) return fail("the hero died while waiting");
            }
        } else if (word == "avoid") {
            expectArea = true;
        } else if (expectArea) {
            Area area{};
            if (std::sscanf(word.c_str(), "%d,%d,%d,%d", &area.x1, &area.y1, &area.x2, &area.y2) != 4)
                return fail("expected X1,Y1,X2,Y2 after avoid");
            avoided.push_back(area);
            expectArea = false;
        } else if (word == "careful" || word == "bold") {
            careful = word == "careful";
        } else if (word == "show") {
            Show(play);
        } else {
            Goal goal;
            bool repeat = false;
            if (first == '@') {
                int gx = -1, gy = -1;
                if (std::sscanf(word.c_str() + 1, "%d,%d", &gx, &gy) != 2) return fail("expected @X,Y");
                goal = [gx, gy](const Game&, const Game& now) {
                    return now.vars().HeroX == gx && now.vars().HeroY == gy;
                };
            } else if (word == "apple" || word == "apples") {
                repeat = word == "apples";
                goal = [](const Game& before, const Game& now) {
                    return now.vars().ApplesLeft < before.vars().ApplesLeft;
                };
            } else if (word == "exit") {
                goal = [](const Game&, const Game& now) { return now.vars().LevelDone; };
            } else {
                return fail("unknown word");
            }
            do {
                if (repeat && play.game->vars().ApplesLeft == 0) break;
                while (!AtRest(*play.game)) play.Tick(HeldKeys{});
                const auto path = Search(*play.game, goal, careful, avoided);
                if (!path) return fail("no safe way found");
                for (char letter : *path)
                    if (!Step(play, letter)) return fail("the hero died on the found way");
            } while (repeat && play.game->vars().ApplesLeft > 0);
        }
        if (play.game->vars().Dying) return fail("the hero died");
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    StandardOutput output("ozzle-solve");
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 4 && !(args.size() == 6 && args[4] == "--rng")) {
        std::cerr << "usage: ozzle-solve LEVELS(.pbl|.txt) LEVEL ROUTE OUT.replay [--rng N]\n";
        return kBadInput;
    }
    const auto set = LoadSet(args[0]);
    if (!set) {
        std::cerr << args[0] << ": cannot load the levels\n";
        return kBadInput;
    }
    const int level = std::atoi(args[1].c_str());
    if (level < 1 || level > kLevelCount) {
        std::cerr << "level must be 1..10\n";
        return kBadInput;
    }
    std::string why;
    const auto route = ReadTextFile(args[2], &why);
    if (!route) {
        std::cerr << args[2] << ": cannot read the route: " << why << "\n";
        return kBadInput;
    }
    const std::uint32_t rng = args.size() == 6 ? static_cast<std::uint32_t>(std::strtoul(args[5].c_str(), nullptr, 10)) : 0;

    Play play{std::make_unique<Game>(*set), {}, 0};
    play.replay.level = level;
    play.replay.rng = rng;
    play.game->random().SetState(rng);
    play.game->StartGame(level);
    const std::string error = PlayRoute(play, Words(*route));
    if (!error.empty()) {
        std::cerr << args[2] << ": " << error << "\n";
        return kRouteFailed;
    }
    const GameVariables& v = play.game->vars();
    if (!v.LevelDone) {
        std::cerr << args[2] << ": the route ends before the hero is in an open exit (" << Where(play) << ")\n";
        return kRouteFailed;
    }
    const std::uint64_t playTicks = play.ticks;
    const std::int32_t timeLeft = v.TimeLeft, bonusLeft = v.BonusLeft;
    HeldKeys space;
    space.space = true;
    while (play.game->Playing() && v.LevelNo == level) play.Tick(space);
    // After the last level the game ends on the following ticks.
    for (int i = 0; i < 4 && play.game->Playing(); ++i) play.Tick(HeldKeys{});
    if (v.Lives < 3) {
        std::cerr << args[2] << ": the hero lost a life\n";
        return kRouteFailed;
    }

    const WriteResult written =
        WriteFileSafely(args[3], WriteReplay(WithCheckpoints(*set, play.replay), std::string("Level ") + char('A' + level - 1) +
                                                              ", made by ozzle-solve from its route."));
    if (!written.Succeeded()) {
        std::cerr << args[3] << ": cannot write: " << written.error << "\n";
        return kBadInput;
    }
    const LevelRecord& record = set->Level(level);
    std::printf("%c: %llu ticks of play = %.0f time units of %d (left %d), bonus left %d of %d, score %d\n",
                'A' + level - 1, static_cast<unsigned long long>(playTicks), playTicks / 15.0, record.Time, timeLeft,
                bonusLeft, record.Bonus, v.Score);
    return output.Finish(0, kBadInput);
}
