// The game's one random generator: a 32-bit linear congruential generator
// with explicit state. It starts at 0 and is never seeded from the clock, so
// every run of the program draws the same sequence; the state carries on from
// one game to the next. Only bush growth and the idle animation draw from it.
#pragma once

#include <cstdint>

namespace ozzle {

class Random {
public:
    std::uint32_t State() const { return state_; }
    void SetState(std::uint32_t state) { state_ = state; }

    // A number 0..range−1: the new state scaled into the range.
    std::int32_t Draw(std::int32_t range)
    {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(range)) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

}  // namespace ozzle
