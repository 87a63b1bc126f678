/*
 * Mixes the music from a MidiSequencer with a single effect voice into interleaved 16-bit stereo.
 * StartEffect and SetEffectLevel change the voice under lock_. Render lets the sequencer add its
 * music first, then adds the effect's remaining samples, scaled by the level, to both channels,
 * and finally clamps and converts.
 */
#include "audio/mixer.h"

#include "audio/midi_sequencer.h"

#include <algorithm>
#include <cmath>

namespace ozzle {

void Mixer::StartEffect(const Effect* effect)
{
    std::lock_guard guard(lock_);
    effect_ = effect;
    effectAt_ = 0;
    timing_ = Timing{Clock::now(), {}};
}

void Mixer::SetEffectLevel(float level)
{
    std::lock_guard guard(lock_);
    effectLevel_ = level;
}

Mixer::Timing Mixer::LastEffectTiming() const
{
    std::lock_guard guard(lock_);
    return timing_;
}

void Mixer::Render(std::int16_t* out, int frames)
{
    left_.assign(static_cast<std::size_t>(frames), 0.0f);
    right_.assign(static_cast<std::size_t>(frames), 0.0f);
    // The music first, outside our lock: its own lock keeps its commands apart.
    if (music_) music_->Render(left_.data(), right_.data(), frames);
    {
        std::lock_guard guard(lock_);
        if (effect_) {
            // rendered is stamped on the first Render after StartEffect, when the effect's first
            // samples go out.
            if (effectAt_ == 0 && timing_.rendered == Clock::time_point{}) timing_.rendered = Clock::now();
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(frames), effect_->samples.size() - effectAt_);
            for (std::size_t i = 0; i < count; ++i) {
                const float sample = effect_->samples[effectAt_ + i] * effectLevel_;
                left_[i] += sample;
                right_[i] += sample;
            }
            effectAt_ += count;
            // Once the pointer is dropped, later Renders add no effect until StartEffect is called
            // again.
            if (effectAt_ >= effect_->samples.size()) effect_ = nullptr;
        }
    }
    for (int i = 0; i < frames; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each sample is clamped to -1..1 and then scaled. For example, 0.5 gives lround(16383.5)
        // = 16384, and 1.5 clips to 32767.
        out[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(left_[at], -1.0f, 1.0f) * 32767.0f));
        out[2 * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(right_[at], -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace ozzle
