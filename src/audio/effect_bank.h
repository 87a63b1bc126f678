// The sixteen sound effects, read once at start-up and kept for the whole run,
// each from its WAVE file (audio/effect_files.h): :/sounds/SOUNDA.wav …
// SOUNDP.wav in the program's resources.
#pragma once

#include "game/sound_effects.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ozzle {

inline constexpr int kOutputRate = 44100;  // the rate of everything we play

// One effect ready to mix: mono samples in -1..1 at kOutputRate.
struct Effect {
    std::vector<float> samples;
};

// Turns a WAVE file (PCM, mono, 8 or 16 bits, 11025, 22050 or 44100 samples a
// second) into an Effect; nothing, with the reason in `why`, for anything else.
std::optional<Effect> EffectFromWave(const QByteArray& bytes, QString* why = nullptr);

class EffectBank {
public:
    // Reads SOUNDA.wav … SOUNDP.wav from `folder`; a file that is missing or
    // not a WAVE we can play leaves its number empty. Returns how many loaded.
    int Load(const QString& folder);
    void Release();

    // The effect, or null when it did not load (or is no effect of the game's).
    const Effect* effect(Sound sound) const;

private:
    std::array<std::optional<Effect>, kSoundCount> effects_;
};

}  // namespace ozzle
