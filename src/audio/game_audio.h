// The game's sounds and music, owned by the main window: the sixteen effects
// with the "Sou&nd" switch, and the music (MediaMusic) with the "Music"
// switch. Effects and music share one output stream, so a missing or busy
// sound device is met once, at start-up, and the game then carries on silently.
//
// How the main window uses it:
//   start-up        LoadSounds(), then InitMusic(), after connecting MenuStateChanged
//   each tick       the game's PlayEffect requests go to PlayEffect
//   New             StartMusic() once the game has started
//   Exit Game       StopMusic() (the mode is Title by then)
//   Ctrl+Q, Ctrl+M  ToggleSound(), ToggleMusic() (they check the mode themselves)
//   close           CloseMusic() before the high scores are stored, ReleaseSounds() after
// and mirrors SoundChecked, MusicEnabled and MusicChecked onto the "Sou&nd"
// and "Music" items whenever MenuStateChanged is emitted.
#pragma once

#include "audio/audio_output.h"
#include "audio/effect_bank.h"
#include "audio/midi_sequencer.h"
#include "audio/mixer.h"
#include "audio/music_player.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include <sounds/sounds.h>

namespace ozzle {

inline const QString kMusicFileName = QStringLiteral("music.mid");

// Where a General MIDI SoundFont is looked for, in order.
QStringList SoundFontCandidates();
// The first of them that exists, or empty.
QString FindSoundFont();
// The folders searched for music.mid, in order: the player's own data folder
// (~/.local/share/Ozzle), then the program's (DataFolder: share/ozzle of an
// install, or beside the program in a build).
QStringList MusicFolders();
// The first music.mid in MusicFolders, or empty.
QString FindMusicFile();

class GameAudio : public QObject {
    Q_OBJECT
public:
    // `output` null: the real sound device.
    explicit GameAudio(std::unique_ptr<AudioOutput> output = nullptr, QObject* parent = nullptr);
    ~GameAudio() override;

    // Whether a game is in progress (Mode is "Game"); asked by the switches and the music's loop.
    void SetInGame(std::function<bool()> inGame) { inGame_ = std::move(inGame); }
    // Shows a player error in an "Error" box.
    void SetErrorBox(std::function<void(const QString&)> showError) { showError_ = std::move(showError); }

    // --- Start-up (LoadSounds, then InitMusic) -------------------------------
    // Opens the output and reads the effects from `folder` (SOUNDA.wav …).
    void LoadSounds(const QString& folder = sounds::Folder());
    void InitMusic() { InitMusic(FindMusicFile(), FindSoundFont()); }
    void InitMusic(const QString& musicFile, const QString& soundFont);

    // --- Effects -------------------------------------------------------------
    // Of several requests before control returns to the event loop (one
    // tick), the last is the one heard. A number that is no effect is ignored.
    void PlayEffect(Sound effect);
    void ToggleSound();  // Ctrl+Q: in Game mode only
    bool EffectsAvailable() const { return outputRunning_; }
    bool SoundChecked() const { return soundChecked_; }

    // --- Music ---------------------------------------------------------------
    void StartMusic();   // a game starts (NewGame)
    void ToggleMusic();  // Ctrl+M: in Game mode only
    void StopMusic();    // the game is left (ExitGame)
    void MediaMusicNotify(MusicReport report);
    bool MusicEnabled() const { return musicEnabled_; }
    bool MusicChecked() const { return musicChecked_; }

    // --- Shutdown ------------------------------------------------------------
    // The window closes: the music stops at once, before the high scores are
    // written; the effects and the output go last, once nothing can ask for one.
    void CloseMusic();
    void ReleaseSounds();

    MusicPlayer& MediaMusic() { return player_; }
    const MidiSequencer& sequencer() const { return sequencer_; }
    const Mixer& mixer() const { return mixer_; }
    AudioOutput& output() { return *output_; }

signals:
    void MenuStateChanged();

private:
    void CommitEffect();
    void ShowError(const QString& text);
    bool InGame() const { return inGame_ && inGame_(); }

    std::unique_ptr<AudioOutput> output_;
    MidiSequencer sequencer_;
    Mixer mixer_;
    MusicPlayer player_;
    EffectBank effects_;
    std::function<bool()> inGame_;
    std::function<void(const QString&)> showError_;

    bool outputRunning_ = false;
    bool soundChecked_ = true;
    bool musicEnabled_ = false;
    bool musicChecked_ = false;
    std::optional<Sound> pendingEffect_;  // the tick's last request, not yet started
};

}  // namespace ozzle
