// What the window remembers between runs: the zoom, full screen, where the
// window stood, and whether a game pauses when the player turns away.
#pragma once

#include "app/settings_store.h"

#include <QPoint>

#include <optional>

namespace ozzle {

struct ViewSettings {
    std::optional<int> zoom;  // nothing yet: the first start chooses one
    bool fullScreen = false;
    std::optional<QPoint> position;
    bool pauseWhenInactive = true;

    // Values that are missing or make no sense keep their defaults.
    static ViewSettings Read(const SettingsStore& settings);
    // What a save writes (through the window's one way of saving settings).
    SettingValues Values() const;
};

}  // namespace ozzle
