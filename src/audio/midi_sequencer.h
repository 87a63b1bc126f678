// Our MIDI player's engine: a Standard MIDI File turned into a list of
// channel messages at exact sample positions, played into a FluidSynth
// synthesiser while the output stream asks for samples. The end of the piece
// is its musical end (the last end-of-track), not the end of the last note's
// fade, so a player that restarts at the end loops in time.
//
// Commands come from the window's thread, Render from the output's thread;
// one lock keeps them apart.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ozzle {

struct MidiMessage {
    long frame = 0;  // when, in samples from the start of the piece
    unsigned char status = 0, data1 = 0, data2 = 0;
};

// The piece as the sequencer plays it.
struct MidiSchedule {
    std::vector<MidiMessage> messages;  // in time order
    long endFrame = 0;                  // the musical end
};

// Reads a Standard MIDI File (also inside a RIFF "RMID" wrapper) into a
// schedule at `rate` samples a second. False, with the reason, when the bytes
// are not a MIDI file we can play.
bool ScheduleMidi(const std::vector<unsigned char>& bytes, int rate, MidiSchedule& schedule, std::string& error);

class MidiSequencer {
public:
    // Called on the output's thread, outside the lock, when a play reaches
    // the end of the piece; `play` is the number Play returned for it.
    using EndHandler = std::function<void(unsigned play)>;

    explicit MidiSequencer(int rate);
    ~MidiSequencer();
    MidiSequencer(const MidiSequencer&) = delete;
    MidiSequencer& operator=(const MidiSequencer&) = delete;

    // The synthesiser with its SoundFont (General MIDI). `gain` is FluidSynth's synth.gain.
    bool LoadSoundFont(const std::string& path, double gain, std::string& error);
    bool HasSoundFont() const;
    void SetSchedule(MidiSchedule schedule);
    void SetEndHandler(EndHandler handler);

    // Starts from the current position (from the start when at the end).
    // Returns the play's number, new for every Play.
    unsigned Play();
    // Stops; the notes sounding are released.
    void Stop();
    // Stops and goes back to the start.
    void Rewind();
    // Stops and forgets the piece.
    void Clear();

    bool Playing() const;
    long Position() const;
    long EndFrame() const;

    // Adds `frames` of stereo music to `left` and `right` (the output's thread).
    void Render(float* left, float* right, int frames);

private:
    void Send(const MidiMessage& message);
    void ReleaseNotes();

    const int rate_;
    mutable std::mutex lock_;
    struct Synth;
    std::unique_ptr<Synth> synth_;
    MidiSchedule schedule_;
    std::size_t next_ = 0;
    long position_ = 0;
    bool playing_ = false;
    unsigned play_ = 0;
    long quietFrames_ = 0;  // since the last play stopped: after a while the synth is not run
    std::vector<float> scratchLeft_, scratchRight_;
    EndHandler onEnd_;
};

}  // namespace ozzle
