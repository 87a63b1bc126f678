// The program's one way to a loudspeaker. An output pulls 16-bit stereo at
// kOutputRate from a Mixer for as long as it runs. If there is no device or
// it refuses to open, Start says so and the program plays nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace ozzle {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts pulling from `mixer` (which must outlive the run); false when no sound can be played.
    virtual bool Start(Mixer& mixer) = 0;
    // Stops pulling; after it returns the mixer is no longer touched.
    virtual void Stop() = 0;
};

// An output without a device, for tests: it is pulled by hand.
class PulledOutput : public AudioOutput {
public:
    explicit PulledOutput(bool works = true) : works_(works) {}

    bool Start(Mixer& mixer) override;
    void Stop() override { mixer_ = nullptr; }

    bool Running() const { return mixer_ != nullptr; }
    // The next `frames` frames, interleaved left/right; silence when not running.
    std::vector<std::int16_t> Pull(int frames);

private:
    bool works_;
    Mixer* mixer_ = nullptr;
};

}  // namespace ozzle
