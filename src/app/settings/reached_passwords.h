// The level passwords this player has reached, remembered for each level
// file by a hash of its contents, so the Level Password dialog can offer
// them. A level counts as reached once a game has been played on it.
#pragma once

#include "app/settings/settings_store.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ozzle {

struct LevelSet;

// The key of a set's list: the first 32 hex digits of LevelSetSha256.
QString LevelSetHash(const LevelSet& levels);

class ReachedPasswords {
public:
    // `save` writes values the way the window saves every setting.
    ReachedPasswords(const SettingsStore& settings, std::function<void(const SettingValues&)> save)
        : settings_(settings), save_(std::move(save))
    {
    }

    // A game is on `level` of `levels` (called every tick; cheap when nothing changed).
    void Note(const LevelSet& levels, int level);
    // The passwords reached in this set, in level order, each once.
    QStringList For(const LevelSet& levels) const;
    // Forgets the last noted level, so that a new game notes its level again.
    void Reset() { lastLevel_ = 0; }

private:
    const SettingsStore& settings_;
    std::function<void(const SettingValues&)> save_;
    int lastLevel_ = 0;
    QString lastHash_;
};

// The settings name of a set's list.
QString ReachedPasswordsName(const QString& hash);

// The lists as two copies of the game save them at once: a level either has
// reached stays reached.
SettingsMerge ReachedLevelsMerge();
// The player's progress on each level file (ProgressStore) as two copies
// save it at once: the marks of both, the better of both bests.
SettingsMerge ProgressMerge();

}  // namespace ozzle
