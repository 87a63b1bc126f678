/*
 * Feeds a mixer by hand, with no device behind it.
 */
#include "audio/audio_output.h"

#include "audio/mixer.h"

namespace ozzle {

bool PulledOutput::Start(Mixer& mixer)
{
    mixer_ = works_ ? &mixer : nullptr;
    return works_;
}

std::vector<std::int16_t> PulledOutput::Pull(int frames)
{
    // Two zeroed values a frame, so Pull(100) returns 200 silent samples unless a mixer renders
    // over them.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2, 0);
    if (mixer_) mixer_->Render(samples.data(), frames);
    return samples;
}

}  // namespace ozzle
