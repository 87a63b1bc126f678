// Reading Standard MIDI Files back: the checks of the music use it, and
// `ozzle-audio check-midi` prints what it finds.
#pragma once

#include <string>
#include <vector>

namespace ozzle::audio {

struct MidiEvent {
    long tick = 0;   // absolute
    int status = 0;  // 0x80..0xEF channel message, 0xFF meta, 0xF0/0xF7 system exclusive
    int data1 = 0, data2 = 0;
    int metaType = -1;
    std::string metaData;
};

struct MidiTrack {
    std::vector<MidiEvent> events;  // the last one is the end-of-track meta event
};

struct MidiFile {
    int format = 0;
    int division = 0;  // ticks per quarter note
    std::vector<MidiTrack> tracks;
};

// On a malformed file returns false and says why (with the byte offset) in `error`.
bool ReadMidi(const std::vector<unsigned char>& bytes, MidiFile& file, std::string& error);

struct MidiSummary {
    long endTick = 0;       // latest end-of-track
    double seconds = 0;     // of endTick, through the tempo map
    int notes = 0;          // note-ons with a velocity
    std::string unbalanced; // empty when every note-on has its note-off in its track
    std::vector<int> programs;  // program changes seen, 0-based
};

MidiSummary Summarise(const MidiFile& file);

}  // namespace ozzle::audio
