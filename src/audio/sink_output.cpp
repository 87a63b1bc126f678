#include "audio/sink_output.h"

#include "audio/effect_bank.h"
#include "audio/mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstdint>

namespace ozzle {

namespace {

constexpr int kBytesPerFrame = 4;  // 16-bit stereo

// The sink reads the mix from here, as much as it has room for.
class MixDevice : public QIODevice {
public:
    explicit MixDevice(Mixer& mixer) : mixer_(mixer) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kBytesPerFrame * kOutputRate + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int frames = static_cast<int>(maxSize / kBytesPerFrame);
        mixer_.Render(reinterpret_cast<std::int16_t*>(data), frames);
        return static_cast<qint64>(frames) * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer& mixer_;
};

}  // namespace

// Lives on the output's thread: the sink and its timers belong there.
class SinkWorker : public QObject {
public:
    bool Open(Mixer& mixer, const QAudioDevice& device, int bufferBytes, int& granted)
    {
        QAudioFormat format;
        format.setSampleRate(kOutputRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return false;
        source_ = new MixDevice(mixer);
        source_->setParent(this);
        source_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(bufferBytes);
        sink_->start(source_);
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            Close();
            return false;
        }
        granted = static_cast<int>(sink_->bufferSize());
        return true;
    }
    void Close()
    {
        if (sink_) sink_->stop();
        delete sink_;
        sink_ = nullptr;
        delete source_;
        source_ = nullptr;
    }

private:
    QAudioSink* sink_ = nullptr;
    MixDevice* source_ = nullptr;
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
