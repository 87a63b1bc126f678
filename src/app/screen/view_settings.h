// What the window remembers between runs: the zoom, full screen, where the
// window stood, whether a game pauses when the player turns away, and the
// look of the tiles.
#pragma once

#include "app/settings/settings_store.h"

#include <art/pictures.h>

#include <QPoint>

#include <optional>

namespace ozzle {

struct ViewSettings {
    std::optional<int> zoom;  // nothing yet: the first start chooses one
    bool fullScreen = false;
    std::optional<QPoint> position;
    bool pauseWhenInactive = true;
    pictures::TileLook tileLook = pictures::TileLook::Main;

    // Values that are missing or make no sense keep their defaults.
    static ViewSettings Read(const SettingsStore& settings);
    // What a save writes (through the window's one way of saving settings).
    SettingValues Values() const;
};

}  // namespace ozzle
