// The music file the build writes beside the programs.
#include "audio/midi_reader.h"
#include "source_text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ozzle::audio;

class BuiltMusic : public testing::Test {
protected:
    void SetUp() override
    {
        // OZZLE_MUSIC_FILE names the file the build wrote; its text is handed to ReadMidi byte for
        // byte.
        const auto text = ReadTextFile(OZZLE_MUSIC_FILE);
        ASSERT_TRUE(text) << "cannot read " << OZZLE_MUSIC_FILE;
        std::string error;
        ASSERT_TRUE(ReadMidi(std::vector<unsigned char>(text->begin(), text->end()), file_, error)) << error;
    }
    MidiFile file_;
};

TEST_F(BuiltMusic, IsAFormatOneFileWithAConductorAndInstrumentTracks)
{
    EXPECT_EQ(file_.format, 1);
    EXPECT_GT(file_.division, 0);
    EXPECT_GE(file_.tracks.size(), 4u) << "a melody, a bass and some accompaniment";
}

TEST_F(BuiltMusic, LastsOneToThreeMinutesAndEveryNoteIsReleased)
{
    const MidiSummary summary = Summarise(file_);
    EXPECT_GE(summary.seconds, 60.0);
    EXPECT_LE(summary.seconds, 180.0);
    EXPECT_GT(summary.notes, 200);
    EXPECT_EQ(summary.unbalanced, "");
}

TEST_F(BuiltMusic, EveryTrackEndsTogetherAtTheEndOfABarSoThePieceLoopsInTime)
{
    long barTicks = 0;
    for (const MidiEvent& event : file_.tracks.front().events) {
        // The time signature meta event (0x58) holds the beats in a bar and the power of two of
        // the beat unit; a later one replaces an earlier one.
        if (event.status == 0xFF && event.metaType == 0x58 && event.metaData.size() == 4) {
            const int beats = static_cast<unsigned char>(event.metaData[0]);
            const int unitPower = static_cast<unsigned char>(event.metaData[1]);
            // Ticks per bar: division * 4 quarters * beats / unit, e.g. 480 * 4 * 3 / 4 = 1440 for
            // 3/4.
            barTicks = static_cast<long>(file_.division) * 4 * beats / (1 << unitPower);
        }
    }
    ASSERT_GT(barTicks, 0) << "no time signature in the conductor track";
    // The conductor track's last event sets the end the other tracks must reach.
    const long end = file_.tracks.front().events.back().tick;
    // Ending on a bar line lets the loop restart on a downbeat.
    EXPECT_EQ(end % barTicks, 0);
    for (const MidiTrack& track : file_.tracks) {
        EXPECT_EQ(track.events.back().tick, end);
        for (const MidiEvent& event : track.events) EXPECT_LE(event.tick, end);
    }
}

TEST_F(BuiltMusic, EachInstrumentTrackChoosesAGeneralMidiSoundOnItsOwnMelodicChannel)
{
    std::set<int> channels;
    // Track 0 is the conductor, so instrument tracks start at 1.
    for (std::size_t t = 1; t < file_.tracks.size(); ++t) {
        std::set<int> used;
        bool program = false;
        for (const MidiEvent& event : file_.tracks[t].events) {
            // Channel messages have status 0x80 to 0xEF with the channel in the low four bits;
            // meta and system events (0xF0 and up) carry none.
            if (event.status >= 0x80 && event.status < 0xF0) used.insert(event.status & 0x0F);
            // Status 0xC0 to 0xCF is a program change.
            if ((event.status & 0xF0) == 0xC0) program = true;
        }
        EXPECT_TRUE(program) << "track " << t;
        ASSERT_EQ(used.size(), 1u) << "track " << t;
        // Channels are numbered from 0 here, so 9 is channel 10.
        EXPECT_NE(*used.begin(), 9) << "channel 10 plays drums";
        // insert reports false when an earlier track already used this channel.
        EXPECT_TRUE(channels.insert(*used.begin()).second) << "channel shared, track " << t;
    }
}

}  // namespace
