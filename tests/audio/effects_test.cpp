// The effects: the WAVE data, the one voice, the last request of a tick, the
// "Sou&nd" switch, missing effects and a missing sound device.
#include "sound_fixture.h"

#include "audio/effect_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace ozzle::testing {
namespace {

// Lengths in samples at 11025 a second.
const std::map<Sound, int> kEffectLengths = {
    {Sound::AppleTaken, 1675},   {Sound::HeroDies, 1608},          {Sound::ButterflyMeetsFlower, 6384},
    {Sound::ThroughGate, 1182},  {Sound::KeyTaken, 4662},          {Sound::AxeTaken, 11073},
    {Sound::NutsFall, 4840},     {Sound::EggsCrack, 1482},         {Sound::BushSpreads, 5301},
    {Sound::WateringCanTaken, 14518}, {Sound::BombExplodes, 9156}, {Sound::SwordTaken, 12474},
    {Sound::StatueTaken, 5117},  {Sound::HourglassTaken, 4043},    {Sound::IntoExit, 8671},
    {Sound::MonsterSquashed, 3058}};

// An effect as it comes out of the output when nothing else plays.
std::vector<std::int16_t> Alone(Sound effect, int frames)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    rig.audio->PlayEffect(effect);
    return rig.Tick(frames);
}

std::vector<std::int16_t> Head(const std::vector<std::int16_t>& samples, int frames)
{
    return {samples.begin(), samples.begin() + std::min<std::ptrdiff_t>(2 * frames, std::ssize(samples))};
}

// Frames from the start until the output falls silent for good.
int SoundingFrames(const std::vector<std::int16_t>& samples)
{
    for (std::ptrdiff_t i = std::ssize(samples) - 1; i >= 0; --i)
        if (samples[static_cast<std::size_t>(i)] != 0) return static_cast<int>(i / 2 + 1);
    return 0;
}

// --- The WAVE data ---------------------------------------------------------

TEST(WaveData, EightBitElevenKiloHertzBecomesFourTimesAsManySamples)
{
    const auto bytes = MakeWave(11025, 8, {128, 192, 64});
    auto effect = EffectFromWave(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    ASSERT_TRUE(effect.has_value());
    const std::vector<float> expected = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f, -0.5f, -0.5f, -0.5f};
    ASSERT_EQ(effect->samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(effect->samples[i], expected[i]) << "sample " << i;
}

TEST(WaveData, SixteenBitAtTheOutputRateIsTakenAsItIs)
{
    const auto bytes = MakeWave(44100, 16, {0, 16384, -32768});
    auto effect = EffectFromWave(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    ASSERT_TRUE(effect.has_value());
    EXPECT_EQ(effect->samples, (std::vector<float>{0.0f, 0.5f, -1.0f}));
}

struct BadWave {
    const char* name;
    std::vector<unsigned char> bytes;
};

class RefusedWave : public ::testing::TestWithParam<BadWave> {};

TEST_P(RefusedWave, IsNotAnEffect)
{
    const auto& bytes = GetParam().bytes;
    QString why;
    EXPECT_FALSE(EffectFromWave(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), &why));
    EXPECT_FALSE(why.isEmpty());
}

std::vector<unsigned char> Truncated()
{
    auto bytes = MakeWave(11025, 8, {128, 128, 128, 128});
    bytes.resize(bytes.size() - 2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    WaveData, RefusedWave,
    ::testing::Values(BadWave{"Empty", {}}, BadWave{"NotRiff", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224}},
                      BadWave{"Stereo", MakeWave(11025, 8, {1, 2, 3, 4}, 2)},
                      BadWave{"TwelveBits", MakeWave(11025, 12, {1, 2})},
                      BadWave{"EightThousandHertz", MakeWave(8000, 8, {1, 2})},
                      BadWave{"DataRunsPastTheEnd", Truncated()}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Through the output ----------------------------------------------------

// The last sample of an effect's WAVE data that is not silence (128), from the resource.
int LastSoundingSample(Sound effect)
{
    QFile file(QStringLiteral(":/sounds/") + QString::fromStdString(EffectFileName(effect)));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = file.readAll();
    const qsizetype start = data.indexOf("data") + 8;
    for (qsizetype i = data.size() - 1; i >= start; --i)
        if (static_cast<unsigned char>(data[i]) != 128) return static_cast<int>(i - start);
    return -1;
}

TEST(Effects, EachPlaysForItsWholeLengthThenStops)
{
    for (const auto& [effect, length] : kEffectLengths) {
        SCOPED_TRACE(::testing::Message() << effect);
        const auto samples = Alone(effect, 4 * length + 2000);
        EXPECT_FALSE(Silent(Head(samples, 400))) << "starts silent";
        // Four output frames to a sample; the last one fades towards silence over its four.
        const int last = LastSoundingSample(effect);
        ASSERT_GE(last, 0);
        EXPECT_GT(SoundingFrames(samples), 4 * last) << "cut short";
        EXPECT_LE(SoundingFrames(samples), 4 * last + 4) << "plays on past its data";
        EXPECT_LE(SoundingFrames(samples), 4 * length);
    }
}

struct TickRequests {
    const char* name;
    std::vector<Sound> requests;
    Sound heard;
};

class LastRequest : public ::testing::TestWithParam<TickRequests> {};

// Several requests in one tick: only the last one is heard, from its start.
TEST_P(LastRequest, OfTheTickIsHeard)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    for (Sound effect : GetParam().requests) rig.audio->PlayEffect(effect);
    const auto tick = rig.Tick();
    EXPECT_EQ(tick, Alone(GetParam().heard, kTickFrames));
}

const TickRequests kTickRequests[] = {
    {"One", {Sound::AppleTaken}, Sound::AppleTaken},
    {"AppleThenNuts", {Sound::AppleTaken, Sound::NutsFall}, Sound::NutsFall},
    {"NutsThenApple", {Sound::NutsFall, Sound::AppleTaken}, Sound::AppleTaken},
    {"ThreeInATick", {Sound::BombExplodes, Sound::ButterflyMeetsFlower, Sound::MonsterSquashed}, Sound::MonsterSquashed},
    {"OutOfRangeIgnored", {Sound::KeyTaken, static_cast<Sound>(0), static_cast<Sound>(17)}, Sound::KeyTaken},
};

INSTANTIATE_TEST_SUITE_P(Effects, LastRequest, ::testing::ValuesIn(kTickRequests),
                         [](const auto& test) { return std::string(test.param.name); });

// The output runs on its own thread and may pull between two requests of a
// tick: the first request must not slip out in that pull.
TEST(Effects, APullInTheMiddleOfATickHearsNoneOfItsRequests)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    rig.audio->PlayEffect(Sound::AppleTaken);
    const auto between = rig.output->Pull(441);
    rig.audio->PlayEffect(Sound::NutsFall);
    EXPECT_TRUE(Silent(between));
    EXPECT_EQ(rig.Tick(), Alone(Sound::NutsFall, kTickFrames));
}

TEST(Effects, ANewEffectCutsOffTheOnePlayingAndTheOldOneDoesNotComeBack)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    rig.audio->PlayEffect(Sound::WateringCanTaken);  // 1.3 s
    rig.Tick();
    rig.Tick();
    rig.audio->PlayEffect(Sound::ThroughGate);  // 0.11 s
    const auto after = rig.Tick(kOutputRate);
    const auto gate = Alone(Sound::ThroughGate, kOutputRate);
    EXPECT_EQ(after, gate);
    EXPECT_TRUE(Silent(rig.Tick())) << "the watering can resumed after the gate";
}

TEST(Effects, SoundSwitch)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    EXPECT_TRUE(rig.audio->SoundChecked()) << "checked at start";

    // Off: requests are not heard, and turning it on again does not replay them.
    rig.audio->ToggleSound();
    EXPECT_FALSE(rig.audio->SoundChecked());
    rig.audio->PlayEffect(Sound::AxeTaken);
    EXPECT_TRUE(Silent(rig.Tick()));
    rig.audio->ToggleSound();
    EXPECT_TRUE(Silent(rig.Tick()));

    // On: an effect playing is not cut off by switching off.
    rig.audio->PlayEffect(Sound::WateringCanTaken);
    const auto first = rig.Tick();
    rig.audio->ToggleSound();
    const auto second = rig.Tick();
    EXPECT_EQ(Cat(first, second), Alone(Sound::WateringCanTaken, 2 * kTickFrames));

    // Outside a game the switch does not move.
    rig.inGame = false;
    rig.audio->ToggleSound();
    EXPECT_FALSE(rig.audio->SoundChecked());
    EXPECT_EQ(rig.menuChanges, 3);
}

TEST(Effects, AMissingOrBrokenEffectPlaysNothingAndTheOthersPlay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only A (a plain tone) and B (not a WAVE) are there.
    std::vector<int> tone;
    for (int i = 0; i < 2000; ++i) tone.push_back(i % 20 < 10 ? 160 : 96);
    WriteFile(dir.filePath(QStringLiteral("SOUNDA.wav")), MakeWave(11025, 8, tone));
    WriteFile(dir.filePath(QStringLiteral("SOUNDB.wav")), {'n', 'o', 'p', 'e'});

    AudioRig rig;
    rig.audio->LoadSounds(dir.path());
    rig.audio->PlayEffect(Sound::AppleTaken);
    EXPECT_FALSE(Silent(rig.Tick()));
    // Asking for a missing one silences the voice: nothing is heard.
    rig.audio->PlayEffect(Sound::HeroDies);
    EXPECT_TRUE(Silent(rig.Tick()));
    rig.audio->PlayEffect(Sound::ButterflyMeetsFlower);
    EXPECT_TRUE(Silent(rig.Tick()));
    rig.audio->PlayEffect(Sound::AppleTaken);
    EXPECT_FALSE(Silent(rig.Tick()));
}

TEST(Effects, WithoutASoundDeviceNothingPlaysAndTheSwitchStillToggles)
{
    AudioRig rig(/*outputWorks=*/false);
    rig.audio->LoadSounds();
    EXPECT_FALSE(rig.audio->EffectsAvailable());
    rig.audio->PlayEffect(Sound::AppleTaken);
    rig.Tick();
    EXPECT_EQ(rig.audio->mixer().LastEffectTiming().asked, Mixer::Clock::time_point{}) << "an effect was started";
    rig.audio->ToggleSound();
    EXPECT_FALSE(rig.audio->SoundChecked());
    rig.audio->ToggleSound();
    EXPECT_TRUE(rig.audio->SoundChecked());
}

TEST(Effects, ReleasedAtShutdown)
{
    AudioRig rig;
    rig.audio->LoadSounds();
    rig.audio->PlayEffect(Sound::WateringCanTaken);
    rig.Tick();
    rig.audio->ReleaseSounds();
    EXPECT_FALSE(rig.output->Running());
    EXPECT_FALSE(rig.audio->EffectsAvailable());
    rig.audio->PlayEffect(Sound::AppleTaken);  // a late request does no harm
    EXPECT_TRUE(Silent(rig.Tick()));
}

}  // namespace
}  // namespace ozzle::testing
