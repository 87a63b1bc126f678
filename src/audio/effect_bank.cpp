#include "audio/effect_bank.h"

#include <QFile>

#include <cstdint>

namespace ozzle {
namespace {

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::optional<Effect> Refuse(QString* why, const QString& reason)
{
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<Effect> DecodeWave(const QByteArray& bytes, QString* why)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return Refuse(why, QStringLiteral("not a RIFF WAVE file"));
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype length = Little(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (length > bytes.size() - body) return Refuse(why, QStringLiteral("chunk '%1' runs past the end").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            if (length < 16) return Refuse(why, QStringLiteral("format chunk too short"));
            if (Little(bytes, body, 2) != 1) return Refuse(why, QStringLiteral("not PCM"));
            channels = static_cast<int>(Little(bytes, body + 2, 2));
            rate = static_cast<int>(Little(bytes, body + 4, 4));
            bits = static_cast<int>(Little(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Refuse(why, QStringLiteral("data before the format"));
            if (channels != 1) return Refuse(why, QStringLiteral("%1 channels, not one").arg(channels));
            if (bits != 8 && bits != 16) return Refuse(why, QStringLiteral("%1 bits a sample").arg(bits));
            if (rate <= 0 || kOutputRate % rate != 0 || kOutputRate / rate > 4)
                return Refuse(why, QStringLiteral("%1 samples a second").arg(rate));
            const int step = kOutputRate / rate;
            const qsizetype count = length / (bits / 8);
            std::vector<float> source(static_cast<std::size_t>(count));
            for (qsizetype i = 0; i < count; ++i) {
                source[static_cast<std::size_t>(i)] =
                    bits == 8 ? (static_cast<std::uint8_t>(bytes[body + i]) - 128) / 128.0f
                              : static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2)) / 32768.0f;
            }
            // Up to the output rate by straight lines between the samples.
            Effect effect;
            effect.samples.resize(static_cast<std::size_t>(count * step));
            for (qsizetype i = 0; i < count; ++i) {
                const float from = source[static_cast<std::size_t>(i)];
                const float to = i + 1 < count ? source[static_cast<std::size_t>(i + 1)] : from;
                for (int k = 0; k < step; ++k)
                    effect.samples[static_cast<std::size_t>(i * step + k)] = from + (to - from) * static_cast<float>(k) / static_cast<float>(step);
            }
            return effect;
        }
        at = body + length + (length & 1);
    }
    return Refuse(why, QStringLiteral("no data chunk"));
}

QString EffectResourceName(int number)
{
    return QStringLiteral("SOUND") + QChar(64 + number);
}

int EffectBank::Load(const QString& folder)
{
    int loaded = 0;
    for (int n = 1; n <= kEffectCount; ++n) {
        QFile file(folder + QLatin1Char('/') + EffectResourceName(n) + QStringLiteral(".wav"));
        auto& slot = effects_[static_cast<std::size_t>(n - 1)];
        slot.reset();
        if (!file.open(QIODevice::ReadOnly)) continue;
        slot = DecodeWave(file.readAll());
        if (slot) ++loaded;
    }
    return loaded;
}

void EffectBank::Release()
{
    for (auto& slot : effects_) slot.reset();
}

const Effect* EffectBank::effect(int number) const
{
    if (number < 1 || number > kEffectCount) return nullptr;
    const auto& slot = effects_[static_cast<std::size_t>(number - 1)];
    return slot ? &*slot : nullptr;
}

}  // namespace ozzle
