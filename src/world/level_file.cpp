/*
 * Converts between a LevelSet, the raw LevelFileFields and the fixed 8214-byte file image. Saving
 * goes from FieldsOf, which pads text to width, to EncodeLevelFile, which masks every map cell,
 * XORs the text fields and appends the checksum. Loading goes from DecodeLevelFile, which checks
 * size and signature, unmasks and verifies the checksum, to InterpretFields, which trims text,
 * parses numbers and blanks unknown codes. Keeping the raw fields between the two steps lets an
 * unchanged file be written back byte for byte. Every offset is derived from the field widths.
 */
#include "world/level_file.h"

#include "world/sha256.h"
#include "world/tiles.h"

#include <cstring>

namespace ozzle {
namespace {

constexpr std::uint8_t kSignature[3] = {'I', 'L', 'T'};
constexpr std::size_t kMapsOffset = 3;
constexpr std::size_t kEntriesOffset = kMapsOffset + kLevelCount * kMapCells;        // 8003
constexpr std::size_t kEntryWidth = kPasswordWidth + 2 * kNumberWidth;               // 20
constexpr std::size_t kEditPasswordOffset = kEntriesOffset + kLevelCount * kEntryWidth;  // 8203
constexpr std::size_t kChecksumOffset = kEditPasswordOffset + kPasswordWidth;        // 8213
// Compilation fails if a width or count changes without the declared file size changing with it.
static_assert(kChecksumOffset + 1 == kLevelFileSize);

// The map byte of level (1..10), row and column is the code XOR (level + row + column).
std::uint8_t MapKey(int level, int row, int column)
{
    // XOR with the same key twice restores the code, so encoding and decoding share this function.
    // Example: level 2, row 3, column 4 gives key 9; code 5 is stored as 12, and 12 XOR 9 is 5
    // again.
    return static_cast<std::uint8_t>(level + row + column);
}

// Writes exactly field.size() bytes, so every caller pads to width first, or the offsets after it
// would shift.
void PutField(std::vector<std::uint8_t>& out, std::string_view field)
{
    for (std::size_t i = 0; i < field.size(); ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(field[i]) ^ (i + 1)));
}

// The caller must keep offset + width inside bytes; DecodeLevelFile does so through its size
// check. Each character undoes the XOR with i + 1 that PutField applied.
std::string GetField(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width)
{
    std::string field(width, ' ');
    for (std::size_t i = 0; i < width; ++i)
        field[i] = static_cast<char>(bytes[offset + i] ^ static_cast<std::uint8_t>(i + 1));
    return field;
}

}  // namespace

std::string PadField(std::string_view text, std::size_t width)
{
    // Example: "abc" at width 5 becomes "abc  ", and "abcdefg" becomes "abcde".
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

std::string TrimField(std::string_view field)
{
    std::size_t length = field.size();
    while (length > 1 && field[length - 1] == ' ') --length;
    std::string text(field.substr(0, length));
    if (text == " ") text.clear();
    return text;
}

// Example: "  -12x" gives -12, while "", "+" and "x5" give 0.
std::int32_t ParseNumberField(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    std::int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > INT32_MAX) value = INT32_MAX;  // only reachable for fields wider than ours
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string NumberText(std::int32_t value)
{
    return std::to_string(value);
}

LevelFileFields FieldsOf(const LevelSet& set)
{
    LevelFileFields fields;
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        const LevelRecord& level = set.Levels[i];
        fields.maps[i] = level.Map;
        // Numbers are written as decimal text and cut to 5 characters, so only values whose text
        // fits survive a save and load unchanged.
        fields.entries[i] = {PadField(level.Password, kPasswordWidth),
                             PadField(NumberText(level.Time), kNumberWidth),
                             PadField(NumberText(level.Bonus), kNumberWidth)};
    }
    fields.editPassword = PadField(set.EditPassword, kPasswordWidth);
    return fields;
}

LevelSet InterpretFields(const LevelFileFields& fields)
{
    LevelSet set;
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        LevelRecord& level = set.Levels[i];
        level.Map = fields.maps[i];
        // A code the game does not know would index its tables out of range.
        for (auto& cell : level.Map.cells)
            if (!IsTileCode(cell)) cell = tcEmpty;
        level.Password = TrimField(fields.entries[i].password);
        level.Time = ParseNumberField(TrimField(fields.entries[i].time));
        level.Bonus = ParseNumberField(TrimField(fields.entries[i].bonus));
    }
    set.EditPassword = TrimField(fields.editPassword);
    return set;
}

// Bytes are appended in the order of the offset constants, so that order must match the layout.
// Entries are padded again here, so the output keeps its full length even when the fields hold
// other widths.
std::vector<std::uint8_t> EncodeLevelFile(const LevelFileFields& fields)
{
    std::vector<std::uint8_t> out;
    out.reserve(kLevelFileSize);
    out.insert(out.end(), std::begin(kSignature), std::end(kSignature));
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelMap& map = fields.maps[static_cast<std::size_t>(level - 1)];
        for (int row = 0; row < kMapRows; ++row)
            for (int column = 0; column < kMapColumns; ++column)
                out.push_back(map.at(column, row) ^ MapKey(level, row, column));
    }
    for (const auto& entry : fields.entries) {
        PutField(out, PadField(entry.password, kPasswordWidth));
        PutField(out, PadField(entry.time, kNumberWidth));
        PutField(out, PadField(entry.bonus, kNumberWidth));
    }
    PutField(out, PadField(fields.editPassword, kPasswordWidth));
    // The checksum covers every byte written before it and is appended last.
    out.push_back(LevelFileChecksum(out));
    return out;
}

std::vector<std::uint8_t> EncodeLevelFile(const LevelSet& set)
{
    return EncodeLevelFile(FieldsOf(set));
}

// The fingerprint depends on the exact encoding, so any change to how a set is encoded changes
// every set's fingerprint.
std::string LevelSetSha256(const LevelSet& set) { return Sha256Hex(EncodeLevelFile(set)); }

std::uint8_t LevelFileChecksum(std::span<const std::uint8_t> bytes)
{
    std::uint64_t sum = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset)
        sum += (offset % 2 == 0 ? 1u : 2u) * bytes[offset];
    return static_cast<std::uint8_t>(sum % 255);
}

DecodedLevelFile DecodeLevelFile(std::span<const std::uint8_t> bytes)
{
    DecodedLevelFile result;
    // storedChecksum is left empty only here; past this point the size check makes every fixed
    // offset below readable.
    if (bytes.size() != kLevelFileSize || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        result.status = DecodedLevelFile::Status::NotLevelFile;
        return result;
    }
    LevelFileFields& fields = result.fields;
    // After the ten maps, offset has reached 8003, where the entries begin.
    std::size_t offset = kMapsOffset;
    for (int level = 1; level <= kLevelCount; ++level) {
        LevelMap& map = fields.maps[static_cast<std::size_t>(level - 1)];
        for (int row = 0; row < kMapRows; ++row)
            for (int column = 0; column < kMapColumns; ++column)
                map.set(column, row, bytes[offset++] ^ MapKey(level, row, column));
    }
    for (auto& entry : fields.entries) {
        entry.password = GetField(bytes, offset, kPasswordWidth);
        entry.time = GetField(bytes, offset + kPasswordWidth, kNumberWidth);
        entry.bonus = GetField(bytes, offset + kPasswordWidth + kNumberWidth, kNumberWidth);
        offset += kEntryWidth;
    }
    // Read at its fixed offset, which equals where the entry loop stopped.
    fields.editPassword = GetField(bytes, kEditPasswordOffset, kPasswordWidth);
    result.storedChecksum = bytes[kChecksumOffset];
    // Fields are filled even when the checksum differs; only the status tells the two cases apart.
    const bool checksumMatches = LevelFileChecksum(bytes.first(kChecksumOffset)) == bytes[kChecksumOffset];
    result.status = checksumMatches ? DecodedLevelFile::Status::Ok : DecodedLevelFile::Status::BadChecksum;
    return result;
}

}  // namespace ozzle
