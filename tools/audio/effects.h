// The game's sound effects, described as text and rendered by a small synthesiser.
//
// An effect is a sum of voices. Each voice is one oscillator (sine, triangle,
// square, saw or noise) with a pitch that may sweep or step through notes, an
// envelope (attack, exponential decay, release), optional vibrato, tremolo and a
// low-pass filter. docs/audio.md describes the text form.
#pragma once

#include "game/sound_effects.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ozzle::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Voice {
    int line = 0;
    Wave wave = Wave::Sine;
    double at = 0;         // start, seconds from the effect's start
    double length = -1;    // seconds; negative: to the effect's end
    double pitchFrom = 440;
    double pitchTo = 440;  // exponential sweep from pitchFrom over the voice (or each repeat)
    bool pitchSet = false;
    std::vector<double> steps;  // when set, the pitch steps through these, one per stepTime
    double stepTime = 0;
    double duty = 0.5;
    double vibratoRate = 0, vibratoDepth = 0;  // hertz, semitones
    double tremoloRate = 0, tremoloDepth = 0;  // hertz, 0..1
    double attack = 0.002;                     // seconds
    double decay = 0;                          // exponential time constant, 0 = none
    double release = 0.005;                    // linear fade before the voice ends
    double repeat = 0;                         // restart envelope and sweep every this many seconds
    double lowpassFrom = 0, lowpassTo = 0;     // hertz, 0 = no filter
    double gain = 0.5;
    std::uint32_t seed = 0;  // noise; 0 = chosen from the effect and voice number
};

struct Effect {
    int line = 0;
    int number = 0;  // 1..kSoundCount: the game's Sound of that number
    std::string name;
    int length = 0;  // samples
    double level = 1;
    std::vector<Voice> voices;
};

// Throws SourceError naming `file` and the line at fault.
std::vector<Effect> ParseEffects(std::string_view text, const std::string& file);

struct Rendering {
    std::vector<std::uint8_t> samples;  // exactly effect.length, unsigned 8-bit
    int clipped = 0;                    // samples that had to be cut to full scale
    double peak = 0;                    // before clipping, 1 = full scale
};

Rendering RenderEffect(const Effect& effect, int rate);

}  // namespace ozzle::audio
