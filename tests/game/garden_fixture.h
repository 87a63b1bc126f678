// A small garden for tests: level A is drawn as a few rows of level-source
// glyphs (the rest of the map is rock unless said otherwise), a game is
// started on it, and everything its ticks report is logged. A test that calls
// a stage by itself reads what the stage added in game.report().
#pragma once

#include "game/game.h"
#include "world/level_source.h"
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ozzle::testing {

// The ticks' reports, one after the other.
struct EventLog {
    std::vector<Sound> effects;
    std::vector<std::int32_t> scores;  // the score after each tick that changed it
    int dialogRequests = 0;
    int gameEnds = 0;
    int gaugeRepaints = 0;
    std::vector<bool> keyShown;

    void Add(const TickReport& report)
    {
        for (Sound effect : report.effects) effects.push_back(effect);
        if (report.score) scores.push_back(*report.score);
        if (report.keyShown) keyShown.push_back(*report.keyShown);
        dialogRequests += report.highScoreDialogWanted;
        gameEnds += report.gameEnded;
        gaugeRepaints += report.gaugesChanged;
    }
};

inline constexpr HeldKeys kNoKeys{};
inline constexpr HeldKeys kRight{.right = true};
inline constexpr HeldKeys kLeft{.left = true};
inline constexpr HeldKeys kUp{.up = true};
inline constexpr HeldKeys kDown{.down = true};
inline constexpr HeldKeys kSpace{.space = true};

struct GardenOptions {
    int fill = tcRock;
    std::int32_t time = 300;
    std::int32_t bonus = 200;
};

class Garden {
public:
    explicit Garden(const std::vector<std::string>& rows, GardenOptions options = {})
        : game(levels)
    {
        for (int n = 1; n <= kLevelCount; ++n) {
            LevelRecord& level = levels.Level(n);
            level.Map.cells.fill(static_cast<std::uint8_t>(tcEmpty));
            level.Map.set(0, 0, tcHeroStart);
            level.Map.set(1, 0, tcDoorClosed);
            level.Map.set(2, 0, tcApple);
            level.Time = options.time;
            level.Bonus = options.bonus;
        }
        auto map = MapFromRows(rows, options.fill);
        EXPECT_TRUE(map.has_value()) << "bad glyph in the fixture";
        if (map) {
            // Without a start cell of its own, the hero waits shut away in the far corner.
            bool hasStart = false;
            for (const std::string& row : rows) hasStart |= row.find('@') != std::string::npos;
            if (!hasStart) map->set(kMapColumns - 1, kMapRows - 1, tcHeroStart);
            levels.Level(1).Map = *map;
        }
        game.StartGame(1);
    }

    // The effects in the game's report: the last tick's, then those of the
    // stages called since (or since the start, before the first tick).
    const std::vector<Sound>& ReportedEffects() const { return game.report().effects; }

    GameVariables& vars() { return game.vars(); }
    GardenCellRef cell(int x, int y) { return game.grid().at(x, y); }
    int code(int x, int y) const { return game.grid().code(x, y); }

    // Ticks through the driver; the commands given since the last tick go
    // with the first.
    void Tick(const HeldKeys& keys = kNoKeys, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i) {
            TickInput input = std::exchange(commands, TickInput{});
            input.keys = keys;
            log.Add(game.Tick(input));
        }
    }
    void Suicide() { commands.suicide = true; }
    void ConfirmName(const std::string& name) { commands.highScoreName = name; }

    // Ticks until the hero is at rest again after a step (or at most `limit`).
    void Step(const HeldKeys& keys)
    {
        Tick(keys);
        for (int i = 0; i < 8 && (vars().ScrollX != 0 || vars().ScrollY != 0); ++i) Tick();
    }

    // Row y, columns 0..width−1, as glyphs.
    std::string Row(int y, int width) const
    {
        std::string row;
        for (int x = 0; x < width; ++x) row += GlyphOf(code(x, y));
        return row;
    }
    std::vector<std::string> Picture(int width, int height) const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) rows.push_back(Row(y, width));
        return rows;
    }

    // Lets every offset settle without running any other pass.
    void SettleMotion(int ticks = 8)
    {
        for (int i = 0; i < ticks; ++i) game.StepMotion();
    }

    LevelSet levels;
    EventLog log;
    Game game;
    TickInput commands;  // given since the last tick
};

}  // namespace ozzle::testing
