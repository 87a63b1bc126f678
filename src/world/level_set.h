// The ten levels in memory (A to J) with their maps, passwords, times and
// bonuses, plus the set's edit password. Texts are 8-bit Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ozzle {

inline constexpr int kLevelCount = 10;
inline constexpr int kMapColumns = 32;
inline constexpr int kMapRows = 25;
inline constexpr int kMapCells = kMapColumns * kMapRows;  // 800
inline constexpr std::size_t kMaxTextLength = 10;       // passwords and the edit password

// A cell as the game and the editor address it: column 0..31 from the left,
// row 0..24 from the top.
struct MapCell {
    int column = 0;
    int row = 0;
    bool operator==(const MapCell&) const = default;
};

// A level's garden, held column by column: cell index = column * 25 + row.
struct LevelMap {
    std::array<std::uint8_t, kMapCells> cells{};

    std::uint8_t at(int column, int row) const { return cells[Index(column, row)]; }
    void set(int column, int row, std::uint8_t code) { cells[Index(column, row)] = code; }
    static std::size_t Index(int column, int row) { return static_cast<std::size_t>(column * kMapRows + row); }

    bool operator==(const LevelMap&) const = default;
};

struct LevelRecord {
    LevelMap Map;
    std::string Password;  // 0..10 characters; empty means none
    std::int32_t Time = 0;
    std::int32_t Bonus = 0;

    bool operator==(const LevelRecord&) const = default;
};

struct LevelSet {
    std::array<LevelRecord, kLevelCount> Levels;  // index 0 is level 1 ("A")
    std::string EditPassword;                     // empty: anyone may edit

    // Level n, 1..10.
    LevelRecord& Level(int n) { return Levels[static_cast<std::size_t>(n - 1)]; }
    const LevelRecord& Level(int n) const { return Levels[static_cast<std::size_t>(n - 1)]; }

    bool operator==(const LevelSet&) const = default;
};

// The letter of level n: "A" for 1 … "J" for 10.
constexpr char LevelLetter(int n) { return static_cast<char>('A' + n - 1); }

// Short texts keep only their first ten characters.
std::string ShortText(std::string_view text);

// Five letters that, followed by the level's letter, make a blank level's password.
inline constexpr std::string_view kBlankPasswordPrefix = "OZZLE";
inline constexpr std::int32_t kBlankTime = 300;
inline constexpr std::int32_t kBlankBonus = 200;

// The blank set: empty ground with the hero's start at column 0, row 0, the
// exit door beside it, default passwords, time 300, bonus 200, no edit password.
LevelSet BlankLevelSet();

}  // namespace ozzle
