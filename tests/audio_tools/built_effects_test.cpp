// The sixteen effects as the program gets them: from its resources, in the
// format and with the exact lengths the game's events expect.
#include "audio/wave_reader.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ozzle::ReadWave;
using ozzle::WaveInfo;

// Each row gives the resource letter, the game event printed in test names, and the sample count
// the file's data must hold.
struct EffectCase {
    char letter;
    const char* event;
    int samples;
};

const EffectCase kEffects[] = {
    {'A', "Apple", 1675},       {'B', "Death", 1608},      {'C', "Butterfly", 6384},   {'D', "Gate", 1182},
    {'E', "Key", 4662},         {'F', "Axe", 11073},       {'G', "Nut", 4840},         {'H', "Egg", 1482},
    {'I', "Bush", 5301},        {'J', "WateringCan", 14518}, {'K', "Explosion", 9156}, {'L', "Sword", 12474},
    {'M', "Statue", 5117},      {'N', "Hourglass", 4043},  {'O', "ExitDoor", 8671},    {'P', "Squash", 3058},
};

// Lets gtest print a failing case as "SOUNDC (Butterfly, 6384 samples)" instead of raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os)
{
    *os << "SOUND" << c.letter << " (" << c.event << ", " << c.samples << " samples)";
}

class BuiltEffect : public testing::TestWithParam<EffectCase> {
protected:
    void SetUp() override
    {
        // The letter picks the resource, e.g. 'C' opens ":/sounds/SOUNDC.wav"; an ASSERT failing
        // in SetUp stops the test before its body runs.
        QFile file(QString(":/sounds/SOUND%1.wav").arg(GetParam().letter));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "resource missing: " << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        std::string error;
        ASSERT_TRUE(ReadWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())), wave_, error))
            << error;
    }
    WaveInfo wave_;
};

TEST_P(BuiltEffect, IsEightBitMonoPcmAt11025WithTheExactLength)
{
    EXPECT_EQ(wave_.format, 1);
    EXPECT_EQ(wave_.channels, 1);
    EXPECT_EQ(wave_.rate, 11025);
    EXPECT_EQ(wave_.bitsPerSample, 8);
    EXPECT_EQ(wave_.blockAlign, 1);
    // With one 8-bit channel each sample is one byte, so the data's byte count is the sample
    // count.
    EXPECT_EQ(static_cast<int>(wave_.data.size()), GetParam().samples);
}

TEST_P(BuiltEffect, IsAudibleWithoutClippingAndStartsAndEndsQuietly)
{
    double energy = 0;
    int atRail = 0;
    for (const std::uint8_t sample : wave_.data) {
        // 8-bit PCM is unsigned with silence at 128, so each sample's distance from 128 is its
        // loudness.
        energy += (sample - 128.0) * (sample - 128.0);
        if (sample == 0 || sample == 255) ++atRail;
    }
    // Dividing by 127 puts full scale at 1.0: samples all at 1 or 255 give exactly 1.
    const double rms = std::sqrt(energy / static_cast<double>(wave_.data.size())) / 127.0;
    EXPECT_GT(rms, 0.05) << "too quiet to hear over the music";
    EXPECT_LT(rms, 0.5) << "a square wall of sound";
    // At most one sample in a hundred may sit at 0 or 255; for Apple's 1675 samples that allows
    // 16.
    EXPECT_LE(atRail, static_cast<int>(wave_.data.size()) / 100) << "clipped samples";
    // No click when the effect starts or is over.
    EXPECT_NEAR(wave_.data.front(), 128, 6);
    // The tail must settle within one step of silence, tighter than the start.
    EXPECT_NEAR(wave_.data.back(), 128, 1);
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, BuiltEffect, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& test) {
                             // Test names come out as e.g. SOUNDA_Apple.
                             return std::string("SOUND") + test.param.letter + "_" + test.param.event;
                         });

}  // namespace
