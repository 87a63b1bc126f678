// Helpers for the sound tests: a GameAudio on a hand-pulled output, ticks of
// the event loop and the output, small MIDI and WAVE files made on the spot.
#pragma once

#include "audio/audio_output.h"
#include "audio/game_audio.h"
#include "game/game.h"
#include "game/tick_pace.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ozzle::testing {

inline constexpr int kTickFrames = kOutputRate * kDefaultTickInterval / 1000;

inline bool Silent(const std::vector<std::int16_t>& samples)
{
    for (std::int16_t s : samples)
        if (s != 0) return false;
    return true;
}

inline std::vector<std::int16_t> Cat(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A GameAudio whose output the test pulls, with the game mode and the error
// boxes under the test's control.
struct AudioRig {
    explicit AudioRig(bool outputWorks = true)
    {
        auto out = std::make_unique<PulledOutput>(outputWorks);
        output = out.get();
        audio = std::make_unique<GameAudio>(std::move(out));
        audio->SetInGame([this] { return inGame; });
        audio->SetErrorBox([this](const QString& text) { errors.push_back(text); });
        QObject::connect(audio.get(), &GameAudio::MenuStateChanged, [this] { ++menuChanges; });
    }

    // The rest of the tick's event-loop turn, then the tick's worth of sound.
    std::vector<std::int16_t> Tick(int frames = kTickFrames)
    {
        QCoreApplication::processEvents();
        return output->Pull(frames);
    }
    void Events() { QCoreApplication::processEvents(); }

    PulledOutput* output = nullptr;
    std::unique_ptr<GameAudio> audio;
    bool inGame = true;
    std::vector<QString> errors;
    int menuChanges = 0;
};

// The game's loudspeaker: plays a tick's effects as the window does, and
// keeps them (tests clear them each tick).
struct Speaker {
    explicit Speaker(GameAudio& output) : audio(output) {}
    void Hear(const TickReport& report)
    {
        for (Sound effect : report.effects) {
            requests.push_back(effect);
            audio.PlayEffect(effect);
        }
    }
    GameAudio& audio;
    std::vector<Sound> requests;
};

// --- Small files ---------------------------------------------------------

// A Standard MIDI File from note data in the music's own text format
// (docs/audio.md), e.g. "tempo 120\ntime 2/4\ntrack Piano\n  C5/4 r/4 |\n".
std::vector<unsigned char> MidiFromNotes(const std::string& notes);

// The bytes wrapped as a RIFF MIDI file ("RMID").
std::vector<unsigned char> WrapRmid(const std::vector<unsigned char>& smf);

// A WAVE file of mono PCM.
std::vector<unsigned char> MakeWave(int rate, int bits, const std::vector<int>& samples, int channels = 1);

void WriteFile(const QString& path, const std::vector<unsigned char>& bytes);

}  // namespace ozzle::testing
