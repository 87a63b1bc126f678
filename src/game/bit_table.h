// Bit i of a 32-bit mask, read from a table: a loop that ORs table entries
// into a mask has no shifts by a varying amount, so the compiler can build
// the mask 4 or 8 entries at a time.
#pragma once

#include <array>
#include <cstdint>

namespace ozzle {

namespace detail {
constexpr std::array<std::uint32_t, 32> Bits32()
{
    std::array<std::uint32_t, 32> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = std::uint32_t{1} << i;
    return bits;
}
}  // namespace detail

inline constexpr std::array<std::uint32_t, 32> kBit32 = detail::Bits32();

}  // namespace ozzle
