// MediaMusic: the game's music player, with the commands of a media player
// (open, play, stop, rewind, close) and, when asked for, a report at the end
// of each play: it ended normally (the piece was played to its end) or was
// cut short (stopped, rewound, or replaced by another play). Reports arrive
// on this object's thread through the event queue, never inside a command.
#pragma once

#include "audio/midi_sequencer.h"

#include <QObject>
#include <QString>

namespace ozzle {

enum class MusicReport { Successful, Aborted, Superseded };

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // Plays through `sequencer`, which must outlive the player.
    explicit MusicPlayer(MidiSequencer& sequencer, QObject* parent = nullptr);
    ~MusicPlayer() override;

    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& FileName() const { return fileName_; }

    // Reads the file; false with the reason in `error`.
    bool Open(QString& error);
    bool IsOpen() const { return open_; }
    // From where it stopped; from the start when the piece had ended.
    void Play();
    void Stop();
    void Rewind();
    void Close();

    // Whether the end of a play is reported. Reports still queued when this
    // is switched off are dropped.
    void SetNotify(bool notify) { notify_ = notify; }
    bool Notify() const { return notify_; }

    bool Playing() const { return sequencer_.Playing(); }

signals:
    void Notified(ozzle::MusicReport report);

private:
    // The play in progress, if any, ends with `report`.
    void EndPlay(MusicReport report);
    void Post(MusicReport report, unsigned play);

    MidiSequencer& sequencer_;
    QString fileName_;
    bool open_ = false;
    bool notify_ = false;
    unsigned play_ = 0;  // the play in progress, 0 when none
};

}  // namespace ozzle
