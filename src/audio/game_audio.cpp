/*
 * Owns the output, the MIDI sequencer, the mixer and the music player, and gates effects and music
 * on the output having started, on the mode and on the menu switches. LoadSounds starts the output
 * before reading effects, and InitMusic needs it running plus a music file and a SoundFont on
 * disk. PlayEffect schedules at most one deferred commit, so only a tick's last request reaches
 * the mixer.
 */
#include "audio/game_audio.h"

#include "audio/sink_output.h"
#include "widgets/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ozzle {
namespace {

// FluidSynth's default gain is quiet; this puts the music under the effects.
constexpr double kMusicGain = 0.6;
constexpr float kEffectLevel = 0.7f;

}  // namespace

QStringList SoundFontCandidates()
{
    return {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"), QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
}

QString FindSoundFont()
{
    // The first candidate that exists wins; an empty result makes InitMusic leave music off.
    for (const QString& path : SoundFontCandidates())
        if (QFileInfo(path).isFile()) return path;
    return {};
}

QStringList MusicFolders()
{
    QStringList folders;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty writable location is skipped, leaving only the program's data folder.
    if (!home.isEmpty()) folders << home + QStringLiteral("/Ozzle");
    folders << QDir::cleanPath(DataFolder());
    return folders;
}

QString FindMusicFile()
{
    for (const QString& folder : MusicFolders()) {
        const QString path = folder + QLatin1Char('/') + kMusicFileName;
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

// A null output falls back to the device sink; the sequencer is declared before the mixer and the
// player, so it exists when both take it.
GameAudio::GameAudio(std::unique_ptr<AudioOutput> output, QObject* parent)
    : QObject(parent),
      output_(output ? std::move(output) : std::make_unique<SinkOutput>()),
      sequencer_(kOutputRate),
      mixer_(&sequencer_),
      player_(sequencer_)
{
    mixer_.SetEffectLevel(kEffectLevel);
    connect(&player_, &MusicPlayer::Notified, this, &GameAudio::MediaMusicNotify);
}

GameAudio::~GameAudio()
{
    // The output's thread must be gone before the player and the sequencer.
    output_->Stop();
}

void GameAudio::LoadSounds(const QString& folder)
{
    // Effects are read only when the output started; otherwise the bank stays empty and PlayEffect
    // returns early.
    outputRunning_ = output_->Start(mixer_);
    if (!outputRunning_) return;
    effects_.Load(folder);
}

void GameAudio::InitMusic(const QString& musicFile, const QString& soundFont)
{
    // Both flags are cleared first, so a skipped or failed start leaves music off;
    // MenuStateChanged is emitted on every path.
    musicEnabled_ = false;
    musicChecked_ = false;
    if (outputRunning_ && !musicFile.isEmpty() && QFileInfo(musicFile).isFile() && !soundFont.isEmpty() &&
        QFileInfo(soundFont).isFile()) {
        player_.SetFileName(musicFile);
        std::string why;
        QString error;
        // A SoundFont already loaded is kept, so only the first load can fail here.
        if (!sequencer_.HasSoundFont() && !sequencer_.LoadSoundFont(soundFont.toStdString(), kMusicGain, why)) {
            ShowError(tr("Cannot play music: %1").arg(QString::fromStdString(why)));
        } else if (!player_.Open(error)) {
            ShowError(error);
        } else {
            musicEnabled_ = true;
            musicChecked_ = true;
            player_.SetNotify(true);
        }
    }
    emit MenuStateChanged();
}

void GameAudio::PlayEffect(Sound effect)
{
    if (!outputRunning_ || !soundChecked_ || !IsSound(effect)) return;
    // Only the first request of a tick queues CommitEffect; later ones overwrite the pending
    // sound, so A then B in one tick plays only B.
    if (!pendingEffect_) QMetaObject::invokeMethod(this, &GameAudio::CommitEffect, Qt::QueuedConnection);
    pendingEffect_ = effect;
}

void GameAudio::CommitEffect()
{
    // ReleaseSounds may have run between queueing and this call; the cleared pending sound or the
    // stopped output turns it into a no-op.
    if (!pendingEffect_ || !outputRunning_) return;
    // An effect whose sound did not load plays silence: nothing is heard.
    mixer_.StartEffect(effects_.effect(*pendingEffect_));
    pendingEffect_.reset();
}

void GameAudio::ToggleSound()
{
    if (!InGame()) return;
    soundChecked_ = !soundChecked_;
    emit MenuStateChanged();
}

void GameAudio::StartMusic()
{
    if (!musicEnabled_ || !musicChecked_) return;
    player_.Rewind();
    player_.Play();
    player_.SetNotify(true);
}

void GameAudio::ToggleMusic()
{
    if (!InGame() || !musicEnabled_) return;
    if (musicChecked_) {
        // Notification is turned off before the stop, so MediaMusicNotify, which restarts the
        // piece, gets no report from it.
        player_.SetNotify(false);
        player_.Stop();
    } else {
        player_.Play();
        player_.SetNotify(true);
    }
    musicChecked_ = !musicChecked_;
    emit MenuStateChanged();
}

void GameAudio::StopMusic()
{
    if (musicEnabled_) player_.Stop();
}

void GameAudio::MediaMusicNotify(MusicReport report)
{
    // A piece that finished successfully during a game starts again from the beginning; any other
    // report, or one outside a game, leaves it stopped.
    if (report != MusicReport::Successful || !InGame()) return;
    player_.Rewind();
    player_.Play();
    player_.SetNotify(true);
}

void GameAudio::CloseMusic()
{
    if (!musicEnabled_) return;
    player_.SetNotify(false);
    player_.Stop();
    player_.Close();
}

void GameAudio::ReleaseSounds()
{
    // The output stops first so nothing pulls the mixer while its current effect is dropped and
    // the bank it points into is freed.
    output_->Stop();
    outputRunning_ = false;
    pendingEffect_.reset();
    mixer_.StartEffect(nullptr);
    effects_.Release();
}

void GameAudio::ShowError(const QString& text)
{
    // With no error box set, the message is dropped.
    if (showError_) showError_(text);
}

}  // namespace ozzle
