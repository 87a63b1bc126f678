// The sixteen sound effects the game asks for, by what happens. The numbers
// are the effects' own: the front end plays SOUNDA.wav for 1 … SOUNDP.wav for
// 16 (see docs/audio.md), and replay traces print them.
#pragma once

#include <iosfwd>
#include <string_view>

namespace ozzle {

enum class Sound {
    AppleTaken = 1,
    HeroDies = 2,             // any cause, also the Suicide command
    ButterflyMeetsFlower = 3,  // both vanish
    ThroughGate = 4,          // the key is given up
    KeyTaken = 5,
    AxeTaken = 6,             // every apple tree becomes an apple
    NutsFall = 7,             // once a tick, when any nut falls or rolls
    EggsCrack = 8,            // once a tick, when any egg lands
    BushSpreads = 9,          // each time
    WateringCanTaken = 10,    // bushes stop spreading
    BombExplodes = 11,
    SwordTaken = 12,          // every snapper disappears
    StatueTaken = 13,         // a life more
    HourglassTaken = 14,      // time given back
    IntoExit = 15,
    MonsterSquashed = 16,     // by a pushed nut, or once a tick by nuts from above
};

inline constexpr int kSoundCount = 16;

constexpr int SoundNumber(Sound effect) { return static_cast<int>(effect); }
constexpr bool IsSound(Sound effect) { return SoundNumber(effect) >= 1 && SoundNumber(effect) <= kSoundCount; }

// The effect's name as written above ("AppleTaken"); empty for anything else.
constexpr std::string_view SoundName(Sound effect)
{
    constexpr std::string_view kNames[kSoundCount] = {
        "AppleTaken",            "HeroDies",              "ButterflyMeetsFlower",  "ThroughGate",
        "KeyTaken",              "AxeTaken",              "NutsFall",              "EggsCrack",
        "BushSpreads",           "WateringCanTaken",      "BombExplodes",          "SwordTaken",
        "StatueTaken",           "HourglassTaken",        "IntoExit",              "MonsterSquashed",
    };
    return IsSound(effect) ? kNames[SoundNumber(effect) - 1] : std::string_view();
}

static_assert(SoundName(Sound::AppleTaken) == "AppleTaken" && SoundName(Sound::IntoExit) == "IntoExit" &&
              SoundName(Sound::MonsterSquashed) == "MonsterSquashed");

// Prints the name (or "Sound(n)" for a number outside 1..16): test failures
// and messages show effects by name.
std::ostream& operator<<(std::ostream& out, Sound effect);

}  // namespace ozzle
