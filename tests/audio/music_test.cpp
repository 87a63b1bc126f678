// The music: the piece's timing, the player's commands and reports, and the
// game's rules for starting, looping, switching and stopping it.
#include "sound_fixture.h"

#include "audio/music_player.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace ozzle::testing {
namespace {

constexpr long kSecond = kOutputRate;

// --- The piece's timing ----------------------------------------------------

MidiSchedule Schedule(const std::vector<unsigned char>& bytes)
{
    MidiSchedule schedule;
    std::string error;
    EXPECT_TRUE(ScheduleMidi(bytes, kOutputRate, schedule, error)) << error;
    return schedule;
}

long FrameOfFirstNoteOn(const MidiSchedule& schedule, int key)
{
    for (const MidiMessage& m : schedule.messages)
        if ((m.status & 0xF0) == 0x90 && m.data1 == key && m.data2 > 0) return m.frame;
    return -1;
}

TEST(MusicTiming, TempoChangesMoveTheNotesAndTheEnd)
{
    // 480 ticks a beat; 120 a minute for two beats (1 s), then 60: the second
    // note, a beat later, comes at 2 s and the end, a beat after that, at 3 s.
    const std::vector<unsigned char> bytes = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,
        'M', 'T', 'r', 'k', 0, 0, 0, 20,
        0x00, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,        // tick 0: 500000 µs a beat
        0x87, 0x40, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,  // tick 960: 1000000 µs a beat
        0x87, 0x40, 0xFF, 0x2F, 0,                    // tick 1920: end
        'M', 'T', 'r', 'k', 0, 0, 0, 27,
        0x00, 0xC0, 0,                                // piano
        0x00, 0x90, 60, 100,                          // tick 0
        0x81, 0x70, 0x80, 60, 0,                      // tick 240
        0x89, 0x30, 0x90, 64, 100,                    // tick 1440
        0x81, 0x70, 0x80, 64, 0,                      // tick 1680
        0x81, 0x70, 0xFF, 0x2F, 0,                    // tick 1920: end
    };
    const auto schedule = Schedule(bytes);
    EXPECT_EQ(FrameOfFirstNoteOn(schedule, 60), 0);
    EXPECT_EQ(FrameOfFirstNoteOn(schedule, 64), 2 * kSecond);
    EXPECT_EQ(schedule.endFrame, 3 * kSecond);
}

TEST(MusicTiming, TheEndIsTheLastEndOfTrackNotTheLastNote)
{
    // The note stops after half a second; the piece goes on in silence to 2 s.
    const auto schedule = Schedule(MidiFromNotes("tempo 120\ntime 4/4\ntrack Piano\n  C4/4 r/4 r/2 |\n"));
    EXPECT_EQ(schedule.endFrame, 2 * kSecond);
}

TEST(MusicTiming, ARiffMidiFileReadsAsTheFileInside)
{
    const auto smf = MidiFromNotes("tempo 90\ntime 3/4\ntrack Piano\n  C4/4 D4 E4 |\n");
    const auto plain = Schedule(smf);
    const auto wrapped = Schedule(WrapRmid(smf));
    EXPECT_EQ(wrapped.endFrame, plain.endFrame);
    EXPECT_EQ(wrapped.messages.size(), plain.messages.size());
}

TEST(MusicTiming, TheGamesPieceLoopsAfterFiftySixBarsOfTwoFour)
{
    QFile file(QStringLiteral(OZZLE_MUSIC_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OZZLE_MUSIC_FILE;
    const QByteArray data = file.readAll();
    const auto schedule = Schedule({data.begin(), data.end()});
    // 56 bars × 2 beats at 72 a minute (the file holds the beat in whole microseconds: 833333).
    EXPECT_NEAR(schedule.endFrame, std::lround(56 * 2 * 0.833333 * kOutputRate), 1);
}

struct BadMidi {
    const char* name;
    std::vector<unsigned char> bytes;
};

class RefusedMidi : public ::testing::TestWithParam<BadMidi> {};

TEST_P(RefusedMidi, SaysWhy)
{
    MidiSchedule schedule;
    std::string error;
    EXPECT_FALSE(ScheduleMidi(GetParam().bytes, kOutputRate, schedule, error));
    EXPECT_FALSE(error.empty());
}

// A one-second piece (120 a minute, two beats): a celesta note for the first half.
std::vector<unsigned char> ShortPiece()
{
    return MidiFromNotes("tempo 120\ntime 2/4\ntrack Celesta\n  program 9\n  C6/4 r/4 |\n");
}

std::vector<unsigned char> CutShort()
{
    auto bytes = ShortPiece();
    bytes.resize(bytes.size() - 3);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(MusicTiming, RefusedMidi,
                         ::testing::Values(BadMidi{"Empty", {}}, BadMidi{"Wave", MakeWave(11025, 8, {128})},
                                           BadMidi{"RiffWithoutData", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'R', 'M', 'I', 'D'}},
                                           BadMidi{"CutShort", CutShort()},
                                           BadMidi{"NoLength", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  //
                                                                'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x00, 0xFF, 0x2F, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- The player and the game's rules ---------------------------------------

class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        soundFont = FindSoundFont();
        if (soundFont.isEmpty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
        ASSERT_TRUE(dir.isValid());
        piece = dir.filePath(QStringLiteral("music.mid"));
        WriteFile(piece, ShortPiece());
    }

    // A rig at the end of start-up, music available.
    void StartUp(AudioRig& rig)
    {
        rig.audio->LoadSounds();
        rig.audio->InitMusic(piece, soundFont);
    }
    static long Position(AudioRig& rig) { return rig.audio->sequencer().Position(); }
    static bool Playing(AudioRig& rig) { return rig.audio->sequencer().Playing(); }

    QString soundFont;
    QTemporaryDir dir;
    QString piece;
};

TEST_F(Music, AvailableAfterStartUpAndSilentOnTheTitle)
{
    AudioRig rig;
    rig.inGame = false;
    StartUp(rig);
    EXPECT_TRUE(rig.audio->MusicEnabled());
    EXPECT_TRUE(rig.audio->MusicChecked());
    EXPECT_GE(rig.menuChanges, 1);
    EXPECT_TRUE(rig.errors.empty());
    EXPECT_TRUE(Silent(rig.Tick(kSecond / 2)));
    EXPECT_FALSE(Playing(rig));
}

TEST_F(Music, AGameStartsThePieceFromTheBeginning)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    EXPECT_FALSE(Silent(rig.Tick(kSecond / 4)));
    EXPECT_EQ(Position(rig), kSecond / 4);
    // Leaving and starting again goes back to the start.
    rig.inGame = false;
    rig.audio->StopMusic();
    rig.Tick(kSecond / 4);
    EXPECT_FALSE(Playing(rig));
    rig.inGame = true;
    rig.audio->StartMusic();
    EXPECT_EQ(Position(rig), 0);
    EXPECT_TRUE(Playing(rig));
}

TEST_F(Music, InAGameThePieceStartsAgainAtItsMusicalEnd)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.Tick(kSecond - 10);
    rig.Events();
    EXPECT_EQ(Position(rig), kSecond - 10) << "restarted before the end";
    rig.Tick(10);  // the end: the report is queued
    rig.Events();
    EXPECT_TRUE(Playing(rig));
    EXPECT_EQ(Position(rig), 0);
    // And it plays: the note sounds again.
    const auto again = rig.Tick(kSecond / 4);
    EXPECT_FALSE(Silent(again));
    EXPECT_EQ(Position(rig), kSecond / 4);
}

TEST_F(Music, OutsideAGameTheEndIsTheEnd)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.inGame = false;  // the game ended; the name dialog or the title is up
    rig.Tick(kSecond + kSecond / 10);
    rig.Events();
    EXPECT_FALSE(Playing(rig));
    EXPECT_EQ(Position(rig), kSecond);
}

TEST_F(Music, TheEndReportedAfterLeavingTheGameDoesNotRestartIt)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.output->Pull(kSecond + 100);  // the end's report waits in the queue
    rig.inGame = false;                // Exit Game comes first
    rig.audio->StopMusic();
    rig.Events();
    EXPECT_FALSE(Playing(rig));
    rig.Tick(kSecond / 2);
    EXPECT_FALSE(Playing(rig));
}

TEST_F(Music, TheSwitchStopsAndResumesWhereItStopped)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.Tick(kSecond / 5);
    rig.audio->ToggleMusic();
    EXPECT_FALSE(rig.audio->MusicChecked());
    EXPECT_FALSE(Playing(rig));
    rig.Tick(kSecond * 5);  // long after: the released note and the reverb have died away
    EXPECT_TRUE(Silent(rig.Tick()));
    EXPECT_EQ(Position(rig), kSecond / 5);

    rig.audio->ToggleMusic();
    EXPECT_TRUE(rig.audio->MusicChecked());
    EXPECT_TRUE(Playing(rig));
    EXPECT_EQ(Position(rig), kSecond / 5);
    // Switched on it loops again.
    rig.Tick(kSecond);
    rig.Events();
    EXPECT_TRUE(Playing(rig));
    EXPECT_LT(Position(rig), kSecond / 5);
}

TEST_F(Music, SwitchedOnAfterThePieceHadEndedItStartsFromTheBeginning)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.output->Pull(kSecond + 100);  // ended; the report not yet seen
    rig.audio->ToggleMusic();         // off: the report is no longer wanted
    rig.Events();
    EXPECT_FALSE(Playing(rig));
    rig.audio->ToggleMusic();
    EXPECT_TRUE(Playing(rig));
    EXPECT_EQ(Position(rig), 0);
}

// An organ holds its note until told to let go: the piece's last note-off,
// at its very end, must still reach the synthesiser, and so must a stop.
TEST_F(Music, HeldNotesAreLetGoAtTheEndAndAtAStop)
{
    WriteFile(piece, MidiFromNotes("tempo 120\ntime 2/4\ntrack Organ\n  program 20\n  gate 100\n  C4/2 |\n"));
    AudioRig rig;
    StartUp(rig);
    rig.inGame = false;  // played once, no loop
    rig.audio->StartMusic();
    rig.Tick(kSecond + kSecond * 5);
    EXPECT_FALSE(Playing(rig));
    EXPECT_TRUE(Silent(rig.Tick())) << "the last note hangs after the end";

    rig.inGame = true;
    rig.audio->StartMusic();
    rig.Tick(kSecond / 2);
    rig.audio->ToggleMusic();
    rig.Tick(kSecond * 5);
    EXPECT_TRUE(Silent(rig.Tick())) << "the note hangs after the stop";
}

TEST_F(Music, TheSwitchDoesNothingOutsideAGame)
{
    AudioRig rig;
    StartUp(rig);
    rig.inGame = false;
    rig.audio->ToggleMusic();
    EXPECT_TRUE(rig.audio->MusicChecked());
    EXPECT_FALSE(Playing(rig));
}

TEST_F(Music, UncheckedTheNextGameStartsSilent)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.audio->ToggleMusic();
    rig.inGame = false;
    rig.audio->StopMusic();
    rig.inGame = true;
    rig.audio->StartMusic();
    EXPECT_FALSE(Playing(rig));
}

TEST_F(Music, ShutdownStopsAndClosesWithoutFurtherReports)
{
    AudioRig rig;
    StartUp(rig);
    rig.audio->StartMusic();
    rig.Tick(kSecond / 2);
    rig.audio->CloseMusic();
    rig.audio->ReleaseSounds();
    rig.Events();
    EXPECT_FALSE(Playing(rig));
    EXPECT_FALSE(rig.audio->MediaMusic().IsOpen());
    EXPECT_FALSE(rig.output->Running());
}

struct Unavailable {
    const char* name;
    bool outputWorks;
    bool haveFile;
    bool haveSoundFont;
    bool fileIsMidi;
    int errorBoxes;
};

class MusicUnavailable : public Music, public ::testing::WithParamInterface<Unavailable> {};

TEST_P(MusicUnavailable, LeavesTheItemUncheckedAndDisabledForTheWholeRun)
{
    const Unavailable& c = GetParam();
    if (!c.fileIsMidi) WriteFile(piece, MakeWave(11025, 8, {128, 128}));
    AudioRig rig(c.outputWorks);
    rig.audio->LoadSounds();
    rig.audio->InitMusic(c.haveFile ? piece : dir.filePath(QStringLiteral("absent.mid")),
                         c.haveSoundFont ? soundFont : dir.filePath(QStringLiteral("absent.sf2")));
    EXPECT_FALSE(rig.audio->MusicEnabled());
    EXPECT_FALSE(rig.audio->MusicChecked());
    EXPECT_EQ(static_cast<int>(rig.errors.size()), c.errorBoxes);
    // Nothing a game does brings it back.
    rig.audio->StartMusic();
    rig.audio->ToggleMusic();
    rig.Tick();
    EXPECT_FALSE(Playing(rig));
    EXPECT_FALSE(rig.audio->MusicEnabled());
    EXPECT_FALSE(rig.audio->MusicChecked());
    EXPECT_EQ(static_cast<int>(rig.errors.size()), c.errorBoxes) << "the error shows once";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicUnavailable,
                         ::testing::Values(Unavailable{"NoFile", true, false, true, true, 0},
                                           Unavailable{"NoSoundFont", true, true, false, true, 0},
                                           Unavailable{"NoSoundDevice", false, true, true, true, 0},
                                           Unavailable{"NotAMidiFile", true, true, true, false, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- The player's reports --------------------------------------------------

class PlayerReports : public Music {
protected:
    void SetUp() override
    {
        Music::SetUp();
        if (IsSkipped()) return;
        std::string error;
        ASSERT_TRUE(sequencer.LoadSoundFont(soundFont.toStdString(), 0.5, error)) << error;
        player.SetFileName(piece);
        QString why;
        ASSERT_TRUE(player.Open(why)) << why.toStdString();
        QObject::connect(&player, &MusicPlayer::Notified, [this](MusicReport r) { reports.push_back(r); });
    }
    void Render(long frames)
    {
        std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
        sequencer.Render(left.data(), right.data(), static_cast<int>(frames));
        QCoreApplication::processEvents();
    }

    MidiSequencer sequencer{kOutputRate};
    MusicPlayer player{sequencer};
    std::vector<MusicReport> reports;
};

TEST_F(PlayerReports, EachPlayEndsWithOneReport)
{
    player.SetNotify(true);
    player.Play();
    Render(kSecond + 1);
    player.Play();  // from the end: from the start
    Render(kSecond / 10);
    player.Play();  // replaces the play in progress
    Render(kSecond / 10);
    player.Stop();
    Render(kSecond / 10);
    player.Play();
    player.Rewind();
    Render(kSecond / 10);
    EXPECT_EQ(reports, (std::vector<MusicReport>{MusicReport::Successful, MusicReport::Superseded, MusicReport::Aborted,
                                                 MusicReport::Aborted}));
}

TEST_F(PlayerReports, NoneWhenNotAskedFor)
{
    player.Play();
    Render(kSecond + 1);
    player.Play();
    player.Stop();
    Render(100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PlayerReports, AStoppedPlayThatEndedMeanwhileIsNotReportedAsFinished)
{
    player.SetNotify(true);
    player.Play();
    std::vector<float> left(kSecond + 1), right(kSecond + 1);
    sequencer.Render(left.data(), right.data(), kSecond + 1);  // ended, report still queued
    player.Play();  // a new play before the report is seen
    QCoreApplication::processEvents();
    EXPECT_TRUE(reports.empty());
}

// --- Where the piece comes from --------------------------------------------

TEST(MusicFile, ThePlayersOwnCopyWinsOverTheProgramsOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());

    const QString programs = QCoreApplication::applicationDirPath() + QStringLiteral("/music.mid");
    ASSERT_TRUE(QFileInfo::exists(programs)) << "the build puts the music beside the programs";
    EXPECT_EQ(FindMusicFile(), programs);
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Ozzle")));
    const QString own = home.filePath(QStringLiteral("Ozzle/music.mid"));
    WriteFile(own, ShortPiece());
    EXPECT_EQ(FindMusicFile(), own);
    EXPECT_EQ(MusicFolders().first(), home.filePath(QStringLiteral("Ozzle")));

    if (saved.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace ozzle::testing
