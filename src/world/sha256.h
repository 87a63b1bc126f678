// SHA-256 (FIPS 180-4): the fingerprints of level files and of single levels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ozzle {

// The digest as 64 lower-case hex digits.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace ozzle
