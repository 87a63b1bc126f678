/*
 * Turns the text description of the sound effects into Effect records, and synthesises each one
 * into unsigned 8-bit samples. EffectParser dispatches each line on its first word. Settings
 * attach to the last 'effect' and to that effect's last 'voice', so a voice's lines must follow
 * its 'voice' line. Once every line is read, Check validates each effect. Every error is thrown as
 * a SourceError naming the file and the current line. RenderEffect adds each voice's output from
 * RenderVoice into a buffer of doubles, then applies the level, an end fade, clipping and the byte
 * conversion, tracking the peak and the clipped count.
 */
#include "effects.h"

#include "source_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace ozzle::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

class EffectParser {
public:
    explicit EffectParser(const std::string& file) : file_(file) {}

    std::vector<Effect> Parse(std::string_view text)
    {
        for (const SourceLine& line : SplitLines(text)) {
            // Fail and the value helpers read the current line through line_, which is valid only
            // during this loop. Check points it at a local of its own before it can fail.
            line_ = &line;
            Directive(line.words[0]);
        }
        // Checks wait until every line is read, because a voice's 'pitch', 'notes' or 'at' may
        // come on any later line of its effect.
        for (const Effect& effect : effects_) Check(effect);
        return effects_;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw SourceError(file_, line_ ? line_->number : 0, message);
    }

    void Arguments(std::size_t count) const
    {
        // words[0] is the directive itself, so the value count is size - 1. For example, 'level 1
        // 2' has two values and fails Arguments(1).
        if (line_->words.size() - 1 != count) {
            Fail("'" + line_->words[0] + "' takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s") +
                 ", not " + std::to_string(line_->words.size() - 1));
        }
    }

    double Number(std::size_t index, double low, double high) const
    {
        const std::string& word = line_->words[index];
        const auto value = ParseNumber(word);
        if (!value) Fail("'" + word + "' is not a number");
        if (*value < low || *value > high) {
            Fail("'" + line_->words[0] + "' value " + word + " is outside " + Format(low) + " to " + Format(high));
        }
        return *value;
    }

    int Whole(std::size_t index, int low, int high) const
    {
        const std::string& word = line_->words[index];
        const auto value = ParseInteger(word);
        if (!value) Fail("'" + word + "' is not a whole number");
        if (*value < low || *value > high) {
            Fail("'" + word + "' is outside " + std::to_string(low) + " to " + std::to_string(high));
        }
        return static_cast<int>(*value);
    }

    // A pitch in hertz or as a note name (A4 = 440 Hz).
    double Pitch(std::size_t index) const
    {
        const std::string& word = line_->words[index];
        // Note names are tried before numbers. The key maps through equal temperament around key
        // 69, so a key of 81 gives 440 * 2^(12/12) = 880 Hz.
        if (const auto key = ParseNoteName(word)) return 440.0 * std::pow(2.0, (*key - 69) / 12.0);
        const auto hertz = ParseNumber(word);
        if (!hertz) Fail("'" + word + "' is neither a frequency nor a note name");
        // The 1 to 20000 Hz range applies only to numbers; a note name returns above without this
        // check.
        if (*hertz < 1 || *hertz > 20000) Fail("frequency " + word + " is outside 1 to 20000 Hz");
        return *hertz;
    }

    static std::string Format(double value)
    {
        // Trims to_string's six-decimal form: 0.005 becomes '0.005000' and then '0.005', while 10
        // becomes '10.000000', then '10.', then '10'.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    Effect& CurrentEffect() const
    {
        if (effects_.empty()) Fail("'" + line_->words[0] + "' comes before the first 'effect'");
        // The helpers are const, but Directive and VoiceSetting change the effect returned here,
        // so the const is cast away from the vector's last element.
        return const_cast<Effect&>(effects_.back());
    }

    Voice& CurrentVoice() const
    {
        Effect& effect = CurrentEffect();
        if (effect.voices.empty()) Fail("'" + line_->words[0] + "' belongs to a voice; start one with 'voice'");
        return effect.voices.back();
    }

    // "A -> B" or "A": fills from/to with the two values (the same when constant).
    template <typename Read>
    void Sweep(double& from, double& to, Read read) const
    {
        const auto& words = line_->words;
        if (words.size() == 2) {
            // A single value means a constant: 'lowpass 800' sets both from and to to 800.
            from = to = read(1);
        } else if (words.size() == 4 && words[2] == "->") {
            from = read(1);
            to = read(3);
        } else {
            Fail("'" + words[0] + "' takes one value or 'FROM -> TO'");
        }
    }

    void Directive(const std::string& word)
    {
        const auto& words = line_->words;
        if (word == "effect") {
            // effect NUMBER NAME length SAMPLES
            if (words.size() != 5 || words[3] != "length") Fail("write 'effect NUMBER NAME length SAMPLES'");
            Effect effect;
            effect.line = line_->number;
            // Effect numbers are bounded by kSoundCount, so each names one of the game's sounds; a
            // repeated number is rejected below with the first one's line.
            effect.number = Whole(1, 1, kSoundCount);
            effect.name = words[2];
            // The length is in samples, up to ten seconds at kRate, which is 110250 samples.
            effect.length = Whole(4, 1, 10 * static_cast<int>(kRate));
            for (const Effect& other : effects_) {
                if (other.number == effect.number) {
                    Fail("effect " + words[1] + " is described twice (first at line " + std::to_string(other.line) +
                         ")");
                }
            }
            effects_.push_back(effect);
        } else if (word == "level") {
            Arguments(1);
            CurrentEffect().level = Number(1, 0, 4);
        } else if (word == "voice") {
            Arguments(1);
            static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                               {"triangle", Wave::Triangle},
                                                               {"square", Wave::Square},
                                                               {"saw", Wave::Saw},
                                                               {"noise", Wave::Noise}};
            const auto found = kWaves.find(words[1]);
            if (found == kWaves.end()) Fail("unknown wave '" + words[1] + "' (sine, triangle, square, saw, noise)");
            Effect& effect = CurrentEffect();
            Voice voice;
            voice.line = line_->number;
            voice.wave = found->second;
            effect.voices.push_back(voice);
        } else if (word == "pitch") {
            Voice& voice = CurrentVoice();
            Sweep(voice.pitchFrom, voice.pitchTo, [this](std::size_t i) { return Pitch(i); });
            // pitchSet lets Check accept the voice. For noise, it also switches RenderVoice from a
            // new value every sample to one value per cycle of the pitch.
            voice.pitchSet = true;
        } else if (word == "notes") {
            // notes STEP-SECONDS PITCH PITCH ...
            if (words.size() < 3) Fail("write 'notes SECONDS-EACH PITCH...'");
            Voice& voice = CurrentVoice();
            voice.stepTime = Number(1, 0.005, 10);
            // A second 'notes' line replaces the earlier list rather than extending it.
            voice.steps.clear();
            for (std::size_t i = 2; i < words.size(); ++i) voice.steps.push_back(Pitch(i));
        } else if (word == "lowpass") {
            Voice& voice = CurrentVoice();
            Sweep(voice.lowpassFrom, voice.lowpassTo, [this](std::size_t i) { return Number(i, 10, 20000); });
        } else if (word == "seed") {
            Arguments(1);
            // The range is checked on the double before narrowing, so an accepted value fits
            // uint32_t; any fraction is dropped.
            CurrentVoice().seed = static_cast<std::uint32_t>(Number(1, 1, 4294967295.0));
        } else if (!VoiceSetting(word)) {
            Fail("unknown word '" + word + "'");
        }
    }

    // The settings that are one or two plain numbers within a range.
    bool VoiceSetting(const std::string& word)
    {
        // One table row per word, writing through pointers to members. The second member and its
        // range are used only by the two-value settings.
        struct Setting {
            const char* word;
            double Voice::*first;
            double low, high;
            double Voice::*second;  // or nullptr
            double secondLow, secondHigh;
        };
        static const Setting kSettings[] = {
            {"at", &Voice::at, 0, 10, nullptr, 0, 0},
            {"for", &Voice::length, 0.001, 10, nullptr, 0, 0},
            {"duty", &Voice::duty, 0.01, 0.99, nullptr, 0, 0},
            {"attack", &Voice::attack, 0, 10, nullptr, 0, 0},
            {"decay", &Voice::decay, 0, 10, nullptr, 0, 0},
            {"release", &Voice::release, 0, 10, nullptr, 0, 0},
            {"repeat", &Voice::repeat, 0.005, 10, nullptr, 0, 0},
            {"gain", &Voice::gain, 0, 4, nullptr, 0, 0},
            {"vibrato", &Voice::vibratoRate, 0, 100, &Voice::vibratoDepth, 0, 24},
            {"tremolo", &Voice::tremoloRate, 0, 200, &Voice::tremoloDepth, 0, 1},
        };
        for (const Setting& setting : kSettings) {
            if (word != setting.word) continue;
            // Rows with a second member take exactly two values. For example, 'vibrato 6 0.5' sets
            // a 6 Hz rate and a depth of half a semitone.
            Arguments(setting.second ? 2 : 1);
            Voice& voice = CurrentVoice();
            voice.*setting.first = Number(1, setting.low, setting.high);
            if (setting.second) voice.*setting.second = Number(2, setting.secondLow, setting.secondHigh);
            return true;
        }
        return false;
    }

    void Check(const Effect& effect)
    {
        // Errors found here are reported at the effect's line, and then at each voice's line, by
        // updating this local that line_ points to.
        SourceLine at{effect.line, {"effect"}};
        line_ = &at;
        if (effect.voices.empty()) Fail("effect " + std::to_string(effect.number) + " has no voice");
        // The effect's length in seconds: 11025 samples give 1 s, and a voice must start strictly
        // before that.
        const double seconds = static_cast<double>(effect.length) / kRate;
        for (const Voice& voice : effect.voices) {
            at.number = voice.line;
            if (voice.at >= seconds) {
                Fail("voice starts at " + Format(voice.at) + " s, after the effect ends at " + Format(seconds) + " s");
            }
            // Noise needs no pitch; without one, it draws a new value every sample.
            if (voice.wave != Wave::Noise && !voice.pitchSet && voice.steps.empty()) {
                Fail("voice has no pitch; give 'pitch' or 'notes'");
            }
        }
    }

    // Used only for the length limit and the start check. RenderEffect takes its rate as a
    // parameter.
    static constexpr double kRate = 11025;
    std::string file_;
    const SourceLine* line_ = nullptr;
    std::vector<Effect> effects_;
};

// Our own noise: a 32-bit xorshift, the same in every run.
class Noise {
public:
    // Xorshift leaves a zero state at zero forever, so a zero seed is replaced by a fixed non-zero
    // constant.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the state, 1 to 2^32 - 1, onto roughly -1 to 1; 2147483647.5 is half of 2^32 - 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Smooths the step of a square or saw wave where the phase wraps, so high
// notes do not fold back into harsh lower tones.
double PolyBlep(double phase, double increment)
{
    // Just after the wrap, t runs from 0 to 1 and 2t - t² - 1 rises from -1 to 0; t = 0.5 gives
    // -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        // Just before the wrap, t runs from -1 to 0 and t² + 2t + 1 rises from 0 to 1, so the two
        // halves span the wave's jump.
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase)
{
    // Keeps the fractional part for negatives too: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

// Adds one voice, scaled by gain and envelope, into `mix` over its own sample span. `seed` drives
// the noise only when the voice sets none.
void RenderVoice(const Voice& voice, std::uint32_t seed, int length, int rate, std::vector<double>& mix)
{
    const int start = static_cast<int>(std::lround(voice.at * rate));
    // A negative length runs to the effect's end, and the end is clipped to the buffer. For
    // example, a voice at 0.5 s lasting 1 s at 11025 Hz, in an 11025-sample effect, gives start
    // 5513 and end min(16538, 11025).
    int end = voice.length < 0 ? length : start + static_cast<int>(std::lround(voice.length * rate));
    end = std::min(end, length);
    // Nothing is written when the voice starts at or after its end.
    if (start >= end) return;
    const double span = static_cast<double>(end - start) / rate;
    Noise noise(voice.seed ? voice.seed : seed);
    // held is the noise value in force until the phase next wraps.
    double held = noise.Next();
    double phase = 0;
    double filtered = 0;
    int lastStep = -1;
    for (int i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / rate;
        // Time within the current note: repeats and note steps restart the envelope.
        double local = t;
        double segment = span;
        int step = -1;
        if (!voice.steps.empty()) {
            // The last note holds once the steps run out. With stepTime 0.1 and 3 steps, t = 0.45
            // gives min(4, 2), which is step 2.
            step = std::min(static_cast<int>(t / voice.stepTime), static_cast<int>(voice.steps.size()) - 1);
            local = t - step * voice.stepTime;
            segment = voice.stepTime;
        }
        if (voice.repeat > 0) {
            // Repeat overrides the note-local time, so the envelope and sweep restart every
            // `repeat` seconds counted from the voice's start.
            local = std::fmod(t, voice.repeat);
            segment = voice.repeat;
        }
        double frequency = step >= 0 ? voice.steps[static_cast<std::size_t>(step)]
                                     : voice.pitchFrom * std::pow(voice.pitchTo / voice.pitchFrom, local / segment);
        // Noise is left out so that its hold timing keeps running across note changes.
        if (step != lastStep && voice.wave != Wave::Noise) phase = 0;  // each note starts cleanly
        lastStep = step;
        if (voice.vibratoDepth > 0) {
            // The depth in semitones becomes a power of two: a depth of 12 swings the frequency
            // between half and double.
            frequency *= std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * t));
        }
        // Capped at half a cycle per sample, so the PolyBlep windows on either side of a wrap stay
        // within one period.
        const double increment = std::min(frequency / rate, 0.5);

        double value = 0;
        switch (voice.wave) {
        case Wave::Sine:
            value = std::sin(kTwoPi * phase);
            break;
        case Wave::Triangle:
            value = 4.0 * std::abs(phase - 0.5) - 1.0;
            break;
        case Wave::Square:
            // The pulse is high while the phase is below duty. The second PolyBlep, taken at the
            // phase shifted by duty, smooths the falling edge at that point.
            value = (phase < voice.duty ? 1.0 : -1.0) + PolyBlep(phase, increment) -
                    PolyBlep(Wrap(phase - voice.duty + 1.0), increment);
            break;
        case Wave::Saw:
            value = 2.0 * phase - 1.0 - PolyBlep(phase, increment);
            break;
        case Wave::Noise:
            value = held;
            break;
        }
        // Pitchless noise advances a whole cycle per sample, so it draws a new value each sample.
        // With a pitch, each value holds for one cycle: 1102.5 Hz at 11025 Hz holds about 10
        // samples.
        const double next = phase + (voice.wave == Wave::Noise && !voice.pitchSet ? 1.0 : increment);
        if (voice.wave == Wave::Noise && next >= 1.0) held = noise.Next();
        phase = Wrap(next);

        if (voice.lowpassFrom > 0) {
            const double cutoff = voice.lowpassFrom * std::pow(voice.lowpassTo / voice.lowpassFrom, t / span);
            // A one-pole low-pass coefficient, with the cutoff capped at 0.45 of the rate. Its
            // sweep spans the whole voice, not each repeat or note.
            const double a = 1.0 - std::exp(-kTwoPi * std::min(cutoff, rate * 0.45) / rate);
            filtered += a * (value - filtered);
            value = filtered;
        }

        // The attack is linear from 0 and the decay exponential after it, both on note-local time.
        double envelope = voice.attack > 0 && local < voice.attack ? local / voice.attack : 1.0;
        if (voice.decay > 0 && local > voice.attack) envelope *= std::exp(-(local - voice.attack) / voice.decay);
        const double remaining = static_cast<double>(end - i) / rate;
        // Release counts from the voice's end: 0.005 s fades over the last 55 samples at 11025 Hz.
        if (voice.release > 0 && remaining < voice.release) envelope *= remaining / voice.release;
        if (voice.tremoloDepth > 0) {
            // Tremolo dips the envelope by up to its depth; a depth of 1 swings it between 1 and
            // 0.
            envelope *= 1.0 - voice.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * voice.tremoloRate * t));
        }
        mix[static_cast<std::size_t>(i)] += voice.gain * envelope * value;
    }
}

}  // namespace

std::vector<Effect> ParseEffects(std::string_view text, const std::string& file)
{
    return EffectParser(file).Parse(text);
}

Rendering RenderEffect(const Effect& effect, int rate)
{
    std::vector<double> mix(static_cast<std::size_t>(effect.length), 0.0);
    std::uint32_t index = 0;
    for (const Voice& voice : effect.voices) {
        // Voices count from 1. The default noise seed mixes the effect number with that index, so
        // it is repeatable from run to run and differs with both.
        ++index;
        RenderVoice(voice, static_cast<std::uint32_t>(effect.number) * 7919u + index * 104729u, effect.length, rate,
                    mix);
    }
    // A short fade at the very end, so an effect never stops on a click.
    const int fade = std::min(effect.length, rate / 200);
    Rendering result;
    result.samples.reserve(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double value = mix[i] * effect.level;
        const auto left = static_cast<int>(mix.size() - i);
        // The last `fade` samples fall linearly, and the final one falls to exactly 0: left = 1
        // gives (1 - 1) / fade.
        if (left <= fade) value *= static_cast<double>(left - 1) / fade;
        // The peak is taken before clipping, so it shows how far past full scale the level goes.
        result.peak = std::max(result.peak, std::abs(value));
        if (value > 1.0 || value < -1.0) {
            ++result.clipped;
            value = std::clamp(value, -1.0, 1.0);
        }
        // Unsigned 8-bit with silence at 128: -1 gives 1, 0 gives 128 and 1 gives 255.
        result.samples.push_back(static_cast<std::uint8_t>(128 + std::lround(value * 127.0)));
    }
    return result;
}

}  // namespace ozzle::audio
