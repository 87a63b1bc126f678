// Writes the fuzzers' seed files: valid level files and broken ones, and level sources.
#include "world/level_file.h"
#include "world/level_source.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace ozzle;

namespace {
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Writes the bytes unchanged in binary mode, with no text translation.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::vector<std::uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file, from start to end, as raw bytes; the braces make the end iterator.
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

int main(int argc, char** argv)
{
    // Three arguments are expected: the output directory, a level file and a level source to copy
    // as the default seeds.
    if (argc != 4) return 2;
    const std::string dir = argv[1];
    const auto blank = EncodeLevelFile(BlankLevelSet());
    Write(dir + "/blank.pbl", blank);
    Write(dir + "/default.pbl", Read(argv[2]));
    auto shorter = blank;
    // Keeping only the first 100 bytes gives a truncated file.
    shorter.resize(100);
    Write(dir + "/short.pbl", shorter);
    auto badChecksum = blank;
    // XOR with 0x20 flips a single bit of byte 4000, so the seed differs from a valid file by one
    // bit.
    badChecksum[4000] ^= 0x20;
    Write(dir + "/checksum.pbl", badChecksum);
    const std::string source = WriteLevelSource(FieldsOf(BlankLevelSet()));
    Write(dir + "/blank.txt", std::vector<std::uint8_t>(source.begin(), source.end()));
    Write(dir + "/default.txt", Read(argv[3]));
    return 0;
}
