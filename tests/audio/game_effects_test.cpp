// What a game sounds like, tick by tick: a small garden is played, each
// tick's effects go into the audio as the window plays them, and each tick's sound is compared with the
// effect that should have started in it.
#include "sound_fixture.h"

#include "garden_fixture.h"

#include <gtest/gtest.h>

namespace ozzle::testing {
namespace {

struct Heard {
    std::vector<Sound> requests;
    std::vector<std::int16_t> sound;
};

class GameSounds : public ::testing::Test {
protected:
    // The nut rests on the hero; the apple, key and gate lie to his right.
    GameSounds()
        : garden({"#o#####",
                  "#@AKG.#",
                  "#######"}),
          speaker(*rig.audio)
    {
        rig.audio->LoadSounds();
        rig.audio->SetInGame([this] { return garden.game.Playing(); });
    }

    Heard Tick(const HeldKeys& keys = kNoKeys)
    {
        speaker.requests.clear();
        garden.Tick(keys);
        speaker.Hear(garden.game.report());
        return {speaker.requests, rig.Tick()};
    }
    // Ticks until the hero has finished his step.
    void Settle()
    {
        for (int i = 0; i < 8 && (garden.vars().ScrollX != 0 || garden.vars().ScrollY != 0); ++i) Tick();
    }

    static std::vector<std::int16_t> Start(Sound effect)
    {
        AudioRig alone;
        alone.audio->LoadSounds();
        alone.audio->PlayEffect(effect);
        return alone.Tick();
    }

    AudioRig rig;
    Garden garden;
    Speaker speaker;
};

TEST_F(GameSounds, TheAppleAndTheNutFallingInOneTickSoundAsTheNut)
{
    const Heard step = Tick(kRight);
    EXPECT_EQ(step.requests, (std::vector<Sound>{Sound::AppleTaken, Sound::NutsFall}));
    EXPECT_EQ(step.sound, Start(Sound::NutsFall));
}

TEST_F(GameSounds, KeyGateAndDeathEachStartTheirOwnEffect)
{
    Tick(kRight);
    Settle();
    const Heard key = Tick(kRight);
    EXPECT_EQ(key.requests, (std::vector<Sound>{Sound::KeyTaken}));
    EXPECT_EQ(key.sound, Start(Sound::KeyTaken));
    Settle();
    const Heard gate = Tick(kRight);
    EXPECT_EQ(gate.requests, (std::vector<Sound>{Sound::ThroughGate}));
    EXPECT_EQ(gate.sound, Start(Sound::ThroughGate));
    Settle();

    garden.Suicide();
    const Heard death = Tick();
    EXPECT_EQ(death.requests, (std::vector<Sound>{Sound::HeroDies}));
    EXPECT_EQ(death.sound, Start(Sound::HeroDies));
}

TEST_F(GameSounds, WithSoundSwitchedOffTheGameIsSilent)
{
    rig.audio->ToggleSound();
    const Heard step = Tick(kRight);
    EXPECT_EQ(step.requests, (std::vector<Sound>{Sound::AppleTaken, Sound::NutsFall})) << "the game still asks";
    EXPECT_TRUE(Silent(step.sound));
}

TEST_F(GameSounds, TicksWithoutRequestsLetTheEffectRingOn)
{
    Tick(kRight);
    const Heard quiet = Tick();
    ASSERT_TRUE(quiet.requests.empty());
    AudioRig alone;
    alone.audio->LoadSounds();
    alone.audio->PlayEffect(Sound::NutsFall);
    alone.Tick();
    EXPECT_EQ(quiet.sound, alone.Tick()) << "the nuts' sound goes on into its second tick";
}

}  // namespace
}  // namespace ozzle::testing
