// ozzle-audio: renders the game's sound effects from their text description and
// turns the music's note data into a Standard MIDI File.
#include "audio/effect_files.h"
#include "audio/midi_reader.h"
#include "effects.h"
#include "music.h"
#include "source_text.h"
#include "standard_output.h"
#include "wave.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace ozzle::audio;

namespace {

// Exit status 0 means success, 1 a description, file or output problem, and 2 a bad command line.
constexpr int kExitOk = 0;
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

int Usage()
{
    std::cerr << "usage: ozzle-audio effects EFFECTS.txt OUTDIR     (writes SOUNDA.wav … SOUNDP.wav)\n"
                 "       ozzle-audio effect EFFECTS.txt NUMBER OUT.wav\n"
                 "       ozzle-audio report EFFECTS.txt              (length, peak and loudness of each)\n"
                 "       ozzle-audio midi SCORE.txt OUT.mid\n"
                 "       ozzle-audio check-midi FILE.mid\n";
    return kExitUsage;
}

// Reads the whole file into `text`, or prints why it cannot and returns false, leaving `text`
// untouched.
bool Load(const std::string& path, std::string& text)
{
    std::string why;
    const auto read = ReadTextFile(path, &why);
    if (!read) {
        std::cerr << "ozzle-audio: cannot read " << path << ": " << why << "\n";
        return false;
    }
    text = *read;
    return true;
}

// Returns true once the bytes are written; otherwise prints the path with the reason and returns
// false.
bool Write(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::string error;
    if (WriteBinaryFile(path, bytes, error)) return true;
    std::cerr << "ozzle-audio: cannot write " << path << ": " << error << "\n";
    return false;
}

// Every effect, once each, numbered 1 to 16.
std::vector<Effect> LoadBook(const std::string& path)
{
    std::string text;
    // An unreadable file yields an empty book. Load has already printed the reason, and every
    // caller treats empty as failure.
    if (!Load(path, text)) return {};
    // ParseEffects throws SourceError for a faulty description; Run catches it.
    std::vector<Effect> effects = ParseEffects(text, path);
    std::vector<Effect> ordered(ozzle::kSoundCount);
    // ParseEffects has already bounded each number to 1..kSoundCount and rejected repeats, so each
    // effect lands in a slot of its own.
    for (Effect& effect : effects) ordered[static_cast<std::size_t>(effect.number - 1)] = std::move(effect);
    for (int n = 1; n <= ozzle::kSoundCount; ++n) {
        if (ordered[static_cast<std::size_t>(n - 1)].number == 0) {
            throw SourceError(path, static_cast<int>(SplitLines(text).empty() ? 1 : SplitLines(text).back().number),
                              "effect " + std::to_string(n) + " is missing");
        }
    }
    return ordered;
}

bool WriteEffect(const Effect& effect, const std::string& path)
{
    const Rendering rendering = RenderEffect(effect, kEffectRate);
    // A few cut peaks are harmless; more means the description is too loud.
    if (rendering.clipped > effect.length / 100) {
        std::cerr << "ozzle-audio: effect " << effect.number << " (" << effect.name << ") clips in "
                  << rendering.clipped << " samples; lower its level\n";
        return false;
    }
    return Write(path, EncodeWave(rendering.samples));
}

int Effects(const std::string& in, const std::string& outDir)
{
    const std::vector<Effect> effects = LoadBook(in);
    if (effects.empty()) return kExitInvalid;
    for (const Effect& effect : effects) {
        // The output name comes from EffectFileName for the Sound with this effect's number; the
        // first failure stops the run.
        const std::string file = ozzle::EffectFileName(static_cast<ozzle::Sound>(effect.number));
        if (!WriteEffect(effect, outDir + "/" + file)) return kExitInvalid;
    }
    return kExitOk;
}

int OneEffect(const std::string& in, const std::string& number, const std::string& out)
{
    const std::vector<Effect> effects = LoadBook(in);
    const auto n = ParseInteger(number);
    if (effects.empty()) return kExitInvalid;
    // The book is loaded and checked before the number, so a faulty description is reported even
    // when the number is bad. A bad number prints the usage.
    if (!n || *n < 1 || *n > ozzle::kSoundCount) return Usage();
    // LoadBook orders the effects by number, so index n - 1 holds effect n.
    return WriteEffect(effects[static_cast<std::size_t>(*n - 1)], out) ? kExitOk : kExitInvalid;
}

int Report(const std::string& in)
{
    const std::vector<Effect> effects = LoadBook(in);
    if (effects.empty()) return kExitInvalid;
    std::printf("%-10s %-12s %7s %7s %6s %6s %6s\n", "file", "effect", "samples", "seconds", "peak", "rms", "clips");
    for (const Effect& effect : effects) {
        const Rendering r = RenderEffect(effect, kEffectRate);
        double energy = 0;
        for (const std::uint8_t sample : r.samples) energy += (sample - 128.0) * (sample - 128.0);
        // RMS of the samples around 128, scaled so that 1 is full scale; a steady sample of 191
        // gives 63 / 127, about 0.5.
        const double rms = std::sqrt(energy / static_cast<double>(r.samples.size())) / 127.0;
        const std::string file = ozzle::EffectFileName(static_cast<ozzle::Sound>(effect.number));
        std::printf("%-10s %-12s %7d %7.3f %6.2f %6.3f %6d\n", file.c_str(), effect.name.c_str(), effect.length,
                    static_cast<double>(effect.length) / kEffectRate, r.peak, rms, r.clipped);
    }
    return kExitOk;
}

int Midi(const std::string& in, const std::string& out)
{
    std::string text;
    if (!Load(in, text)) return kExitInvalid;
    const Score score = ParseScore(text, in);
    return Write(out, WriteMidi(score)) ? kExitOk : kExitInvalid;
}

int CheckMidi(const std::string& path)
{
    std::string text;
    if (!Load(path, text)) return kExitInvalid;
    MidiFile file;
    std::string error;
    // The text is read as-is, and its bytes are copied into the byte vector the MIDI reader takes.
    if (!ReadMidi(std::vector<unsigned char>(text.begin(), text.end()), file, error)) {
        std::cerr << path << ": " << error << "\n";
        return kExitInvalid;
    }
    const MidiSummary summary = Summarise(file);
    std::printf("format %d, %zu tracks, %d ticks per quarter, %d notes, %ld ticks, %.1f seconds\n", file.format,
                file.tracks.size(), file.division, summary.notes, summary.endTick, summary.seconds);
    // A non-empty unbalanced message fails the check even though the file parsed.
    if (!summary.unbalanced.empty()) {
        std::cerr << path << ": " << summary.unbalanced << "\n";
        return kExitInvalid;
    }
    return kExitOk;
}

int Run(const std::vector<std::string>& args)
{
    // Each command must match its word and exact argument count, or the usage is shown. A
    // SourceError from any command is printed here and exits with kExitInvalid.
    try {
        if (args.size() == 3 && args[0] == "effects") return Effects(args[1], args[2]);
        if (args.size() == 4 && args[0] == "effect") return OneEffect(args[1], args[2], args[3]);
        if (args.size() == 2 && args[0] == "report") return Report(args[1]);
        if (args.size() == 3 && args[0] == "midi") return Midi(args[1], args[2]);
        if (args.size() == 2 && args[0] == "check-midi") return CheckMidi(args[1]);
    } catch (const SourceError& error) {
        std::cerr << error.what() << "\n";
        return kExitInvalid;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    ozzle::StandardOutput output("ozzle-audio");
    // argv[0] is dropped, so the first argument is the command word.
    const int exitCode = Run(std::vector<std::string>(argv + 1, argv + argc));
    return output.Finish(exitCode, kExitInvalid);
}
