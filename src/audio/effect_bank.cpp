/*
 * Turns WAVE bytes into mono float effects at the output rate and keeps one optional slot per game
 * sound. EffectFromWave checks the format, scales 8- or 16-bit samples into -1..1 and stretches
 * them to 44100 a second. Load fills each slot from the file named for its sound, leaving it empty
 * when the file is missing or refused. effect() finds a slot by the sound's number less one.
 */
#include "audio/effect_bank.h"

#include "audio/effect_files.h"
#include "audio/wave_reader.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>

namespace ozzle {
namespace {

// Writes the reason only when the caller passed somewhere to put it; it always yields no effect.
std::optional<Effect> Refuse(QString* why, const QString& reason)
{
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<Effect> EffectFromWave(const QByteArray& bytes, QString* why)
{
    WaveInfo wave;
    std::string error;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    if (!ReadWave(std::span(data, static_cast<std::size_t>(bytes.size())), wave, error))
        return Refuse(why, QString::fromStdString(error));
    if (wave.format != 1) return Refuse(why, QCoreApplication::translate("ozzle::EffectBank", "not PCM", "a sound file"));
    if (wave.channels != 1) return Refuse(why, QCoreApplication::translate("ozzle::EffectBank", "%1 channels, not one", "a sound file").arg(wave.channels));
    const int bits = wave.bitsPerSample;
    if (bits != 8 && bits != 16) return Refuse(why, QCoreApplication::translate("ozzle::EffectBank", "%1 bits a sample", "a sound file").arg(bits));
    // The rate must divide 44100 with a quotient of at most 4: 11025 gives 4, 22050 gives 2 and
    // 44100 gives 1, while 8000 is refused because 44100 is not a multiple of it.
    if (wave.rate <= 0 || kOutputRate % wave.rate != 0 || kOutputRate / wave.rate > 4)
        return Refuse(why, QCoreApplication::translate("ozzle::EffectBank", "%1 samples a second", "a sound file").arg(wave.rate));
    const int step = kOutputRate / wave.rate;
    // Whole samples only, so a trailing odd byte of 16-bit data is dropped.
    const std::size_t count = wave.data.size() / static_cast<std::size_t>(bits / 8);
    std::vector<float> source(count);
    for (std::size_t i = 0; i < count; ++i) {
        // 8-bit data is unsigned around 128 and 16-bit data is signed little-endian: byte 0 gives
        // -1, and bytes 0x00 0x80 give -32768/32768 = -1.
        source[i] = bits == 8 ? (wave.data[i] - 128) / 128.0f
                              : static_cast<std::int16_t>(wave.data[2 * i] | wave.data[2 * i + 1] << 8) / 32768.0f;
    }
    // Up to the output rate by straight lines between the samples.
    Effect effect;
    effect.samples.resize(count * static_cast<std::size_t>(step));
    for (std::size_t i = 0; i < count; ++i) {
        const float from = source[i];
        // The last sample has no successor, so it is held flat for its whole step.
        const float to = i + 1 < count ? source[i + 1] : from;
        for (int k = 0; k < step; ++k)
            effect.samples[i * static_cast<std::size_t>(step) + static_cast<std::size_t>(k)] =
                from + (to - from) * static_cast<float>(k) / static_cast<float>(step);
    }
    return effect;
}

int EffectBank::Load(const QString& folder)
{
    int loaded = 0;
    for (int n = 1; n <= kSoundCount; ++n) {
        QFile file(folder + QLatin1Char('/') + QString::fromStdString(EffectFileName(static_cast<Sound>(n))));
        auto& slot = effects_[static_cast<std::size_t>(n - 1)];
        // Cleared first, so a reload never keeps an effect whose file has since gone.
        slot.reset();
        if (!file.open(QIODevice::ReadOnly)) continue;
        slot = EffectFromWave(file.readAll());
        if (slot) ++loaded;
    }
    return loaded;
}

void EffectBank::Release()
{
    for (auto& slot : effects_) slot.reset();
}

const Effect* EffectBank::effect(Sound sound) const
{
    if (!IsSound(sound)) return nullptr;
    const auto& slot = effects_[static_cast<std::size_t>(SoundNumber(sound) - 1)];
    return slot ? &*slot : nullptr;
}

}  // namespace ozzle
