/*
 * Turns MIDI file bytes into a schedule of channel messages stamped with sample frames, then plays
 * that schedule into a FluidSynth synthesiser. ScheduleMidi unwraps an RMID container when there
 * is one, reads the tracks, merges them by tick, and converts ticks to seconds under the current
 * tempo and then to frames at the given rate. MidiSequencer keeps the synthesiser, the schedule
 * and a cursor (next_ and position_) behind one mutex. Commands on one thread change the cursor
 * and the playing state. Render, on the output thread, sends each message when its frame is
 * reached and synthesises the samples in between. Render produces nothing until LoadSoundFont has
 * succeeded.
 */
#include "audio/midi_sequencer.h"

#include "audio/midi_reader.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ozzle {
namespace {

// The synthesiser keeps running this long after a stop, so reverb and
// released notes fade out; after that, once no voice sounds, it stays idle
// until the next play.
constexpr double kTailSeconds = 4.0;

// One event in the merged timeline. The pointer is valid only while the MidiFile it points into
// exists, which is for the length of ScheduleMidi.
struct Timed {
    long tick;
    std::size_t track;
    std::size_t index;
    const audio::MidiEvent* event;
};

// A RIFF MIDI file ("RMID") carries the Standard MIDI File in its "data" chunk.
bool Unwrap(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& smf, std::string& error)
{
    // Twelve bytes of RIFF header: the tag, a 32-bit length, then the form type. Anything shorter
    // or different is passed on unchanged as a plain Standard MIDI File.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "RMID", 4) == 0) {
        std::size_t at = 12;
        while (at + 8 <= bytes.size()) {
            // Little-endian chunk length, so the bytes 10 00 00 00 give 16.
            const std::size_t length = bytes[at + 4] | (bytes[at + 5] << 8) | (bytes[at + 6] << 16) |
                                       (static_cast<std::size_t>(bytes[at + 7]) << 24);
            // A chunk that claims more bytes than remain ends the search, which then reports a
            // missing data chunk.
            if (length > bytes.size() - at - 8) break;
            if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
                smf.assign(bytes.begin() + static_cast<long>(at + 8), bytes.begin() + static_cast<long>(at + 8 + length));
                return true;
            }
            // Chunks are padded to an even size, so a 5-byte chunk moves the cursor 8 + 5 + 1 = 14
            // bytes.
            at += 8 + length + (length & 1);
        }
        error = "RIFF MIDI file without a data chunk";
        return false;
    }
    smf = bytes;
    return true;
}

}  // namespace

// The schedule is reset first, so after any failure the caller holds an empty one.
bool ScheduleMidi(const std::vector<unsigned char>& bytes, int rate, MidiSchedule& schedule, std::string& error)
{
    schedule = MidiSchedule{};
    std::vector<unsigned char> smf;
    if (!Unwrap(bytes, smf, error)) return false;
    audio::MidiFile file;
    if (!audio::ReadMidi(smf, file, error)) return false;
    if (file.tracks.empty()) {
        error = "the file has no tracks";
        return false;
    }

    // All tracks in one line of time; at equal ticks, earlier tracks and
    // earlier events first, so the conductor's tempo comes before the notes.
    std::vector<Timed> all;
    for (std::size_t t = 0; t < file.tracks.size(); ++t)
        for (std::size_t i = 0; i < file.tracks[t].events.size(); ++i)
            all.push_back({file.tracks[t].events[i].tick, t, i, &file.tracks[t].events[i]});
    // The comparison looks at ticks only, which lets stable_sort keep the push order (track, then
    // index) for ties.
    std::stable_sort(all.begin(), all.end(), [](const Timed& a, const Timed& b) { return a.tick < b.tick; });

    double seconds = 0;
    long tick = 0;
    // The division is ticks per quarter note. At the default half second per beat with division
    // 480, one tick lasts about 1.04 ms.
    double secondsPerTick = 0.5 / file.division;  // 120 beats a minute until told otherwise
    long endTick = 0;
    double endSeconds = 0;
    for (const Timed& timed : all) {
        const audio::MidiEvent& event = *timed.event;
        // Each gap is priced at the tempo in force before this event, so a tempo change affects
        // only the events after it.
        seconds += static_cast<double>(event.tick - tick) * secondsPerTick;
        tick = event.tick;
        if (event.status == 0xFF) {
            if (event.metaType == 0x51 && event.metaData.size() == 3) {
                const auto* d = reinterpret_cast<const unsigned char*>(event.metaData.data());
                // Set Tempo holds microseconds per quarter note in three big-endian bytes. For
                // example, 07 A1 20 is 500000, which is 120 beats a minute.
                const long micros = (d[0] << 16) | (d[1] << 8) | d[2];
                secondsPerTick = micros / 1e6 / file.division;
            }
            // The piece ends at the latest End of Track of any track, even when notes were
            // scheduled after it.
            if (event.metaType == 0x2F && event.tick >= endTick) {
                endTick = event.tick;
                endSeconds = seconds;
            }
            continue;
        }
        if (event.status < 0x80 || event.status >= 0xF0) continue;  // system exclusive: not needed
        // Only channel messages 0x80 to 0xEF get this far. Their frame is the rounded sample
        // index, so 1.5 s at 44100 Hz gives frame 66150.
        schedule.messages.push_back({std::lround(seconds * rate), static_cast<unsigned char>(event.status),
                                     static_cast<unsigned char>(event.data1), static_cast<unsigned char>(event.data2)});
    }
    // With no End of Track, or one that rounds to frame 0, endFrame stays 0 and the file is
    // refused.
    schedule.endFrame = std::lround(endSeconds * rate);
    if (schedule.endFrame <= 0) {
        error = "the piece has no length";
        return false;
    }
    return true;
}

// Owns the FluidSynth objects. The synth is deleted before the settings it was made from.
struct MidiSequencer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth()
    {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

MidiSequencer::MidiSequencer(int rate) : rate_(rate) {}

MidiSequencer::~MidiSequencer() = default;

bool MidiSequencer::LoadSoundFont(const std::string& path, double gain, std::string& error)
{
    // FluidSynth's own log would print to the terminal; its failures reach the player as results.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    // The synthesiser is built outside the lock, so a slow SoundFont load never holds up Render.
    // Each failure return frees the half-made Synth through its destructor.
    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (!synth->settings) {
        error = "FluidSynth cannot make its settings";
        return false;
    }
    // The synth renders at the sequencer's rate, so schedule frames and synthesised samples count
    // on the same clock.
    fluid_settings_setnum(synth->settings, "synth.sample-rate", rate_);
    fluid_settings_setnum(synth->settings, "synth.gain", gain);
    synth->synth = new_fluid_synth(synth->settings);
    if (!synth->synth) {
        error = "FluidSynth cannot make a synthesiser";
        return false;
    }
    // The final 1 asks FluidSynth to reassign the presets on all channels to the newly loaded
    // font.
    if (fluid_synth_sfload(synth->synth, path.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + path;
        return false;
    }
    std::lock_guard guard(lock_);
    // The swap happens under the lock, so Render sees either the old synthesiser or the complete
    // new one. Any previous one is destroyed here, while the lock is held.
    synth_ = std::move(synth);
    return true;
}

bool MidiSequencer::HasSoundFont() const
{
    std::lock_guard guard(lock_);
    return synth_ != nullptr;
}

void MidiSequencer::SetSchedule(MidiSchedule schedule)
{
    std::lock_guard guard(lock_);
    // The notes of the previous piece are released before its schedule is replaced. The cursor
    // returns to the start without playing.
    ReleaseNotes();
    schedule_ = std::move(schedule);
    next_ = 0;
    position_ = 0;
    playing_ = false;
}

void MidiSequencer::SetEndHandler(EndHandler handler)
{
    std::lock_guard guard(lock_);
    onEnd_ = std::move(handler);
}

unsigned MidiSequencer::Play()
{
    std::lock_guard guard(lock_);
    // A play that reached the end restarts from frame 0. Otherwise it resumes at position_, with
    // next_ still at the first unsent message.
    if (position_ >= schedule_.endFrame) {
        position_ = 0;
        next_ = 0;
    }
    // An empty schedule (endFrame 0) never starts, but it still gets a new play number.
    playing_ = schedule_.endFrame > 0;
    // Restarts the tail count, so the idle check in Render measures from the next stop.
    quietFrames_ = 0;
    return ++play_;
}

void MidiSequencer::Stop()
{
    std::lock_guard guard(lock_);
    // Notes are released only if a play was running. position_ and next_ are kept, so Play resumes
    // here.
    if (playing_) ReleaseNotes();
    playing_ = false;
}

void MidiSequencer::Rewind()
{
    std::lock_guard guard(lock_);
    if (playing_) ReleaseNotes();
    playing_ = false;
    position_ = 0;
    next_ = 0;
}

void MidiSequencer::Clear()
{
    // An empty schedule has endFrame 0, so Play cannot start again until a new schedule is set.
    SetSchedule(MidiSchedule{});
}

bool MidiSequencer::Playing() const
{
    std::lock_guard guard(lock_);
    return playing_;
}

long MidiSequencer::Position() const
{
    std::lock_guard guard(lock_);
    return position_;
}

long MidiSequencer::EndFrame() const
{
    std::lock_guard guard(lock_);
    return schedule_.endFrame;
}

void MidiSequencer::ReleaseNotes()
{
    // Every caller holds lock_.
    if (!synth_) return;
    // Controller 64 is the sustain pedal. Lifting it on all 16 channels first keeps pedal-held
    // notes from outliving the all-notes-off.
    for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth_->synth, channel, 64, 0);  // sustain off
    fluid_synth_all_notes_off(synth_->synth, -1);
}

void MidiSequencer::Send(const MidiMessage& message)
{
    // Reached only from Render, with lock_ held and after its check that synth_ exists.
    fluid_synth_t* synth = synth_->synth;
    const int channel = message.status & 0x0F;
    switch (message.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, message.data1); break;
    case 0x90:
        // A note-on with velocity 0 is a note-off by MIDI convention.
        if (message.data2 == 0) fluid_synth_noteoff(synth, channel, message.data1);
        else fluid_synth_noteon(synth, channel, message.data1, message.data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, message.data1, message.data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, message.data1, message.data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, message.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, message.data1); break;
    // Pitch bend is a 14-bit value with the low 7 bits in data1. For example, data1 0 and data2 64
    // give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth, channel, message.data1 | (message.data2 << 7)); break;
    default: break;
    }
}

void MidiSequencer::Render(float* left, float* right, int frames)
{
    bool ended = false;
    unsigned endedPlay = 0;
    EndHandler onEnd;
    {
        std::lock_guard guard(lock_);
        if (!synth_) return;
        // Idle case: the sequencer is stopped, the tail time has passed and no voice sounds, so
        // nothing is added and left and right keep what the caller put there. At 44100 Hz the tail
        // is 176400 frames.
        if (!playing_ && quietFrames_ > kTailSeconds * rate_ && fluid_synth_get_active_voice_count(synth_->synth) == 0) return;
        // The synth writes into these zeroed scratch buffers, and the result is added to the
        // caller's buffers at the end.
        scratchLeft_.assign(static_cast<std::size_t>(frames), 0.0f);
        scratchRight_.assign(static_cast<std::size_t>(frames), 0.0f);
        int done = 0;
        while (done < frames) {
            int chunk = frames - done;
            if (playing_) {
                // Every message due at or before position_ is sent before synthesising, so its
                // effect starts on its exact frame.
                while (next_ < schedule_.messages.size() && schedule_.messages[next_].frame <= position_)
                    Send(schedule_.messages[next_++]);
                long until = schedule_.endFrame;
                if (next_ < schedule_.messages.size()) until = std::min(until, schedule_.messages[next_].frame);
                // The chunk stops at the next message or at the end, whichever comes first. For
                // example, at position 100 with the next message at 130, the end at 1000 and 256
                // frames asked, the chunk is 30.
                chunk = static_cast<int>(std::min<long>(chunk, until - position_));
            }
            // The offset done places this chunk after the earlier ones in the same scratch
            // buffers.
            fluid_synth_write_float(synth_->synth, chunk, scratchLeft_.data(), done, 1, scratchRight_.data(), done, 1);
            done += chunk;
            if (!playing_) {
                // While stopped, the synth still runs so that releases and reverb fade out.
                // quietFrames_ feeds the idle check above.
                quietFrames_ += chunk;
                continue;
            }
            position_ += chunk;
            // The musical end: the notes still sounding ring on, the play is over.
            if (position_ >= schedule_.endFrame) {
                // What the piece says at its very end (the last note-offs) still counts.
                while (next_ < schedule_.messages.size()) Send(schedule_.messages[next_++]);
                playing_ = false;
                quietFrames_ = 0;
                ended = true;
                endedPlay = play_;
                onEnd = onEnd_;
            }
        }
        for (int i = 0; i < frames; ++i) {
            left[i] += scratchLeft_[static_cast<std::size_t>(i)];
            right[i] += scratchRight_[static_cast<std::size_t>(i)];
        }
    }
    // The handler is called after the lock is released, so it may use the sequencer's commands,
    // which take lock_ themselves. endedPlay names the play that ended, even if Play has been
    // called since.
    if (ended && onEnd) onEnd(endedPlay);
}

}  // namespace ozzle
