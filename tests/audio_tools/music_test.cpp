// The music's note data: how it reads, what it refuses, and the MIDI file it becomes.
#include "audio/midi_reader.h"
#include "music.h"
#include "source_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ozzle::audio;

// Expected positions and lengths below are written in quarter notes of Q ticks.
constexpr long Q = kTicksPerQuarter;

// Errors from these scores must name tune.txt.
Score Parse(const std::string& text)
{
    return ParseScore(text, "tune.txt");
}

// Flattens a track's notes to (start, length, key) in order, so a whole track compares in one
// EXPECT_EQ.
std::vector<std::tuple<long, long, int>> StartsLengthsKeys(const Track& track)
{
    std::vector<std::tuple<long, long, int>> out;
    for (const Note& note : track.notes) out.emplace_back(note.start, note.duration, note.key);
    return out;
}

TEST(ScoreNotes, LengthsCarryOverAndDotsTripletsAndTiesAddUp)
{
    // Tempo 60 makes a quarter last one second. A note without a length takes the previous one (D4
    // is a quarter); "8." is a dotted eighth, 3Q/4; "8t" is a triplet eighth, Q/3, carried to A4
    // and B4; "2+8" ties a half to an eighth, 2Q + Q/2. C4 is key 60. Two 4/4 bars end at 8Q,
    // eight seconds.
    const Score score = Parse("tempo 60\ntime 4/4\ntrack Lead\ngate 100\n"
                              "C4/4 D4 E4/8. F4/16 r/4 | G4/8t A4 B4 C5/2+8 r/8 |\n");
    ASSERT_EQ(score.tracks.size(), 1u);
    const std::vector<std::tuple<long, long, int>> expected = {
        {0, Q, 60},          {Q, Q, 62},           {2 * Q, 3 * Q / 4, 64}, {2 * Q + 3 * Q / 4, Q / 4, 65},
        {4 * Q, Q / 3, 67},  {4 * Q + Q / 3, Q / 3, 69}, {4 * Q + 2 * Q / 3, Q / 3, 71},
        {5 * Q, 2 * Q + Q / 2, 72}};
    EXPECT_EQ(StartsLengthsKeys(score.tracks[0]), expected);
    EXPECT_EQ(score.end, 8 * Q);
    EXPECT_DOUBLE_EQ(score.Seconds(), 8.0);
}

TEST(ScoreNotes, ChordsGateLoudnessAndTranspositionApply)
{
    // Gate 50 sounds each note for half its length: the chord's quarter lasts Q/2, the phrase's
    // eighths Q/4. "^12" lifts the phrase an octave and "*2" plays it twice, at 2Q and 3Q; the
    // plain @up at 4Q plays as written.
    const Score score = Parse("tempo 120\ntime 2/4\n"
                              "phrase up\n  C4/8 E4\nend\n"
                              "track Piano\nprogram 1\nchannel 3\ngate 50\n"
                              "!f C4:E4:G4/4 r/4 | !p @up^12*2 | @up r/4 |\n");
    const Track& track = score.tracks[0];
    EXPECT_EQ(track.channel, 3);
    const std::vector<std::tuple<long, long, int>> expected = {
        {0, Q / 2, 60}, {0, Q / 2, 64}, {0, Q / 2, 67},                    // chord, half sounded
        {2 * Q, Q / 4, 72}, {2 * Q + Q / 2, Q / 4, 76},                    // phrase an octave up...
        {3 * Q, Q / 4, 72}, {3 * Q + Q / 2, Q / 4, 76},                    // ...twice
        {4 * Q, Q / 4, 60}, {4 * Q + Q / 2, Q / 4, 64}};
    EXPECT_EQ(StartsLengthsKeys(track), expected);
    EXPECT_EQ(track.notes.front().velocity, 100);
    // !f gives velocity 100 and !p 55, and a mark holds for later notes: the last note has no mark
    // of its own.
    EXPECT_EQ(track.notes.back().velocity, 55);
    EXPECT_EQ(score.end, 6 * Q);  // three bars of 2/4
}

struct BadScore {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

void PrintTo(const BadScore& c, std::ostream* os)
{
    *os << c.name;
}

class ScoreErrors : public testing::TestWithParam<BadScore> {};

// The same checks as the effect errors: a SourceError naming tune.txt, the line and the fault,
// with what() starting "tune.txt:LINE: ".
TEST_P(ScoreErrors, NameTheFileTheLineAndTheFault)
{
    try {
        Parse(GetParam().text);
        FAIL() << "accepted";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.File(), "tune.txt");
        EXPECT_EQ(error.Line(), GetParam().line) << error.what();
        EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).rfind("tune.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u);
    }
}

#define HEAD "tempo 90\ntime 2/4\n"  // lines 1 and 2

const BadScore kBadScores[] = {
    {"BadNote", HEAD "track A\nC4/4 H4/4 |\n", 4, "'H4' in 'H4/4' is not a note"},
    {"BadLength", HEAD "track A\nC4/4 D4/3 |\n", 4, "bad length in 'D4/3'"},
    {"DanglingTie", HEAD "track A\nC4/4+ |\n", 4, "bad length"},
    {"BarCheck", HEAD "track A\nC4/4 D4/8 |\n", 4, "bar 1 has 1 1/2 beats so far, not 2 beats"},
    {"BarCheckInPhrase", HEAD "phrase p\nC4/4\nD4/8 |\nend\ntrack A\n@p\n", 5,
     "bar check failed in track 'A': bar 1 has 1 1/2 beats so far, not 2 beats (in phrase 'p' used at line 8)"},
    {"UnknownPhrase", HEAD "track A\n@nothing\n", 4, "no phrase called 'nothing'"},
    {"SelfUse", HEAD "phrase p\n@p\nend\ntrack A\n@p\n", 4, "nested too deeply"},
    {"UnclosedPhrase", HEAD "phrase p\nC4/2\n", 3, "not closed with 'end'"},
    {"PhraseDefinedTwice", HEAD "phrase p\nend\nphrase p\nend\n", 5, "defined twice"},
    {"UnknownLoudness", HEAD "track A\n!loud C4/2\n", 4, "unknown loudness '!loud'"},
    {"ChordTwice", HEAD "track A\nC4:C4/2\n", 4, "same note twice"},
    {"OutOfRange", HEAD "phrase p\nG9/2\nend\ntrack A\n@p^12\n", 4, "leaves the MIDI range"},
    {"ProgramRange", HEAD "track A\nprogram 0\n", 4, "'program' must be 1 to 128"},
    {"DrumChannel", HEAD "track A\nchannel 10\n", 4, "channel 10 is for drums"},
    {"ChannelTaken", HEAD "track A\nchannel 2\nC4/2\ntrack B\nchannel 2\n", 7, "already used by track 'A'"},
    {"NotesBeforeTrack", HEAD "C4/2\n", 3, "notes before the first track"},
    {"NoTempo", "time 2/4\ntrack A\nC4/2\n", 2, "give 'tempo'"},
    {"BadTime", "tempo 90\ntime 3/5\n", 2, "BEATS/UNIT"},
    {"UnevenTracks", HEAD "track A\nC4/2\ntrack B\nC4/4\n", 5, "'B' lasts 1 beat but 'A' lasts 2 beats"},
    {"EndsInsideABar", HEAD "track A\nC4/2 D4/4\n", 3, "ends inside a bar"},
    {"EmptyTrack", HEAD "track A\nC4/2\ntrack B\nprogram 3\n", 5, "has no notes"},
};

#undef HEAD

INSTANTIATE_TEST_SUITE_P(Malformed, ScoreErrors, testing::ValuesIn(kBadScores),
                         [](const testing::TestParamInfo<BadScore>& test) { return test.param.name; });

// A hand-written file: a conductor track and one with running status, a note-off
// written as a note-on of velocity 0 and one as a real note-off.
const std::vector<unsigned char> kTinyFile = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,                        // format 1, 2 tracks, 480
    'M', 'T', 'r', 'k', 0, 0, 0, 11,                                               //
    0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,                                      // tempo: 1 s a quarter
    0x00, 0xFF, 0x2F, 0x00,                                                        //
    'M', 'T', 'r', 'k', 0, 0, 0, 23,                                               //
    0x00, 0xC0, 0x08,                                                              // celesta
    0x00, 0x90, 0x40, 0x50,                                                        // E4 on
    0x00, 0x43, 0x50,                                                              // G4 on, running status
    0x83, 0x60, 0x40, 0x00,                                                        // 480 later: E4 off
    0x00, 0x80, 0x43, 0x00,                                                        // G4 off
    0x83, 0x60, 0xFF, 0x2F, 0x00,                                                  // end at 960
};

// In the second track, events are a program change, E4 on, G4 on, E4 off, G4 off and end of track.
// The delta 0x83 0x60 is 3 * 128 + 96 = 480 ticks. A tempo of 1,000,000 microseconds a quarter
// makes 960 ticks at 480 a quarter last 2 s.
TEST(MidiReader, ReadsRunningStatusAndBothKindsOfNoteOff)
{
    MidiFile file;
    std::string error;
    ASSERT_TRUE(ReadMidi(kTinyFile, file, error)) << error;
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, 480);
    ASSERT_EQ(file.tracks.size(), 2u);
    const auto& events = file.tracks[1].events;
    ASSERT_EQ(events.size(), 6u);
    // The running-status G4 is stored with its status filled in.
    EXPECT_EQ(events[2].status, 0x90);
    EXPECT_EQ(events[2].data1, 0x43);
    EXPECT_EQ(events[3].tick, 480);
    const MidiSummary summary = Summarise(file);
    EXPECT_EQ(summary.notes, 2);
    EXPECT_EQ(summary.endTick, 960);
    EXPECT_DOUBLE_EQ(summary.seconds, 2.0);
    EXPECT_EQ(summary.unbalanced, "");
    // The celesta's program byte 8 is reported as it is stored, counting from 0.
    EXPECT_EQ(summary.programs, std::vector<int>{8});
}

TEST(MidiReader, FindsANoteThatIsNeverReleased)
{
    std::vector<unsigned char> bytes = kTinyFile;
    // Size minus 7 is the key byte of the last note-off, so G4 (0x43) is never released.
    bytes[bytes.size() - 7] = 0x44;  // the explicit note-off now releases a key that is not on
    MidiFile file;
    std::string error;
    ASSERT_TRUE(ReadMidi(bytes, file, error)) << error;
    EXPECT_NE(Summarise(file).unbalanced, "");
}

TEST(MidiReader, RefusesMalformedFiles)
{
    struct Case {
        const char* what;
        std::size_t at;
        int value;  // -1: cut the file there instead
    };
    // Offsets: byte 0 is the 'M' of MThd, byte 37 the high byte of the second track's length, byte
    // 42 its program change status. Cutting at 55 keeps the track up to E4's release.
    const Case cases[] = {
        {"no MThd header", 0, 'X'},
        {"no end-of-track", 55, -1},                        // the second track's last event cut off
        {"data byte without a running status", 42, 0x40},  // program change's status replaced by data
        {"runs past the end", 37, 99},       // second track's length too large
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = kTinyFile;
        if (c.value < 0) {
            bytes.resize(c.at);
            // The second track's data starts at offset 41, so its length (at most 255 here) goes
            // in the low byte at 40.
            bytes[40] = static_cast<unsigned char>(c.at - 41);  // keep the chunk length honest
        } else {
            bytes[c.at] = static_cast<unsigned char>(c.value);
        }
        MidiFile file;
        std::string error;
        EXPECT_FALSE(ReadMidi(bytes, file, error)) << c.what;
        EXPECT_NE(error.find(c.what), std::string::npos) << c.what << " / " << error;
    }
}

TEST(MidiWriter, WritesWhatTheScoreSaysAndEndsEveryTrackAtTheLastBar)
{
    // Two 3/4 bars end at 6Q. Lead has five notes (three E5s and a two-note chord) and Bass two:
    // seven in all. Programs are given from 1 in the score and stored from 0, so 9 and 46 read as
    // 8 and 45. Six beats at 90 a minute take 4 s.
    const Score score = Parse("title Test tune\ntempo 90\ntime 3/4\n"
                              "track Lead\nprogram 9\nchannel 1\ngate 50\nE5/4 E5 E5 | E5:G5/2. |\n"
                              "track Bass\nprogram 46\nchannel 2\nE2/2 r/4 | C2/2. |\n");
    MidiFile file;
    std::string error;
    ASSERT_TRUE(ReadMidi(WriteMidi(score), file, error)) << error;
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, kTicksPerQuarter);
    ASSERT_EQ(file.tracks.size(), 3u);
    for (const MidiTrack& track : file.tracks) {
        EXPECT_EQ(track.events.back().metaType, 0x2F);
        EXPECT_EQ(track.events.back().tick, 6 * Q);
    }
    const MidiSummary summary = Summarise(file);
    EXPECT_EQ(summary.notes, 7);
    EXPECT_EQ(summary.unbalanced, "");
    EXPECT_EQ(summary.programs, (std::vector<int>{8, 45}));
    EXPECT_NEAR(summary.seconds, 4.0, 1e-4);  // six beats at 90 a minute

    // Repeated E5s in the lead: each released before it is struck again.
    std::vector<std::tuple<long, int, int>> lead;
    for (const MidiEvent& event : file.tracks[1].events) {
        // Releases are written as note-ons of velocity 0, so status 0x90 catches both; with no
        // loudness mark the notes get velocity 85.
        if ((event.status & 0xF0) == 0x90) lead.emplace_back(event.tick, event.data1, event.data2);
    }
    // E5 is key 76 and G5 79; gate 50 releases each quarter after Q/2 and the dotted half chord
    // after 3Q/2.
    const std::vector<std::tuple<long, int, int>> expected = {
        {0, 76, 85},         {Q / 2, 76, 0},      {Q, 76, 85},         {Q + Q / 2, 76, 0},
        {2 * Q, 76, 85},     {2 * Q + Q / 2, 76, 0}, {3 * Q, 76, 85}, {3 * Q, 79, 85},
        {3 * Q + 3 * Q / 2, 76, 0}, {3 * Q + 3 * Q / 2, 79, 0}};
    EXPECT_EQ(lead, expected);
}

}  // namespace
