// The sixteen sound effects the game asks for, by what happens. The numbers
// are the effects' own: the front end plays SOUNDA.wav for 1 … SOUNDP.wav for
// 16 (see docs/audio.md), and replay traces print them.
#pragma once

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

}  // namespace ozzle
