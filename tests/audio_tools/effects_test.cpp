// The effects' synthesiser: its description parser and what a voice sounds like.
#include "audio/effect_files.h"
#include "audio/wave_reader.h"
#include "effects.h"
#include "source_text.h"
#include "wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ozzle::audio;
using ozzle::ReadWave;
using ozzle::WaveInfo;

// 11025 samples a second, the same rate the built effects use, so the lengths below are also
// times.
constexpr int kRate = 11025;

// Parses under the name test.txt and returns the first effect; the EXPECT records a failure
// without stopping when the text holds a different number of effects.
Effect One(const std::string& text)
{
    const std::vector<Effect> effects = ParseEffects(text, "test.txt");
    EXPECT_EQ(effects.size(), 1u);
    return effects.front();
}

// Upward crossings of the middle line in [from, to): about the frequency times
// the span in seconds.
int Crossings(const std::vector<std::uint8_t>& samples, std::size_t from, std::size_t to)
{
    // A tone of f Hz crosses upward about f times a second, so 441 Hz over 11025 samples gives
    // about 441.
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (samples[i - 1] < 128 && samples[i] >= 128) ++count;
    }
    return count;
}

// Root mean square distance from 128 in raw sample steps (0 to 128), not scaled to 1; to must be
// greater than from.
double Rms(const std::vector<std::uint8_t>& samples, std::size_t from, std::size_t to)
{
    double energy = 0;
    for (std::size_t i = from; i < to; ++i) energy += (samples[i] - 128.0) * (samples[i] - 128.0);
    return std::sqrt(energy / static_cast<double>(to - from));
}

TEST(EffectVoice, ASineVoiceSoundsAtItsPitchForExactlyTheEffectsLength)
{
    // 11025 samples at 11025 Hz is one second, so the crossing count equals the pitch in Hz.
    const Rendering r = RenderEffect(One("effect 1 tone length 11025\nvoice sine\npitch 441\ngain 0.8\n"), kRate);
    ASSERT_EQ(r.samples.size(), 11025u);
    // The margin of 3 allows for part cycles at the ends.
    EXPECT_NEAR(Crossings(r.samples, 0, r.samples.size()), 441, 3);
    EXPECT_EQ(r.clipped, 0);
}

TEST(EffectVoice, NoteNamesAreConcertPitch)
{
    // A4 is 440 Hz, A5 an octave above.
    const Rendering a4 = RenderEffect(One("effect 1 a length 11025\nvoice sine\npitch A4\n"), kRate);
    const Rendering a5 = RenderEffect(One("effect 1 a length 11025\nvoice sine\npitch A5\n"), kRate);
    EXPECT_NEAR(Crossings(a4.samples, 0, 11025), 440, 3);
    EXPECT_NEAR(Crossings(a5.samples, 0, 11025), 880, 3);
}

TEST(EffectVoice, APitchSweepFallsFromItsStartToItsEnd)
{
    const Rendering r =
        RenderEffect(One("effect 2 fall length 11025\nvoice square\npitch 800 -> 200\nrelease 0\n"), kRate);
    // Each window is a tenth of a second, so a steady 800 Hz would give 80 and 200 Hz 20; the
    // pitch is already moving inside each window, hence 75 and 21.
    const int early = Crossings(r.samples, 0, 1102);       // first tenth: near 800 Hz
    const int late = Crossings(r.samples, 9922, 11025);    // last tenth: near 200 Hz
    EXPECT_NEAR(early, 75, 6);
    EXPECT_NEAR(late, 21, 4);
}

TEST(EffectVoice, NoteStepsChangePitchEachStep)
{
    const Rendering r = RenderEffect(One("effect 3 steps length 11025\nvoice triangle\nnotes 0.5 220 440\n"), kRate);
    // Each step lasts 0.5 s, half the effect, so the counts are half the frequencies: 220 gives
    // 110 and 440 gives 220.
    EXPECT_NEAR(Crossings(r.samples, 0, 5512), 110, 3);
    EXPECT_NEAR(Crossings(r.samples, 5513, 11025), 220, 3);
}

TEST(EffectVoice, DecayAttackAndStartTimeShapeTheLoudness)
{
    const Rendering r = RenderEffect(
        One("effect 4 pluck length 8000\nvoice sine\nat 0.1\npitch 600\nattack 0.05\ndecay 0.1\ngain 0.9\n"), kRate);
    // 0.1 s at 11025 Hz is 1102.5 samples, taken as 1102.
    const std::size_t start = 1102;  // 0.1 s
    // Under half a step means the samples stay at 128 until the voice starts.
    EXPECT_LT(Rms(r.samples, 0, start), 0.5) << "silent before the voice starts";
    // The first 200 samples fall inside the 0.05 s attack (about 551 samples); the peak window
    // straddles its end; the tail, over half a second later, is several 0.1 s decays down.
    const double rising = Rms(r.samples, start, start + 200);
    const double peak = Rms(r.samples, start + 450, start + 650);
    const double tail = Rms(r.samples, 6000, 8000);
    EXPECT_LT(rising, peak);
    EXPECT_LT(tail, peak / 5);
}

TEST(EffectVoice, NoiseIsTheSameInEveryRunAndDiffersBetweenSeeds)
{
    // No seed line is given, so the generator starts from the same state each run; appending "seed
    // 99" to the voice changes it.
    const std::string noise = "effect 11 boom length 2000\nvoice noise\ndecay 0.2\n";
    const Rendering first = RenderEffect(One(noise), kRate);
    const Rendering again = RenderEffect(One(noise), kRate);
    const Rendering seeded = RenderEffect(One(noise + "seed 99\n"), kRate);
    EXPECT_EQ(first.samples, again.samples);
    EXPECT_NE(first.samples, seeded.samples);
    // An RMS over 10 steps makes the decaying noise clearly audible at its start.
    EXPECT_GT(Rms(first.samples, 0, 500), 10.0);
}

TEST(EffectVoice, ALowpassDarkensNoise)
{
    const Rendering bright = RenderEffect(One("effect 1 n length 11025\nvoice noise\n"), kRate);
    const Rendering dark = RenderEffect(One("effect 1 n length 11025\nvoice noise\nlowpass 300\n"), kRate);
    // How much a signal changes from one sample to the next, against its size:
    // about 1.4 for white noise, far less once the highs are gone.
    const auto roughness = [](const std::vector<std::uint8_t>& s) {
        double change = 0, size = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            change += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
            size += (s[i] - 128.0) * (s[i] - 128.0);
        }
        return std::sqrt(change / size);
    };
    EXPECT_GT(roughness(bright.samples), 1.2);
    EXPECT_LT(roughness(dark.samples), 0.8);
}

TEST(EffectMix, LoudVoicesAreCountedAsClipped)
{
    // Gain 2 drives a square wave to twice full scale from the first sample (no attack), so nearly
    // all of its 1000 samples are clipped.
    const Rendering r =
        RenderEffect(One("effect 1 loud length 1000\nvoice square\npitch 100\ngain 2\nattack 0\n"), kRate);
    EXPECT_GT(r.clipped, 800);
    // peak is scaled so that full scale is 1.0; gain 2 should come near 2.
    EXPECT_GT(r.peak, 1.5);
}

TEST(EffectNames, AreSoundFollowedByTheLetter)
{
    // The first and last sounds map to the first and last letters, A and P.
    EXPECT_EQ(ozzle::EffectFileName(ozzle::Sound::AppleTaken), "SOUNDA.wav");
    EXPECT_EQ(ozzle::EffectFileName(ozzle::Sound::MonsterSquashed), "SOUNDP.wav");
}

// One malformed description: name becomes the test name, line is where the error must point, and
// message must appear within the error text.
struct BadEffect {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

void PrintTo(const BadEffect& c, std::ostream* os)
{
    *os << c.name;
}

class EffectErrors : public testing::TestWithParam<BadEffect> {};

TEST_P(EffectErrors, NameTheFileTheLineAndTheFault)
{
    // Only a SourceError counts; another exception type escapes the catch and fails the test.
    try {
        ParseEffects(GetParam().text, "sounds.txt");
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.File(), "sounds.txt");
        EXPECT_EQ(error.Line(), GetParam().line) << error.what();
        EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.what();
        // what() must begin "sounds.txt:LINE: ", file and line before the message.
        EXPECT_EQ(std::string(error.what()).rfind("sounds.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u);
    }
}

const BadEffect kBadEffects[] = {
    {"UnknownWord", "effect 1 a length 100\nvoice sine\npitch 440\nwobble 3\n", 4, "unknown word 'wobble'"},
    {"UnknownWave", "# sounds\neffect 1 a length 100\n  voice sqaure\n", 3, "unknown wave 'sqaure'"},
    {"VoiceBeforeEffect", "voice sine\n", 1, "before the first 'effect'"},
    {"PitchBeforeVoice", "effect 1 a length 100\npitch 440\n", 2, "belongs to a voice"},
    {"NotANumber", "effect 1 a length 100\nvoice sine\npitch 440\ndecay fast\n", 4, "'fast' is not a number"},
    {"BadPitch", "effect 1 a length 100\nvoice sine\npitch H4\n", 3, "neither a frequency nor a note name"},
    {"SweepWithoutArrow", "effect 1 a length 100\nvoice sine\npitch 440 220\n", 3, "'FROM -> TO'"},
    {"NumberOutOfRange", "effect 17 a length 100\n", 1, "outside 1 to 16"},
    {"FractionalLength", "effect 1 a length 100.5\n", 1, "not a whole number"},
    {"MissingLength", "effect 1 a 100\n", 1, "effect NUMBER NAME length SAMPLES"},
    {"DescribedTwice", "effect 2 a length 100\nvoice noise\n\neffect 2 b length 100\n", 4,
     "described twice (first at line 1)"},
    {"NoVoice", "effect 1 a length 100\neffect 2 b length 100\nvoice noise\n", 1, "has no voice"},
    {"NoPitch", "effect 1 a length 100\nvoice sine\ndecay 0.1\n", 2, "has no pitch"},
    {"StartsAfterTheEnd", "effect 1 a length 1102\nvoice noise\nat 0.5\n", 2, "after the effect ends"},
    {"WrongCount", "effect 1 a length 100\nvoice sine\npitch 440\nvibrato 5\n", 4, "takes 2 values"},
};

INSTANTIATE_TEST_SUITE_P(Malformed, EffectErrors, testing::ValuesIn(kBadEffects),
                         [](const testing::TestParamInfo<BadEffect>& test) { return test.param.name; });

TEST(EffectSource, SharpsAreNotesButAWordStartingWithHashIsAComment)
{
    // A '#' inside a word such as F#4 is part of the note; only a word that begins with '#' starts
    // a comment, whether or not other words precede it.
    const Effect effect = One("effect 1 a length 100   # a comment\nvoice sine #another\npitch F#4\n");
    ASSERT_EQ(effect.voices.size(), 1u);
    // F#4 is three semitones below A4: 440 * 2^(-3/12) = 369.99 Hz.
    EXPECT_NEAR(effect.voices[0].pitchFrom, 369.99, 0.01);
}

TEST(WaveFile, RoundTripsAndPadsAnOddDataChunk)
{
    const std::vector<std::uint8_t> samples = {128, 255, 0};
    const std::vector<unsigned char> bytes = EncodeWave(samples);
    // A 44-byte header, three data bytes and one pad byte to make the data even.
    EXPECT_EQ(bytes.size(), 44u + 4u);
    WaveInfo info;
    std::string error;
    ASSERT_TRUE(ReadWave(bytes, info, error)) << error;
    EXPECT_EQ(info.data, samples);
}

TEST(WaveFile, MalformedFilesAreRefusedWithAReason)
{
    // Two samples give a 46-byte file: offset 36 starts the "data" tag and offset 40 is the low
    // byte of the data size.
    const std::vector<unsigned char> good = EncodeWave({128, 128});
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"not a RIFF", std::vector<unsigned char>(good.begin() + 1, good.end())});
    cases.push_back({"RIFF size", std::vector<unsigned char>(good.begin(), good.end() - 1)});
    auto noData = good;
    noData[36] = 'x';  // the data chunk's tag
    cases.push_back({"no data chunk", noData});
    auto huge = good;
    huge[40] = 0xFF;  // data size beyond the file
    cases.push_back({"past the end", huge});
    for (const Case& c : cases) {
        WaveInfo info;
        std::string error;
        EXPECT_FALSE(ReadWave(c.bytes, info, error)) << c.what;
        // Each refusal must say why, using the words in what.
        EXPECT_NE(error.find(c.what), std::string::npos) << c.what << " / " << error;
    }
}

}  // namespace
