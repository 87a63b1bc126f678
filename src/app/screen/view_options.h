// What the "&View" menu's items do to the window: the zoom (1× to 4×, but
// never larger than the screen can show: the zooms that do not fit are
// disabled; Ctrl++ and Ctrl+− step it), full screen (F11; Escape or F11 leaves it),
// "&High Contrast Tiles" and "&Pause When Inactive" ("&Controls…" is the
// window's). It
// remembers the zoom, full screen, the window's place, the tiles' look and the
// pause option in the settings, and on the first start chooses the largest
// zoom that fits about 80 % of the screen.
#pragma once

#include "app/screen/pause_when_inactive.h"
#include "app/screen/view_settings.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QScreen;
class QWidget;

namespace ozzle {

class GameCanvas;
class SettingsStore;

// The items of the "&View" menu whose checks and states this keeps.
struct ViewItems {
    QMenu& menu;
    std::array<QAction*, 4> zooms;  // "Zoom &1×" … "Zoom &4×"
    QAction& zoomIn;
    QAction& fullScreen;
    QAction& highContrast;
    QAction& pauseWhenInactive;
};

struct ViewCallbacks {
    std::function<bool()> running;   // a game in progress, not paused
    std::function<void()> pause;     // the Pause command
    std::function<void(pictures::TileLook)> tileLook;  // "&High Contrast Tiles" turned on or off
    std::function<void(const SettingValues&)> save;  // how the window saves settings
};

class ViewOptions : public QObject {
    Q_OBJECT
public:
    // Applies the remembered zoom, place and full screen to the (hidden) window.
    ViewOptions(QMainWindow& window, GameCanvas& canvas, const SettingsStore& settings, ViewItems items,
                ViewCallbacks callbacks);
    ~ViewOptions() override;

    QAction& zoomItem(int zoom) const { return *items_.zooms.at(static_cast<std::size_t>(zoom - 1)); }
    QAction& fullScreenItem() const { return items_.fullScreen; }
    QAction& pauseWhenInactiveItem() const { return items_.pauseWhenInactive; }
    QAction& highContrastItem() const { return items_.highContrast; }
    PauseWhenInactive& pauseWhenInactive() { return pause_; }

    void ChooseZoom(int zoom);  // "Zoom &1×" … "Zoom &4×"
    void ZoomIn();
    void ZoomOut();
    void ToggleFullScreen();    // F11
    void ToggleHighContrast();
    void TogglePauseWhenInactive();
    int zoom() const { return settings_.zoom.value_or(1); }
    pictures::TileLook tileLook() const { return settings_.tileLook; }

    // A bar that comes and goes (the editor's status bar, the replay bar): the
    // window grows and shrinks with it, so the canvas keeps its zoom.
    void FollowBar(QWidget& bar);

    // The Help window has come up.
    void HelpShown() { pause_.HelpShown(); }
    // The window closes: its place and state are written.
    void Remember();
    // Everything this keeps in the settings, as they stand now.
    SettingValues Values() const { return settings_.Values(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QScreen* Screen() const;
    // The largest zoom at which the window fits the screen it is on.
    int LargestFittingZoom() const;
    void FollowScreen();
    void KeepZoomFitting();
    void FitWindow();
    void KeepOnScreen();
    void PlaceWhenFramed();
    void PlaceOnScreen();
    void LeaveFullScreen();
    void CoverScreen();
    bool ShowsFullScreen() const;
    void FollowWindowState();

    QMainWindow& window_;
    GameCanvas& canvas_;
    ViewItems items_;
    std::function<void(pictures::TileLook)> tileLookChanged_;
    std::function<void(const SettingValues&)> save_;
    ViewSettings settings_;
    PauseWhenInactive pause_;
    QAction* leaveFullScreen_ = nullptr;  // Escape, only while full screen
    QPoint placeBeforeFullScreen_;        // where the window goes back to
    // A window manager (one that frames the window) makes it full screen and
    // gives it back its place; without one, this does.
    bool managerFullScreen_ = false;
    bool fitWhenPlaced_ = false;  // … and the size follows once it has
    bool placeWhenFramed_ = false;  // kept on the screen again once the manager has framed and sized it
    std::vector<QWidget*> bars_;
};

}  // namespace ozzle
