#include "audio/sink_output.h"

#include "audio/effect_bank.h"
#include "audio/mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace ozzle {

namespace {

constexpr int kBytesPerFrame = 4;  // 16-bit stereo
constexpr int kFeedMs = 4;         // how often the sink is topped up

}  // namespace

// Lives on the output's thread: the sink and its timer belong there. Every few
// milliseconds it mixes exactly as much as the sink has room for, so what is
// queued ahead of the loudspeaker never exceeds the sink's small buffer and a
// new effect is heard soon after it is asked for.
class SinkWorker : public QObject {
public:
    bool Open(Mixer& mixer, const QAudioDevice& device, int bufferBytes, int& granted)
    {
        QAudioFormat format;
        format.setSampleRate(kOutputRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return false;
        mixer_ = &mixer;
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(bufferBytes);
        device_ = sink_->start();
        if (!device_ || sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            Close();
            return false;
        }
        granted = static_cast<int>(sink_->bufferSize());
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &SinkWorker::Feed);
        timer_->start(kFeedMs);
        Feed();
        return true;
    }
    void Close()
    {
        delete timer_;
        timer_ = nullptr;
        if (sink_) sink_->stop();
        delete sink_;
        sink_ = nullptr;
        device_ = nullptr;
    }

private:
    void Feed()
    {
        // A sink that has failed (the server went away) is left alone: the game goes on silently.
        if (!sink_ || !device_ || sink_->state() == QAudio::StoppedState) return;
        const int frames = static_cast<int>(sink_->bytesFree() / kBytesPerFrame);
        if (frames <= 0) return;
        buffer_.resize(static_cast<std::size_t>(frames) * 2);
        mixer_->Render(buffer_.data(), frames);
        device_->write(reinterpret_cast<const char*>(buffer_.data()), static_cast<qint64>(frames) * kBytesPerFrame);
    }

    Mixer* mixer_ = nullptr;
    QAudioSink* sink_ = nullptr;
    QIODevice* device_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<std::int16_t> buffer_;
};

SinkOutput::SinkOutput(int bufferMs) : bufferMs_(bufferMs)
{
    thread_.setObjectName(QStringLiteral("ozzle-audio"));
}

SinkOutput::~SinkOutput()
{
    Stop();
}

bool SinkOutput::Start(Mixer& mixer)
{
    Stop();
    // Without a sound server Qt lists no outputs: the game is silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    worker_ = new SinkWorker;
    thread_.start();
    worker_->moveToThread(&thread_);
    bool opened = false;
    int granted = 0;
    const int wanted = kOutputRate * kBytesPerFrame * bufferMs_ / 1000;
    QMetaObject::invokeMethod(
        worker_, [&] { opened = worker_->Open(mixer, device, wanted, granted); }, Qt::BlockingQueuedConnection);
    if (!opened) {
        Stop();
        return false;
    }
    bufferBytes_ = granted;
    return true;
}

void SinkOutput::Stop()
{
    if (!worker_) return;
    SinkWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] {
            worker->Close();
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    worker_ = nullptr;
    thread_.quit();
    thread_.wait();
    bufferBytes_ = 0;
}

}  // namespace ozzle
