// The level file (.pbl): 8214 bytes holding one LevelSet.
//
//   offset 0     3 bytes  "ILT"
//   offset 3     8000     ten maps, row by row, each byte = code XOR (level + row + column)
//   offset 8003  200      ten entries: password (10), time (5), bonus (5) as text fields
//   offset 8203  10       the edit password
//   offset 8213  1        checksum: bytes 0..8212 weighted 1, 2, 1, 2, … summed, modulo 255
//
// A text field of width n stores its character i (from 1) XOR i, padded
// with spaces and cut to n characters.
#pragma once

#include "world/level_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ozzle {

inline constexpr std::size_t kLevelFileSize = 8214;
inline constexpr std::size_t kPasswordWidth = 10;
inline constexpr std::size_t kNumberWidth = 5;

// What a level file holds, decoded from its bytes but not yet interpreted:
// map codes as stored (possibly above 62) and every text field at its full
// width, so that a file can be written back byte for byte.
struct LevelFileFields {
    struct Entry {
        std::string password;  // 10 characters
        std::string time;      // 5 characters
        std::string bonus;     // 5 characters
        bool operator==(const Entry&) const = default;
    };
    std::array<LevelMap, kLevelCount> maps;
    std::array<Entry, kLevelCount> entries;
    std::string editPassword;  // 10 characters

    bool operator==(const LevelFileFields&) const = default;
};

// A text as a field of the given width: padded with spaces, cut to width.
std::string PadField(std::string_view text, std::size_t width);
// A field as the game reads it: trailing spaces gone (never the first
// character), and a lone space read as empty.
std::string TrimField(std::string_view field);
// A number field's value: spaces skipped, a sign, then digits up to the first
// other character; no digits gives 0.
std::int32_t ParseNumberField(std::string_view field);
// The text a number is written as: decimal, "-" when negative.
std::string NumberText(std::int32_t value);

LevelFileFields FieldsOf(const LevelSet& set);
// The set a file's fields give. Map codes above 62 become empty ground.
LevelSet InterpretFields(const LevelFileFields& fields);

std::vector<std::uint8_t> EncodeLevelFile(const LevelFileFields& fields);
std::vector<std::uint8_t> EncodeLevelFile(const LevelSet& set);

// The set's fingerprint: SHA-256 of the level file it would be saved as, in 64
// lower-case hex digits. A recording names the set it was made on with it, and
// the reached passwords are kept under it.
std::string LevelSetSha256(const LevelSet& set);

// Sum of bytes weighted 1, 2, 1, 2, … modulo 255.
std::uint8_t LevelFileChecksum(std::span<const std::uint8_t> bytes);

struct DecodedLevelFile {
    enum class Status { Ok, NotLevelFile, BadChecksum };
    Status status = Status::NotLevelFile;
    LevelFileFields fields;                   // meaningful when the status is Ok
    std::optional<std::uint8_t> storedChecksum;  // the checksum byte, when the file had one to read
};

// Decodes a whole file's contents. NotLevelFile: wrong size or signature.
DecodedLevelFile DecodeLevelFile(std::span<const std::uint8_t> bytes);

}  // namespace ozzle
