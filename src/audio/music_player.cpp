/*
 * Drives a MidiSequencer with media-player commands and turns the ends of plays into Notified
 * reports. Each Play gets a number from the sequencer, kept in play_. A command that cuts a
 * running play posts Aborted or Superseded for it, and the sequencer's end handler posts
 * Successful with the number of the play that ended. Every report goes through the Qt event queue,
 * and Post filters it on delivery.
 */
#include "audio/music_player.h"

#include "audio/effect_bank.h"

#include <QFile>

namespace ozzle {

MusicPlayer::MusicPlayer(MidiSequencer& sequencer, QObject* parent) : QObject(parent), sequencer_(sequencer)
{
    // The end is found on the output's thread; the report is queued to ours.
    sequencer_.SetEndHandler([this](unsigned play) {
        QMetaObject::invokeMethod(this, [this, play] { Post(MusicReport::Successful, play); }, Qt::QueuedConnection);
    });
}

MusicPlayer::~MusicPlayer()
{
    // The handler captures this, so it is cleared before the player goes away.
    sequencer_.SetEndHandler({});
}

bool MusicPlayer::Open(QString& error)
{
    Close();
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Cannot open the music file %1: %2").arg(fileName_, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    const std::vector<unsigned char> bytes(data.begin(), data.end());
    MidiSchedule schedule;
    std::string why;
    if (!ScheduleMidi(bytes, kOutputRate, schedule, why)) {
        error = tr("Cannot play the music file %1: %2").arg(fileName_, QString::fromStdString(why));
        return false;
    }
    sequencer_.SetSchedule(std::move(schedule));
    open_ = true;
    return true;
}

void MusicPlayer::Play()
{
    if (!open_) return;
    // The running play, if any, is reported as Superseded before the new play takes play_.
    EndPlay(MusicReport::Superseded);
    play_ = sequencer_.Play();
}

void MusicPlayer::Stop()
{
    if (!open_) return;
    // EndPlay runs before the sequencer stops, because it reads Playing() to tell whether there is
    // a play to cut.
    EndPlay(MusicReport::Aborted);
    sequencer_.Stop();
}

void MusicPlayer::Rewind()
{
    if (!open_) return;
    EndPlay(MusicReport::Aborted);
    sequencer_.Rewind();
}

void MusicPlayer::Close()
{
    if (!open_) return;
    EndPlay(MusicReport::Aborted);
    sequencer_.Clear();
    open_ = false;
}

void MusicPlayer::EndPlay(MusicReport report)
{
    if (play_ != 0 && sequencer_.Playing()) {
        const unsigned play = play_;
        QMetaObject::invokeMethod(this, [this, report, play] { Post(report, play); }, Qt::QueuedConnection);
    }
    play_ = 0;
}

void MusicPlayer::Post(MusicReport report, unsigned play)
{
    // notify_ is read on delivery, so switching it off also drops reports that are already queued.
    if (!notify_) return;
    // A play that reached its end is reported only if no command came since.
    if (report == MusicReport::Successful && play != play_) return;
    // For example, play 3 ends and its report is queued. If Play has since made play 4, then 3 !=
    // 4 and the report was dropped above. Clearing play_ here means a later command finds no play
    // to report as cut.
    if (report == MusicReport::Successful) play_ = 0;
    emit Notified(report);
}

}  // namespace ozzle
