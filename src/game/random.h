// The game's one random generator: a 32-bit linear congruential generator
// with explicit state. It starts at 0 and is never seeded from the clock, so
// every run of the program draws the same sequence; the state carries on from
// one game to the next. Only bush growth and the idle animation draw from it.
#pragma once

#include "game/bit_table.h"

#include <array>
#include <cstdint>

namespace ozzle {

namespace detail {

inline constexpr std::uint32_t kRandomMultiplier = 134775813u;
inline constexpr std::uint32_t kRandomIncrement = 1u;
inline constexpr int kMaxLookAhead = static_cast<int>(kBit32.size());

// n draws at once: the state after n draws is multiplier[n] * state + increment[n].
// (Two tables rather than one of pairs, so that the look-ahead reads each as a block.)
struct RandomJumps {
    std::array<std::uint32_t, kMaxLookAhead + 1> multiplier{};
    std::array<std::uint32_t, kMaxLookAhead + 1> increment{};
};
constexpr RandomJumps MakeRandomJumps()
{
    RandomJumps jumps;
    jumps.multiplier[0] = 1u;
    jumps.increment[0] = 0u;
    for (std::size_t n = 1; n < jumps.multiplier.size(); ++n) {
        jumps.multiplier[n] = jumps.multiplier[n - 1] * kRandomMultiplier;
        jumps.increment[n] = jumps.increment[n - 1] * kRandomMultiplier + kRandomIncrement;
    }
    return jumps;
}
inline constexpr RandomJumps kRandomJumps = MakeRandomJumps();

}  // namespace detail

class Random {
public:
    // Look-ahead works on up to this many draws at once.
    static constexpr int kMaxLookAhead = detail::kMaxLookAhead;

    std::uint32_t State() const { return state_; }
    void SetState(std::uint32_t state) { state_ = state; }

    // A number 0..range−1: the new state scaled into the range.
    std::int32_t Draw(std::int32_t range)
    {
        state_ = state_ * detail::kRandomMultiplier + detail::kRandomIncrement;
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(range)) >> 32);
    }

    // Looks along the sequence without drawing: bit i of the result is set when
    // the draw i + 1 draws from now, were it Draw(range), would give `value`
    // (0..range−1). Every draw, whatever its range, moves one step along the
    // same sequence, so a pass can keep the result and shift it as it draws.
    std::uint32_t LookAhead(std::int32_t range, std::int32_t value) const
    {
        // Draw(range) gives value exactly when the new state lies in [low, high).
        const auto low = static_cast<std::uint32_t>(
            ((static_cast<std::uint64_t>(value) << 32) + static_cast<std::uint64_t>(range) - 1) /
            static_cast<std::uint64_t>(range));
        const auto high = ((static_cast<std::uint64_t>(value + 1) << 32) + static_cast<std::uint64_t>(range) - 1) /
                          static_cast<std::uint64_t>(range);
        const auto span = static_cast<std::uint32_t>(high - low - 1);  // high − low can be 2^32
        std::uint32_t hits = 0;
        for (std::size_t i = 0; i < kBit32.size(); ++i) {
            const std::uint32_t state =
                detail::kRandomJumps.multiplier[i + 1] * state_ + detail::kRandomJumps.increment[i + 1];
            hits |= kBit32[i] & (0u - static_cast<std::uint32_t>(state - low <= span));
        }
        return hits;
    }

    // Moves the state on as `draws` draws (0..kMaxLookAhead) would.
    void Skip(int draws)
    {
        const auto n = static_cast<std::size_t>(draws);
        state_ = detail::kRandomJumps.multiplier[n] * state_ + detail::kRandomJumps.increment[n];
    }

    bool operator==(const Random&) const = default;

private:
    std::uint32_t state_ = 0;
};

}  // namespace ozzle
