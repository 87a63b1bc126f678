// Plays through the real output while a test records the sound server's
// monitor, then checks the recording.
//
//   sound_playback_probe play MUSIC.mid LOOP.mid   effect 10; 2 s of the music in a game;
//                                                  the loop piece in a game for 2.5 s;
//                                                  then effects for the latency figures
//   sound_playback_probe check REC.raw             the recording (s16le, stereo, 44100)
//
// Exit status: 0 passed, 1 failed, 2 failed on a recording where the sound
// dropped out (the machine did not keep up, so nothing can be judged from it),
// 77 no sound device (the test is skipped).
#include "audio/effect_files.h"
#include "audio/game_audio.h"
#include "audio/sink_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace ozzle {
namespace {

constexpr int kRate = kOutputRate;
constexpr Sound kEffect = Sound::WateringCanTaken;
constexpr double kMusicSeconds = 2.0;
constexpr double kLoopPlaySeconds = 2.5;
constexpr double kLoopPieceSeconds = 1.0;  // the loop piece's length (see real_playback.sh)
constexpr double kGapSeconds = 4.5;        // long enough for the music's tail to die away

void Wait(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// The span of an effect's WAVE data from its first to its last sound, in output frames.
long EffectSpan(Sound effect)
{
    QFile file(QStringLiteral(":/sounds/") + QString::fromStdString(EffectFileName(effect)));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = file.readAll();
    const qsizetype start = data.indexOf("data") + 8;
    qsizetype first = -1, last = -1;
    for (qsizetype i = start; i < data.size(); ++i) {
        if (static_cast<unsigned char>(data[i]) == 128) continue;
        if (first < 0) first = i;
        last = i;
    }
    return static_cast<long>(last - first) * (kRate / 11025);
}

int Play(const QString& music, const QString& loop)
{
    auto output = std::make_unique<SinkOutput>();
    SinkOutput* sink = output.get();
    GameAudio audio(std::move(output));
    bool inGame = false;
    audio.SetInGame([&] { return inGame; });
    audio.SetErrorBox([](const QString& text) { std::fprintf(stderr, "Error box: %s\n", qPrintable(text)); });
    audio.LoadSounds();
    if (!audio.EffectsAvailable()) {
        std::printf("no sound device\n");
        return 77;
    }
    std::printf("sink buffer: %d bytes = %.1f ms\n", sink->BufferBytes(), sink->BufferBytes() / 4.0 / kRate * 1000);
    Wait(0.5);

    audio.PlayEffect(kEffect);
    Wait(1.3 + 1.0);

    audio.InitMusic(music, FindSoundFont());
    if (!audio.MusicEnabled()) {
        std::printf("music unavailable\n");
        return 1;
    }
    inGame = true;
    audio.StartMusic();
    Wait(kMusicSeconds);
    inGame = false;
    audio.StopMusic();
    Wait(kGapSeconds);
    audio.CloseMusic();

    audio.InitMusic(loop, FindSoundFont());
    inGame = true;
    audio.StartMusic();
    Wait(kLoopPlaySeconds);
    inGame = false;
    audio.StopMusic();
    Wait(kGapSeconds);
    audio.CloseMusic();

    // From the request to the moment the output takes the effect's first samples.
    std::vector<double> delays;
    for (int i = 0; i < 20; ++i) {
        const auto asked = Mixer::Clock::now();
        audio.PlayEffect(Sound::ThroughGate);
        while (audio.mixer().LastEffectTiming().rendered < asked &&
               Mixer::Clock::now() - asked < std::chrono::milliseconds(500))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto timing = audio.mixer().LastEffectTiming();
        delays.push_back(std::chrono::duration<double, std::milli>(timing.rendered - asked).count());
        Wait(0.073 + 0.011 * i);
    }
    std::sort(delays.begin(), delays.end());
    std::printf("PlayEffect to the sink: min %.1f ms, median %.1f ms, max %.1f ms (20 effects)\n", delays.front(),
                delays[delays.size() / 2], delays.back());
    audio.ReleaseSounds();
    return 0;
}

struct Segment {
    long from, to;  // frames, to = last sounding frame + 1
};

// Stretches of sound separated by at least `gap` frames of silence.
std::vector<Segment> Segments(const std::vector<std::int16_t>& samples, long gap)
{
    std::vector<Segment> segments;
    const long frames = static_cast<long>(samples.size() / 2);
    for (long f = 0; f < frames; ++f) {
        if (std::abs(samples[2 * f]) <= 1 && std::abs(samples[2 * f + 1]) <= 1) continue;
        if (segments.empty() || f - segments.back().to >= gap) segments.push_back({f, f + 1});
        else segments.back().to = f + 1;
    }
    return segments;
}

// Where notes strike: the first loud 10 ms window after 50 ms of near silence.
std::vector<long> Onsets(const std::vector<std::int16_t>& samples, const Segment& segment)
{
    const long window = kRate / 100;
    std::vector<double> level;
    for (long f = segment.from; f + window <= segment.to; f += window) {
        double sum = 0;
        for (long i = f; i < f + window; ++i) sum += std::abs(samples[2 * i]);
        level.push_back(sum / window);
    }
    const double peak = *std::max_element(level.begin(), level.end());
    // A note starts where the level jumps well above the last 50 ms, which may
    // still hold the previous note's tail. One note has one onset: nothing
    // closer than 200 ms to the last one counts.
    constexpr std::size_t kQuietWindows = 5;
    constexpr std::size_t kOnsetGap = 20;
    std::vector<long> onsets;
    std::size_t last = 0;
    for (std::size_t w = 0; w < level.size(); ++w) {
        double before = 0;
        for (std::size_t k = 1; k <= kQuietWindows; ++k) before = std::max(before, w >= k ? level[w - k] : 0.0);
        const bool jump = level[w] > 0.1 * peak && level[w] > 4 * before;
        if (jump && (onsets.empty() || w - last >= kOnsetGap)) {
            onsets.push_back(segment.from + static_cast<long>(w) * window);
            last = w;
        }
    }
    return onsets;
}

// Frames of exact silence, in stretches of 5 ms or more, between `from` and
// `to` where the sound itself never falls silent: the machine did not keep up.
// Counts into `seen` the dropouts it finds.
long Dropouts(const std::vector<std::int16_t>& samples, long from, long to, long& seen)
{
    long dropped = 0;
    for (long f = from, zeros = 0; f < to; ++f) {
        zeros = samples[2 * f] == 0 && samples[2 * f + 1] == 0 ? zeros + 1 : 0;
        if (zeros == kRate / 200) {
            std::printf("note: the sound dropped out at %.3f s (machine too busy?)\n", double(f) / kRate);
            dropped += zeros;
            ++seen;
        } else if (zeros > kRate / 200) {
            ++dropped;
        }
    }
    return dropped;
}

int Check(const QString& recording)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", qPrintable(recording));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    const auto segments = Segments(samples, kRate * 6 / 10);
    std::printf("recorded %.2f s, %zu stretches of sound:", samples.size() / 2.0 / kRate, segments.size());
    for (const Segment& s : segments) std::printf(" [%.3f s, %.3f s]", double(s.from) / kRate, double(s.to) / kRate);
    std::printf("\n");
    if (segments.size() < 3) {
        std::printf("FAIL: expected the effect, the music and the loop piece\n");
        return 1;
    }
    bool ok = true;
    long dropouts = 0;
    // Effect 10 holds no silence of its own longer than a third of a millisecond.
    const long dropped = Dropouts(samples, segments[0].from, segments[0].to, dropouts);
    const long effect = segments[0].to - segments[0].from - dropped;
    const long expected = EffectSpan(kEffect) + 1;
    std::printf("effect %d: %ld frames sounding (%ld dropped out), its data %ld\n", SoundNumber(kEffect), effect, dropped,
                expected);
    if (std::abs(effect - expected) > kRate / 1000) {
        std::printf("FAIL: the effect's sound is not as long as its data\n");
        ok = false;
    }
    // Music never holds exact silence for long while it plays (its tail may).
    Dropouts(samples, segments[1].from, std::min(segments[1].to, segments[1].from + static_cast<long>(kMusicSeconds * kRate)),
             dropouts);
    const double music = double(segments[1].to - segments[1].from) / kRate;
    std::printf("music: %.3f s sounding after %.1f s of play\n", music, kMusicSeconds);
    if (music < kMusicSeconds - 0.1 || music > kMusicSeconds + 3.0) {
        std::printf("FAIL: the music did not sound for as long as it played\n");
        ok = false;
    }
    const auto onsets = Onsets(samples, segments[2]);
    std::printf("loop piece: notes at");
    for (long o : onsets) std::printf(" %.3f s", double(o - onsets.front()) / kRate);
    std::printf("\n");
    const int expectedNotes = static_cast<int>(kLoopPlaySeconds / kLoopPieceSeconds) + 1;
    // The last note may fall on the stop, and a busy machine can blur one note
    // into the next for the onset finder: one come-round is enough to judge the loop.
    if (onsets.size() < 2 || static_cast<int>(onsets.size()) > expectedNotes) {
        std::printf("FAIL: expected 2 to %d notes from the looping piece\n", expectedNotes);
        ok = false;
    } else {
        for (std::size_t i = 1; i < onsets.size(); ++i) {
            const double interval = double(onsets[i] - onsets[i - 1]) / kRate;
            // Restarting goes through the window's event queue: a few milliseconds late
            // at most, never the seconds of FluidSynth's own end of play.
            if (interval < kLoopPieceSeconds - 0.005 || interval > kLoopPieceSeconds + 0.15) {
                std::printf("FAIL: the piece came round after %.3f s, not at its end (%.1f s)\n", interval, kLoopPieceSeconds);
                ok = false;
            }
        }
    }
    if (ok) {
        std::printf("PASS\n");
        return 0;
    }
    if (dropouts > 0) {
        std::printf("FAILED, but the sound dropped out (%ld stretches): this recording cannot be judged\n", dropouts);
        return 2;
    }
    std::printf("FAILED\n");
    return 1;
}

}  // namespace
}  // namespace ozzle

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("play")) return ozzle::Play(args[2], args[3]);
    if (args.size() == 3 && args[1] == QStringLiteral("check")) return ozzle::Check(args[2]);
    std::fprintf(stderr, "usage: sound_playback_probe play MUSIC.mid LOOP.mid | check REC.raw\n");
    return 2;
}
