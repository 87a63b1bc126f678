// The game's music as note data: a text score turned into a Standard MIDI File.
//
//   title Some tune
//   tempo 72              quarter notes per minute
//   time 2/4
//   phrase NAME ... end   notes used by name in tracks or later phrases
//   track NAME            then: program (General MIDI, 1..128), channel (1..16),
//                         volume, pan, reverb, gate, and lines of notes
//
// Notes: E5/8 (eighth), C#4/4. (dotted quarter), Bb3/8+16 (tied lengths),
// E4:G4:B4/2 (chord), r/4 (rest), | (bar check), !mf (loudness), @NAME (phrase),
// @NAME*3 (three times), @NAME^-12 (an octave lower). A missing length repeats
// the previous one. docs/audio.md has the details.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ozzle::audio {

constexpr int kTicksPerQuarter = 480;

struct Note {
    long start = 0;     // ticks
    long duration = 0;  // ticks sounded
    int key = 60;       // MIDI key, middle C = 60
    int velocity = 85;
};

struct Track {
    int line = 0;
    std::string name;
    int program = 1;  // General MIDI, 1..128
    int channel = 1;  // 1..16
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<Note> notes;
    long end = 0;  // ticks
};

struct Score {
    std::string title;
    double tempo = 120;  // quarter notes per minute
    int beats = 4, beatUnit = 4;
    std::vector<Track> tracks;
    long end = 0;  // ticks, a whole number of bars

    long TicksPerBar() const { return beats * kTicksPerQuarter * 4 / beatUnit; }
    double Seconds() const { return static_cast<double>(end) / kTicksPerQuarter * 60.0 / tempo; }
};

// Throws SourceError naming `file` and the line at fault.
Score ParseScore(std::string_view text, const std::string& file);

// A format-1 Standard MIDI File: a conductor track (title, time, tempo) and one
// track per instrument, each ending exactly at the end of the last bar so the
// piece can loop without a gap.
std::vector<unsigned char> WriteMidi(const Score& score);

}  // namespace ozzle::audio
