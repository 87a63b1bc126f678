/*
 * Builds the small audio files the sound tests load, as byte vectors: a Standard MIDI File
 * compiled from score text, that file wrapped in a RIFF "RMID" form, and a PCM WAVE file. The RIFF
 * and WAVE builders write their header sizes and fields through Put32 and Put16, low byte first.
 * WriteFile saves any of these vectors to disk.
 */
#include "sound_fixture.h"

#include "music.h"

#include <QFile>

namespace ozzle::testing {
namespace {

// Little-endian, as RIFF files want them.
void Put32(std::vector<unsigned char>& out, unsigned long value)
{
    // Byte i carries bits 8i to 8i+7, so 0x12345678 comes out as 78 56 34 12; anything above 32
    // bits is dropped.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// Low byte, then high byte; the casts keep only the low 16 bits.
void Put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

}  // namespace

std::vector<unsigned char> MidiFromNotes(const std::string& notes)
{
    // "fixture" is the file name the parser gives its errors, so a bad fixture score reports
    // itself as fixture.
    return audio::WriteMidi(audio::ParseScore(notes, "fixture"));
}

std::vector<unsigned char> WrapRmid(const std::vector<unsigned char>& smf)
{
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    // The RIFF size counts the form type (4), the data chunk header (8), the data and its pad
    // byte: a 13-byte file gives 4 + 8 + 13 + 1 = 26.
    Put32(out, 4 + 8 + smf.size() + (smf.size() & 1));
    out.insert(out.end(), {'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'});
    Put32(out, smf.size());
    out.insert(out.end(), smf.begin(), smf.end());
    // RIFF chunks hold an even number of bytes, so odd data gets a zero pad that the chunk size
    // above leaves out.
    if (smf.size() & 1) out.push_back(0);
    return out;
}

std::vector<unsigned char> MakeWave(int rate, int bits, const std::vector<int>& samples, int channels)
{
    // samples holds every channel's values one after another, so 100 values at 16 bits give 200
    // bytes whatever the channel count.
    const unsigned long dataBytes = samples.size() * static_cast<unsigned long>(bits / 8);
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    // 36 covers "WAVE" (4), the fmt chunk header and body (8 + 16) and the data chunk header (8).
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(channels));
    Put32(out, static_cast<unsigned long>(rate));
    // Bytes per second, e.g. 11025 * 1 * 8 / 8 = 11025 for 8-bit mono.
    Put32(out, static_cast<unsigned long>(rate * channels * bits / 8));
    Put16(out, static_cast<unsigned>(channels * bits / 8));
    Put16(out, static_cast<unsigned>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int s : samples) {
        // An 8-bit value is written as its low byte, so callers give 0 to 255 with silence at 128;
        // wider samples go out as 16-bit two's complement, e.g. -1 as FF FF.
        if (bits == 8) out.push_back(static_cast<unsigned char>(s));
        else Put16(out, static_cast<unsigned>(s & 0xFFFF));
    }
    return out;
}

void WriteFile(const QString& path, const std::vector<unsigned char>& bytes)
{
    QFile file(path);
    // A file that cannot be opened is skipped without any report.
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace ozzle::testing
