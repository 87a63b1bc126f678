// What the output stream plays: the one effect voice and the music, mixed
// into 16-bit stereo at kOutputRate. The effect voice has one voice: starting
// an effect cuts off the one playing.
//
// StartEffect comes from the window's thread, Render from the output's.
#pragma once

#include "audio/effect_bank.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace ozzle {

class MidiSequencer;

class Mixer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Mixer(MidiSequencer* music = nullptr) : music_(music) {}

    // Plays `effect` from its start in place of whatever plays; null silences the voice.
    void StartEffect(const Effect* effect);
    // How loud the effects are against the music, 0..1.
    void SetEffectLevel(float level);

    // Fills `frames` frames (left, right) of `out`.
    void Render(std::int16_t* out, int frames);

    // For measuring: when the last StartEffect was asked for, and when Render
    // first handed its samples to the output (zero while that has not happened).
    struct Timing {
        Clock::time_point asked;
        Clock::time_point rendered;
    };
    Timing LastEffectTiming() const;

private:
    MidiSequencer* music_;
    mutable std::mutex lock_;
    const Effect* effect_ = nullptr;
    std::size_t effectAt_ = 0;
    float effectLevel_ = 0.8f;
    Timing timing_{};
    std::vector<float> left_, right_;
};

}  // namespace ozzle
