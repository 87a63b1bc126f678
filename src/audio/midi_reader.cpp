/*
 * Parses a Standard MIDI File into per-track events at absolute ticks and summarises it. ReadMidi
 * checks the MThd header, steps over chunks and passes each MTrk to ReadTrack, which reads delta
 * times, running status, meta and system-exclusive events through a Cursor bounded to that chunk.
 * Summarise counts notes, checks note-on and note-off pairs per track, collects program changes
 * and converts the latest end-of-track tick to seconds through the tempo map. Every failure names
 * the byte offset where reading stopped.
 */
#include "audio/midi_reader.h"

#include <algorithm>
#include <map>

namespace ozzle::audio {

namespace {

// Every read stops at end_, so a track can never read into the chunk after it.
class Cursor {
public:
    Cursor(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end)
    {
    }
    bool AtEnd() const { return at_ >= end_; }
    std::size_t Offset() const { return at_; }
    bool Byte(int& value)
    {
        if (at_ >= end_) return false;
        value = bytes_[at_++];
        return true;
    }
    // Seven bits a byte, most significant first, with the high bit set on all but the last: 0x81
    // 0x00 gives 128. A fifth byte is refused.
    bool VariableLength(unsigned long& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            int byte = 0;
            if (!Byte(byte)) return false;
            value = (value << 7) | static_cast<unsigned long>(byte & 0x7F);
            if (!(byte & 0x80)) return true;
        }
        return false;  // more than four bytes
    }
    bool Text(unsigned long length, std::string& text)
    {
        // Compared as a difference, so a huge length cannot wrap the sum past end_.
        if (length > end_ - at_) return false;
        text.assign(bytes_.begin() + static_cast<long>(at_), bytes_.begin() + static_cast<long>(at_ + length));
        at_ += length;
        return true;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// Big-endian value of count bytes; the caller keeps at + count inside the buffer.
unsigned long Big(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    unsigned long value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool Fail(std::string& error, std::size_t offset, const std::string& message)
{
    error = "at byte " + std::to_string(offset) + ": " + message;
    return false;
}

bool ReadTrack(const std::vector<unsigned char>& bytes, std::size_t start, std::size_t end, MidiTrack& track,
               std::string& error)
{
    Cursor in(bytes, start, end);
    long tick = 0;
    // The last channel status, cleared by meta and system-exclusive events, so a data byte after
    // them is an error.
    int running = 0;
    while (true) {
        if (in.AtEnd()) return Fail(error, in.Offset(), "track has no end-of-track event");
        unsigned long delta = 0;
        if (!in.VariableLength(delta)) return Fail(error, in.Offset(), "bad delta time");
        tick += static_cast<long>(delta);
        MidiEvent event;
        event.tick = tick;
        int status = 0;
        const std::size_t at = in.Offset();
        if (!in.Byte(status)) return Fail(error, at, "event missing after delta time");
        if (status == 0xFF) {
            unsigned long length = 0;
            if (!in.Byte(event.metaType) || !in.VariableLength(length) || !in.Text(length, event.metaData)) {
                return Fail(error, at, "truncated meta event");
            }
            event.status = status;
            running = 0;
            track.events.push_back(event);
            // End-of-track must close the chunk exactly; any byte after it fails the file.
            if (event.metaType == 0x2F) {
                if (!in.AtEnd()) return Fail(error, in.Offset(), "bytes after end-of-track");
                return true;
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            unsigned long length = 0;
            if (!in.VariableLength(length) || !in.Text(length, event.metaData)) {
                return Fail(error, at, "truncated system exclusive event");
            }
            event.status = status;
            running = 0;
            track.events.push_back(event);
            continue;
        }
        if (status >= 0xF0) return Fail(error, at, "system message not allowed in a file");
        // A data byte in status position reuses the running status and is itself the first data
        // byte: after 0x90 40 64, the bytes 43 64 are a note-on of key 43.
        if (status < 0x80) {
            if (!running) return Fail(error, at, "data byte without a running status");
            event.data1 = status;
            status = running;
        } else if (!in.Byte(event.data1)) {
            return Fail(error, at, "truncated channel message");
        }
        running = status;
        event.status = status;
        const int kind = status & 0xF0;
        // Program change and channel pressure carry one data byte; every other channel message
        // carries two.
        if (kind != 0xC0 && kind != 0xD0 && !in.Byte(event.data2)) {
            return Fail(error, at, "truncated channel message");
        }
        if (event.data1 > 0x7F || event.data2 > 0x7F) return Fail(error, at, "data byte above 127");
        track.events.push_back(event);
    }
}

}  // namespace

bool ReadMidi(const std::vector<unsigned char>& bytes, MidiFile& file, std::string& error)
{
    file = MidiFile{};
    // The header needs at least 14 bytes, the MThd tag and a declared length of at least 6.
    if (bytes.size() < 14 || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd") || Big(bytes, 4, 4) < 6) {
        return Fail(error, 0, "no MThd header");
    }
    file.format = static_cast<int>(Big(bytes, 8, 2));
    const auto count = Big(bytes, 10, 2);
    file.division = static_cast<int>(Big(bytes, 12, 2));
    if (file.division & 0x8000) return Fail(error, 12, "time-code divisions are not supported");
    if (file.division == 0) return Fail(error, 12, "division is zero");
    // Tracks begin after the header chunk, whose declared length may be more than 6.
    std::size_t at = 8 + Big(bytes, 4, 4);
    for (unsigned long i = 0; i < count; ++i) {
        if (at + 8 > bytes.size()) return Fail(error, at, "file ends before track " + std::to_string(i + 1));
        const unsigned long length = Big(bytes, at + 4, 4);
        if (at + 8 + length > bytes.size()) return Fail(error, at, "track runs past the end of the file");
        if (!std::equal(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 4), "MTrk")) {
            // A chunk that is not MTrk is stepped over and the counter held back, so count still
            // means MTrk chunks; at i = 0 the unsigned decrement wraps and the loop's increment
            // brings it back to 0.
            at += 8 + length;  // unknown chunks are skipped
            --i;
            continue;
        }
        MidiTrack track;
        if (!ReadTrack(bytes, at + 8, at + 8 + length, track, error)) return false;
        file.tracks.push_back(std::move(track));
        at += 8 + length;
    }
    return true;
}

MidiSummary Summarise(const MidiFile& file)
{
    MidiSummary summary;
    // The 500000 microseconds a quarter holds until a tempo event, and one at tick 0 replaces it;
    // events from every track share this map.
    std::map<long, unsigned long> tempo = {{0, 500000}};  // tick -> microseconds per quarter
    for (std::size_t t = 0; t < file.tracks.size(); ++t) {
        // Counts per channel and key, so two overlapping note-ons of one key need two note-offs.
        std::map<int, int> sounding;  // channel * 128 + key -> notes on
        for (const MidiEvent& event : file.tracks[t].events) {
            if (event.status == 0xFF && event.metaType == 0x51 && event.metaData.size() == 3) {
                const auto& d = event.metaData;
                tempo[event.tick] = (static_cast<unsigned char>(d[0]) << 16) | (static_cast<unsigned char>(d[1]) << 8) |
                                    static_cast<unsigned char>(d[2]);
            }
            if (event.status == 0xFF && event.metaType == 0x2F) summary.endTick = std::max(summary.endTick, event.tick);
            const int kind = event.status & 0xF0;
            const int key = (event.status & 0x0F) * 128 + event.data1;
            if (kind == 0xC0) summary.programs.push_back(event.data1);
            // A note-on with velocity 0 counts as a note-off; only the first imbalance found is
            // kept.
            if (kind == 0x90 && event.data2 > 0) {
                ++sounding[key];
                ++summary.notes;
            } else if (kind == 0x80 || kind == 0x90) {
                if (sounding[key] == 0 && summary.unbalanced.empty()) {
                    summary.unbalanced = "track " + std::to_string(t + 1) + ": note-off of key " +
                                         std::to_string(event.data1) + " at tick " + std::to_string(event.tick) +
                                         " that is not on";
                } else if (sounding[key] > 0) {
                    --sounding[key];
                }
            }
        }
        for (const auto& [key, on] : sounding) {
            if (on > 0 && summary.unbalanced.empty()) {
                summary.unbalanced = "track " + std::to_string(t + 1) + ": key " + std::to_string(key % 128) +
                                     " is never released";
            }
        }
    }
    // Walk the tempo map up to the end.
    double seconds = 0;
    long tick = 0;
    unsigned long current = 500000;
    for (const auto& [at, micros] : tempo) {
        if (at >= summary.endTick) break;
        seconds += static_cast<double>(at - tick) / file.division * current / 1e6;
        tick = at;
        current = micros;
    }
    seconds += static_cast<double>(summary.endTick - tick) / file.division * current / 1e6;
    summary.seconds = seconds;
    return summary;
}

}  // namespace ozzle::audio
