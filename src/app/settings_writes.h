// Every write of the settings goes through here, so that trouble with the
// settings file is told the same way wherever the write comes from: once
// (a full disk fails every save; the player hears of it again only after a
// save has gone through), and never in the middle of a game, where it waits
// until the game is over.
#pragma once

#include "app/settings/settings_store.h"

#include <QStringList>

#include <functional>

namespace ozzle {

class Prompter;

class SettingsWrites {
public:
    SettingsWrites(const SettingsStore& settings, Prompter& prompter) : settings_(settings), prompter_(prompter) {}

    // `kept`: everything the game keeps, for a fresh file when the old one
    // cannot be read. `holdReports`: a box now would interrupt a game.
    void Follow(std::function<SettingValues()> kept, std::function<bool()> holdReports)
    {
        kept_ = std::move(kept);
        holdReports_ = std::move(holdReports);
    }

    SettingsWriteReport Write(const SettingValues& values);
    // The game is over: what went wrong during it is told now.
    void TellHeldReports();

private:
    const SettingsStore& settings_;
    Prompter& prompter_;
    std::function<SettingValues()> kept_;
    std::function<bool()> holdReports_;
    QStringList held_;
    bool failureTold_ = false;  // told once until a save goes through
};

}  // namespace ozzle
