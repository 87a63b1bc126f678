// The real output: one QAudioSink (PulseAudio) on a thread of its own, fed
// from the mixer in small pieces so that an effect is heard within a tick.
#pragma once

#include "audio/audio_output.h"

#include <QThread>

namespace ozzle {

class SinkWorker;

class SinkOutput : public AudioOutput {
public:
    // `bufferMs`: how much the sink may hold ahead of the loudspeaker. An
    // effect waits at most that long behind what is queued; less than this
    // and a busy machine makes the sound drop out. (PulseAudio grants 45 ms
    // for 60 asked: an effect is heard within one 55 ms tick.)
    explicit SinkOutput(int bufferMs = 60);
    ~SinkOutput() override;

    bool Start(Mixer& mixer) override;
    void Stop() override;

    // What the sink granted, in bytes (0 when not running).
    int BufferBytes() const { return bufferBytes_; }

private:
    int bufferMs_;
    int bufferBytes_ = 0;
    QThread thread_;
    SinkWorker* worker_ = nullptr;
};

}  // namespace ozzle
