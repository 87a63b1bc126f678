/*
 * Parses a text score into tracks of timed notes and writes it as a format-1 Standard MIDI File.
 * ScoreParser reads lines in order: header words ('title', 'tempo', 'time'), named phrases between
 * 'phrase' and 'end', then tracks. A track's settings and note tokens advance the shared
 * TrackState, and '@' tokens replay a phrase's stored lines through the same path, transposed and
 * repeated. Finish requires the tracks to end together on a bar line. WriteMidi then emits a
 * conductor track with the title, time signature and tempo, followed by one track per score track,
 * each encoded by TrackWriter.
 */
#include "music.h"

#include "source_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace ozzle::audio {

namespace {

struct Phrase {
    int line = 0;
    // Lines are kept unparsed and re-read at each use, so a phrase takes the length, loudness and
    // gate in force where it is used.
    std::vector<SourceLine> lines;
};

// Where a note token sits, for complaints: its own line and the phrase uses
// that led there.
struct Origin {
    int line = 0;
    std::string via;  // " (in phrase 'x' used at line 12)"...
};

// The running position and defaults of the current track; a note token without a length or
// loudness reuses the last ones.
struct TrackState {
    long time = 0;
    long length = kTicksPerQuarter;
    int velocity = 85;
    // Each note sounds for this share of its length: at 90, a length of 100 ticks sounds for 90.
    int gate = 90;  // percent
};

class ScoreParser {
public:
    explicit ScoreParser(const std::string& file) : file_(file) {}

    Score Parse(std::string_view text)
    {
        const std::vector<SourceLine> lines = SplitLines(text);
        Phrase* phrase = nullptr;
        for (const SourceLine& line : lines) {
            const std::string& word = line.words[0];
            // Inside a phrase, every line except a lone 'end' is stored without checks; its tokens
            // are checked only when the phrase is used.
            if (phrase) {
                if (word == "end" && line.words.size() == 1) {
                    phrase = nullptr;
                } else if (word == "phrase" || word == "track") {
                    Fail(line.number, "phrase is not closed with 'end' before '" + word + "'");
                } else {
                    phrase->lines.push_back(line);
                }
                continue;
            }
            if (word == "title") {
                // A later 'title' replaces an earlier one, and its words are rejoined with single
                // spaces.
                score_.title.clear();
                for (std::size_t i = 1; i < line.words.size(); ++i) {
                    score_.title += (i > 1 ? " " : "") + line.words[i];
                }
            } else if (word == "tempo") {
                Count(line, 1);
                score_.tempo = Number(line, 1, 20, 400);
                tempoSet_ = true;
            } else if (word == "time") {
                Count(line, 1);
                SetTime(line);
            } else if (word == "phrase") {
                Count(line, 1);
                if (phrases_.count(line.words[1])) Fail(line.number, "phrase '" + line.words[1] + "' is defined twice");
                if (!score_.tracks.empty()) Fail(line.number, "phrases come before the first track");
                // std::map keeps element addresses stable across insertions, so this pointer stays
                // valid while the phrase's lines are collected.
                phrase = &phrases_[line.words[1]];
                phrase->line = line.number;
            } else if (word == "track") {
                if (line.words.size() < 2) Fail(line.number, "a track needs a name");
                if (!tempoSet_) Fail(line.number, "give 'tempo' before the first track");
                if (score_.tracks.size() == 15) Fail(line.number, "at most 15 tracks (one per melodic channel)");
                Track track;
                track.line = line.number;
                // Each track gets a channel of its own unless it asks for one; 10 is for drums.
                track.channel = static_cast<int>(score_.tracks.size()) + 1;
                // Tracks get channels 1 to 9, then skip 10: the tenth track gets 11 and the
                // fifteenth gets 16.
                if (track.channel >= 10) ++track.channel;
                for (std::size_t i = 1; i < line.words.size(); ++i) {
                    track.name += (i > 1 ? " " : "") + line.words[i];
                }
                score_.tracks.push_back(track);
                // Time, length, loudness and gate start afresh for each track.
                state_ = TrackState{};
            } else if (word == "program" || word == "channel" || word == "volume" || word == "pan" ||
                       word == "reverb" || word == "gate") {
                TrackSetting(line);
            } else if (word == "end") {
                Fail(line.number, "'end' without a phrase");
            } else {
                if (score_.tracks.empty()) Fail(line.number, "notes before the first track");
                // Any other word starts a line of note tokens for the current track.
                Notes(line, Origin{line.number, ""}, 0, 0);
            }
        }
        if (phrase) Fail(phrase->line, "phrase is not closed with 'end'");
        Finish();
        return score_;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const { throw SourceError(file_, line, message); }
    [[noreturn]] void Fail(const Origin& origin, const std::string& message) const
    {
        throw SourceError(file_, origin.line, message + origin.via);
    }

    void Count(const SourceLine& line, std::size_t count) const
    {
        if (line.words.size() - 1 != count) {
            Fail(line.number, "'" + line.words[0] + "' takes " + std::to_string(count) + " value" +
                                  (count == 1 ? "" : "s"));
        }
    }

    double Number(const SourceLine& line, std::size_t index, double low, double high) const
    {
        const auto value = ParseNumber(line.words[index]);
        if (!value) Fail(line.number, "'" + line.words[index] + "' is not a number");
        if (*value < low || *value > high) {
            // The bounds are printed as whole numbers.
            Fail(line.number, "'" + line.words[0] + "' must be " + std::to_string(static_cast<long>(low)) + " to " +
                                  std::to_string(static_cast<long>(high)));
        }
        return *value;
    }

    int Whole(const SourceLine& line, std::size_t index, int low, int high) const
    {
        const auto value = ParseInteger(line.words[index]);
        if (!value) Fail(line.number, "'" + line.words[index] + "' is not a whole number");
        if (*value < low || *value > high) {
            Fail(line.number, "'" + line.words[0] + "' must be " + std::to_string(low) + " to " + std::to_string(high));
        }
        return static_cast<int>(*value);
    }

    void SetTime(const SourceLine& line)
    {
        // The bar length must be fixed before any note, because bar checks use it while tracks are
        // parsed.
        if (!score_.tracks.empty()) Fail(line.number, "'time' comes before the first track");
        const std::string& text = line.words[1];
        const auto slash = text.find('/');
        const auto beats = ParseInteger(text.substr(0, slash));
        // Without a slash, the unit is missing and the error below is raised.
        const auto unit = slash == std::string::npos ? std::nullopt : ParseInteger(text.substr(slash + 1));
        if (!beats || !unit || *beats < 1 || *beats > 16 ||
            (*unit != 1 && *unit != 2 && *unit != 4 && *unit != 8 && *unit != 16)) {
            Fail(line.number, "write the time as BEATS/UNIT, like 2/4 or 6/8");
        }
        score_.beats = static_cast<int>(*beats);
        score_.beatUnit = static_cast<int>(*unit);
    }

    void TrackSetting(const SourceLine& line)
    {
        if (score_.tracks.empty()) Fail(line.number, "'" + line.words[0] + "' belongs to a track");
        Count(line, 1);
        Track& track = score_.tracks.back();
        const std::string& word = line.words[0];
        if (word == "program") {
            track.program = Whole(line, 1, 1, 128);
        } else if (word == "channel") {
            track.channel = Whole(line, 1, 1, 16);
            if (track.channel == 10) Fail(line.number, "channel 10 is for drums in General MIDI; choose another");
            for (const Track& other : score_.tracks) {
                if (&other != &track && other.channel == track.channel) {
                    Fail(line.number, "channel " + line.words[1] + " is already used by track '" + other.name + "'");
                }
            }
        } else if (word == "volume") {
            track.volume = Whole(line, 1, 0, 127);
        } else if (word == "pan") {
            track.pan = Whole(line, 1, 0, 127);
        } else if (word == "reverb") {
            track.reverb = Whole(line, 1, 0, 127);
        } else {
            // The word left is 'gate', which sets the running state rather than the track, so it
            // applies to the notes written after it.
            state_.gate = Whole(line, 1, 1, 100);
        }
    }

    // "8", "4.", "8+16", "8t": ticks, or 0 when malformed.
    static long Length(std::string_view text)
    {
        long total = 0;
        while (!text.empty()) {
            const auto plus = text.find('+');
            std::string_view part = text.substr(0, plus);
            text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
            // A trailing '+', as in '4+', is malformed.
            if (plus != std::string_view::npos && text.empty()) return 0;
            int dots = 0;
            bool triplet = false;
            // Dots and 't' are stripped from the end in any order; more than two dots, or dots
            // together with a triplet, are refused below.
            while (!part.empty() && (part.back() == '.' || part.back() == 't')) {
                if (part.back() == '.') ++dots;
                else triplet = true;
                part.remove_suffix(1);
            }
            const auto unit = ParseInteger(part);
            if (!unit || (*unit != 1 && *unit != 2 && *unit != 4 && *unit != 8 && *unit != 16 && *unit != 32) ||
                dots > 2 || (dots && triplet)) {
                return 0;
            }
            long ticks = kTicksPerQuarter * 4 / *unit;
            // One dot adds half the length; two dots add a half and a quarter.
            if (dots == 1) ticks = ticks * 3 / 2;
            if (dots == 2) ticks = ticks * 7 / 4;
            if (triplet) ticks = ticks * 2 / 3;
            total += ticks;
        }
        return total;
    }

    void Notes(const SourceLine& line, const Origin& origin, int transpose, int depth)
    {
        // Every word of the line, the first included, is a token.
        for (const std::string& token : line.words) Token(token, origin, transpose, depth);
    }

    void Token(const std::string& token, const Origin& origin, int transpose, int depth)
    {
        Track& track = score_.tracks.back();
        if (token == "|") {
            // '|' adds no time; it fails unless the time sits exactly on a bar line.
            if (state_.time % score_.TicksPerBar() != 0) {
                const long bar = state_.time / score_.TicksPerBar() + 1;
                const long over = state_.time % score_.TicksPerBar();
                Fail(origin, "bar check failed in track '" + track.name + "': bar " + std::to_string(bar) + " has " +
                                 Beats(over) + " so far, not " + Beats(score_.TicksPerBar()));
            }
            return;
        }
        if (token[0] == '!') {
            static const std::map<std::string, int> kLoudness = {{"!pp", 40}, {"!p", 55},  {"!mp", 70},
                                                                {"!mf", 85}, {"!f", 100}, {"!ff", 115}};
            const auto found = kLoudness.find(token);
            if (found == kLoudness.end()) Fail(origin, "unknown loudness '" + token + "' (!pp !p !mp !mf !f !ff)");
            // The loudness holds for every later note until another '!' token.
            state_.velocity = found->second;
            return;
        }
        if (token[0] == '@') {
            Use(token, origin, transpose, depth);
            return;
        }
        const auto slash = token.find('/');
        const std::string pitches = token.substr(0, slash);
        // A token is PITCHES or PITCHES/LENGTH. Without the slash, the previous length is reused;
        // with it, the new length stays in force for later tokens.
        if (slash != std::string::npos) {
            const long length = Length(std::string_view(token).substr(slash + 1));
            if (length == 0) Fail(origin, "bad length in '" + token + "' (1 2 4 8 16 32, with . t or +)");
            state_.length = length;
        }
        // 'r' is a rest, advancing time without adding a note.
        if (pitches != "r") {
            std::set<int> keys;
            std::size_t start = 0;
            // Pitches joined by ':' form a chord, all starting together: 'C4:E4:G4/4' adds three
            // notes.
            while (start <= pitches.size()) {
                auto colon = pitches.find(':', start);
                if (colon == std::string::npos) colon = pitches.size();
                const std::string name = pitches.substr(start, colon - start);
                const auto key = ParseNoteName(name);
                if (!key) Fail(origin, "'" + name + "' in '" + token + "' is not a note (like C4, F#5, Bb3) or r");
                const int sounding = *key + transpose;
                if (sounding < 0 || sounding > 127) Fail(origin, "'" + token + "' transposed leaves the MIDI range");
                if (!keys.insert(sounding).second) Fail(origin, "'" + token + "' holds the same note twice");
                // Every note sounds for at least one tick, however short the note and low the
                // gate.
                const long sounded = std::max(1L, state_.length * state_.gate / 100);
                track.notes.push_back(Note{state_.time, sounded, sounding, state_.velocity});
                start = colon + 1;
            }
        }
        // Time advances once per token, not once per chord note, and end records how far the track
        // has reached.
        state_.time += state_.length;
        track.end = state_.time;
    }

    void Use(const std::string& token, const Origin& origin, int transpose, int depth)
    {
        // @name, @name*N, @name^T, @name^T*N
        std::string name = token.substr(1);
        long times = 1;
        long shift = 0;
        // The repeat count is split off first, so it has to come last, as in '@riff^-12*2'.
        if (const auto star = name.find('*'); star != std::string::npos) {
            const auto value = ParseInteger(name.substr(star + 1));
            if (!value || *value < 1 || *value > 64) Fail(origin, "bad repeat count in '" + token + "'");
            times = *value;
            name.resize(star);
        }
        if (const auto caret = name.find('^'); caret != std::string::npos) {
            const auto value = ParseInteger(name.substr(caret + 1));
            if (!value || *value < -48 || *value > 48) Fail(origin, "bad transposition in '" + token + "'");
            shift = *value;
            name.resize(caret);
        }
        const auto found = phrases_.find(name);
        if (found == phrases_.end()) Fail(origin, "no phrase called '" + name + "'");
        // depth counts nested uses, so a phrase that uses itself stops with this error beyond 17
        // levels instead of recursing without end.
        if (depth > 16) Fail(origin, "phrases nested too deeply (does '" + name + "' use itself?)");
        for (long i = 0; i < times; ++i) {
            for (const SourceLine& inner : found->second.lines) {
                // Each level appends where it was used, so an error deep inside a phrase names the
                // whole chain of uses.
                const Origin nested{inner.number, " (in phrase '" + name + "' used at line " +
                                                      std::to_string(origin.line) + ")" + origin.via};
                // Transpositions add up through nesting: '^12' inside '^-5' sounds 7 semitones up.
                Notes(inner, nested, transpose + static_cast<int>(shift), depth + 1);
            }
        }
    }

    std::string Beats(long ticks) const
    {
        // Whole beats plus a reduced fraction. For a quarter-note beat of Q ticks, 3Q/2 ticks
        // reads '1 1/2 beats'.
        const long unit = kTicksPerQuarter * 4 / score_.beatUnit;
        std::string text = std::to_string(ticks / unit);
        if (const long part = ticks % unit) {
            const long common = std::gcd(part, unit);
            text += " " + std::to_string(part / common) + "/" + std::to_string(unit / common);
        }
        return text + " beat" + (ticks == unit ? "" : "s");
    }

    void Finish()
    {
        if (score_.tracks.empty()) Fail(1, "the score has no track");
        const Track& first = score_.tracks.front();
        for (const Track& track : score_.tracks) {
            if (track.notes.empty()) Fail(track.line, "track '" + track.name + "' has no notes");
            for (const Track& other : score_.tracks) {
                // Only earlier tracks are compared, so each clashing pair is reported once, at the
                // later track.
                if (&other == &track) break;
                if (other.channel == track.channel) {
                    Fail(track.line, "tracks '" + other.name + "' and '" + track.name + "' share channel " +
                                         std::to_string(track.channel));
                }
            }
            if (track.end != first.end) {
                Fail(track.line, "track '" + track.name + "' lasts " + Beats(track.end) + " but '" + first.name +
                                     "' lasts " + Beats(first.end) + "; tracks must end together");
            }
        }
        // All tracks end together, so checking the first track covers them all.
        if (first.end % score_.TicksPerBar() != 0) {
            Fail(first.line, "the piece ends inside a bar (" + Beats(first.end % score_.TicksPerBar()) +
                                 " into it); fill the last bar so it loops in time");
        }
        score_.end = first.end;
    }

    std::string file_;
    Score score_;
    bool tempoSet_ = false;
    std::map<std::string, Phrase> phrases_;
    TrackState state_;
};

// MIDI variable-length quantity: seven bits per byte, most significant group first, with the top
// bit set on every byte but the last. For example, 200 becomes 0x81 0x48.
void VariableLength(std::vector<unsigned char>& out, unsigned long value)
{
    unsigned char groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value && count < 5);
    while (count > 1) out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void Big32(std::vector<unsigned char>& out, unsigned long value)
{
    // Big-endian, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void Big16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

// Collects one track's events and writes them with delta times and running status.
class TrackWriter {
public:
    void Meta(long tick, int type, const std::string& data)
    {
        // A meta event is a delta time, 0xFF, the type, the data length as a variable-length
        // quantity, then the data.
        Delta(tick);
        body_.push_back(0xFF);
        body_.push_back(static_cast<unsigned char>(type));
        VariableLength(body_, data.size());
        body_.insert(body_.end(), data.begin(), data.end());
        status_ = 0;  // meta events cancel running status
    }

    void Channel(long tick, int status, int first, int second = -1)
    {
        Delta(tick);
        // The status byte is left out when it repeats the previous one, so a run of note events on
        // one channel shares a single status byte.
        if (status != status_) body_.push_back(static_cast<unsigned char>(status));
        status_ = status;
        body_.push_back(static_cast<unsigned char>(first));
        if (second >= 0) body_.push_back(static_cast<unsigned char>(second));
    }

    void AppendTo(std::vector<unsigned char>& file, long end)
    {
        // Every track closes with the end-of-track event at `end`, then gets its MTrk header with
        // the body's byte length.
        Meta(end, 0x2F, "");
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        Big32(file, body_.size());
        file.insert(file.end(), body_.begin(), body_.end());
    }

private:
    void Delta(long tick)
    {
        // Events must come in non-decreasing tick order, since the delta is the distance from the
        // previous event.
        VariableLength(body_, static_cast<unsigned long>(tick - last_));
        last_ = tick;
    }

    std::vector<unsigned char> body_;
    long last_ = 0;
    int status_ = 0;
};

}  // namespace

Score ParseScore(std::string_view text, const std::string& file)
{
    return ScoreParser(file).Parse(text);
}

std::vector<unsigned char> WriteMidi(const Score& score)
{
    std::vector<unsigned char> file = {'M', 'T', 'h', 'd'};
    // Header: length 6, format 1, the track count including the conductor, and the ticks per
    // quarter.
    Big32(file, 6);
    Big16(file, 1);
    Big16(file, static_cast<unsigned>(score.tracks.size() + 1));
    Big16(file, kTicksPerQuarter);

    TrackWriter conductor;
    conductor.Meta(0, 0x03, score.title);
    int unitPower = 0;
    while ((1 << unitPower) < score.beatUnit) ++unitPower;
    conductor.Meta(0, 0x58, std::string{static_cast<char>(score.beats), static_cast<char>(unitPower), 24, 8});
    // Microseconds per quarter as three big-endian bytes; a tempo of 120 gives 500000.
    const auto micros = static_cast<unsigned long>(std::lround(60'000'000.0 / score.tempo));
    conductor.Meta(0, 0x51,
                   std::string{static_cast<char>(micros >> 16), static_cast<char>(micros >> 8), static_cast<char>(micros)});
    conductor.AppendTo(file, score.end);

    for (const Track& track : score.tracks) {
        TrackWriter writer;
        // Channels are 1 to 16 in the score and 0 to 15 in the status byte; the program number is
        // likewise 1-based in the score.
        const int channel = track.channel - 1;
        writer.Meta(0, 0x03, track.name);
        writer.Channel(0, 0xC0 | channel, track.program - 1);
        writer.Channel(0, 0xB0 | channel, 7, track.volume);
        writer.Channel(0, 0xB0 | channel, 10, track.pan);
        // Controllers 7, 10 and 91 carry the volume, pan and reverb values, all at tick 0.
        writer.Channel(0, 0xB0 | channel, 91, track.reverb);
        // Note-ons, and note-offs written as note-ons of velocity 0 so that
        // running status carries through; at one tick, releases come first.
        struct Event {
            long tick;
            int key;
            int velocity;
        };
        std::vector<Event> events;
        for (const Note& note : track.notes) {
            events.push_back({note.start, note.key, note.velocity});
            events.push_back({note.start + note.duration, note.key, 0});
        }
        // On the same tick, releases sort before onsets, so a note struck again at once is
        // released before it sounds anew; stable_sort keeps note order otherwise.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            if (a.tick != b.tick) return a.tick < b.tick;
            return (a.velocity == 0) > (b.velocity == 0);
        });
        for (const Event& event : events) writer.Channel(event.tick, 0x90 | channel, event.key, event.velocity);
        writer.AppendTo(file, score.end);
    }
    return file;
}

}  // namespace ozzle::audio
