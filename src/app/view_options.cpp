/*
 * Builds the View menu and keeps the window's zoom, full screen, place and pause-when-inactive in
 * step with it. Each change is stored in settings_ and written at once through the save callback.
 * The constructor reads the remembered values, picks a first zoom when none is stored, sizes and
 * places the window, and installs itself as the window's event filter. From then on eventFilter
 * follows state changes, resizes and shows, and passes window and application state to the pause
 * helper. Bars given to FollowBar make a window at its fitted size refit when they appear or
 * vanish.
 */
#include "app/view_options.h"

#include "app/canvas_zoom.h"
#include "app/game_canvas.h"
#include "app/settings_store.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace ozzle {

namespace {

// A remembered place counts only while some screen still shows it.
bool OnSomeScreen(QPoint place)
{
    // Uses the available geometry, so a point under a taskbar, or on a screen no longer listed,
    // does not count.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

}  // namespace

ViewOptions::ViewOptions(QMainWindow& window, GameCanvas& canvas, const SettingsStore& settings,
                         ViewCallbacks callbacks)
    : window_(window),
      canvas_(canvas),
      save_(std::move(callbacks.save)),
      settings_(ViewSettings::Read(settings)),
      pause_(std::move(callbacks.running), std::move(callbacks.pause))
{
    pause_.SetEnabled(settings_.pauseWhenInactive);
    BuildMenu();
    connect(controls_, &QAction::triggered, this, [controls = std::move(callbacks.controls)] { controls(); });
    // Connected after BuildMenu has set the check from the settings, so setting it at start-up
    // calls no callback and saves nothing.
    connect(highContrast_, &QAction::toggled, this, [this, changed = std::move(callbacks.tileLook)](bool on) {
        settings_.tileLook = on ? pictures::TileLook::HighContrast : pictures::TileLook::Main;
        changed(settings_.tileLook);
        save_(settings_.Values());
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { pause_.ApplicationStateChanged(state); });
    window_.installEventFilter(this);

    // With no stored zoom, FirstStartZoom weighs the screen's free area against the canvas's
    // client size plus the menu bar's height. With no screen at all, the smallest zoom is used.
    if (!settings_.zoom) {
        const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        const QSize extra(0, window_.menuBar()->sizeHint().height());
        settings_.zoom = screen ? FirstStartZoom(screen->availableGeometry().size(), GameCanvas::kClientSize, extra)
                                : kMinZoom;
    }
    // The zoom goes to the canvas before FitWindow, so the size hint it reads reflects the new
    // zoom.
    canvas_.SetZoom(*settings_.zoom);
    zoomItem(*settings_.zoom).setChecked(true);
    FitWindow();
    if (settings_.position && OnSomeScreen(*settings_.position)) window_.move(*settings_.position);
    // Taken after the move, so leaving a full screen restored from the last run puts the window
    // back at its remembered place.
    placeBeforeFullScreen_ = window_.pos();
    if (settings_.fullScreen) window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    FollowWindowState();
}

ViewOptions::~ViewOptions() = default;

void ViewOptions::BuildMenu()
{
    menu_ = new QMenu(QStringLiteral("&View"), &window_);
    auto* zooms = new QActionGroup(menu_);
    // Each zoom from kMinZoom to kMaxZoom gets its own item, stored at index zoom−1 of zoomItems_
    // (zoom 2 at index 1).
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
        QAction* item = menu_->addAction(QStringLiteral("Zoom &%1×").arg(zoom));
        item->setCheckable(true);
        zooms->addAction(item);
        connect(item, &QAction::triggered, this, [this, zoom] { ChooseZoom(zoom); });
        zoomItems_[static_cast<std::size_t>(zoom - 1)] = item;
    }
    // Ctrl+1 … Ctrl+6 are the editor's tools: the zoom steps with Ctrl++ and Ctrl+−.
    QAction* zoomIn = menu_->addAction(QStringLiteral("Zoom &In"));
    zoomIn->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    // The steps stop at the ends. Zoom In at kMaxZoom chooses kMaxZoom again, which still leaves
    // full screen and refits the window.
    connect(zoomIn, &QAction::triggered, this, [this] { ChooseZoom(std::min(zoom() + 1, kMaxZoom)); });
    QAction* zoomOut = menu_->addAction(QStringLiteral("Zoom &Out"));
    zoomOut->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    connect(zoomOut, &QAction::triggered, this, [this] { ChooseZoom(std::max(zoom() - 1, kMinZoom)); });
    menu_->addSeparator();
    fullScreen_ = menu_->addAction(QStringLiteral("&Full Screen"));
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreen_->setCheckable(true);
    // The check follows the window's state, not the click.
    connect(fullScreen_, &QAction::triggered, this, [this] { ToggleFullScreen(); });
    // Escape lives on the window rather than in the menu, and FollowWindowState enables it only
    // while full screen, so the key is not taken otherwise.
    leaveFullScreen_ = new QAction(&window_);
    leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
    window_.addAction(leaveFullScreen_);
    connect(leaveFullScreen_, &QAction::triggered, this, [this] {
        if (ShowsFullScreen()) ToggleFullScreen();
    });
    highContrast_ = menu_->addAction(QStringLiteral("&High Contrast Tiles"));
    highContrast_->setCheckable(true);
    highContrast_->setChecked(settings_.tileLook == pictures::TileLook::HighContrast);
    menu_->addSeparator();
    pauseWhenInactive_ = menu_->addAction(QStringLiteral("&Pause When Inactive"));
    pauseWhenInactive_->setCheckable(true);
    pauseWhenInactive_->setChecked(settings_.pauseWhenInactive);
    // Connected after setChecked, for the same reason as the high-contrast item.
    connect(pauseWhenInactive_, &QAction::toggled, this, [this](bool on) {
        settings_.pauseWhenInactive = on;
        pause_.SetEnabled(on);
        save_(settings_.Values());
    });
    controls_ = menu_->addAction(QStringLiteral("&Controls…"));
}

void ViewOptions::ChooseZoom(int zoom)
{
    settings_.zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    zoomItem(*settings_.zoom).setChecked(true);
    canvas_.SetZoom(*settings_.zoom);
    // A chosen zoom is a window of that size, also when it was full screen.
    const bool wasFullScreen = ShowsFullScreen();
    // showNormal is called only for a visible window, because it would also show a hidden one. The
    // state bits are cleared in both cases.
    if (window_.isVisible() && (window_.isFullScreen() || window_.isMaximized())) window_.showNormal();
    window_.setWindowState(window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    settings_.fullScreen = false;
    FitWindow();
    if (wasFullScreen) window_.move(placeBeforeFullScreen_);
    KeepOnScreen();
    FollowWindowState();
    save_(settings_.Values());
}

void ViewOptions::ToggleFullScreen()
{
    if (ShowsFullScreen()) {
        window_.showNormal();
        settings_.fullScreen = false;
        FitWindow();
        window_.move(placeBeforeFullScreen_);
    } else {
        placeBeforeFullScreen_ = window_.pos();
        window_.showFullScreen();
        settings_.fullScreen = true;
        CoverScreen();
    }
    FollowWindowState();
    save_(settings_.Values());
}

// Without a window manager nobody else makes the window cover the screen.
void ViewOptions::CoverScreen()
{
    if (const QScreen* screen = window_.screen()) window_.setGeometry(screen->geometry());
}

// Without a window manager the window system drops the window's full-screen
// state as soon as it is set (nobody acts on it), while the window still
// covers the screen as CoverScreen left it: that is full screen too.
bool ViewOptions::ShowsFullScreen() const
{
    if (window_.isFullScreen()) return true;
    const QScreen* screen = window_.screen();
    // The stored flag is required too, so a window that merely matches the screen's size without
    // having been made full screen here does not count.
    return settings_.fullScreen && window_.isVisible() && screen && window_.geometry() == screen->geometry();
}

void ViewOptions::FitWindow()
{
    if (window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    // updateGeometry lets the window's size hint take the canvas's new zoom into account.
    // fittedSize_ keeps the result so eventFilter can tell a window still at its zoom's size from
    // one the player resized.
    canvas_.updateGeometry();
    fittedSize_ = window_.sizeHint();
    window_.resize(fittedSize_);
}

// A window made larger that would stick out past the screen's edge moves back
// onto it, when it fits.
void ViewOptions::KeepOnScreen()
{
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Uses the frame's size, never smaller than the client area in either dimension, at the
    // window's position.
    const QRect frame(window_.pos(), window_.frameGeometry().size().expandedTo(window_.size()));
    // A window too big for the free area is left where it is rather than pinned to one edge.
    if (frame.width() > available.width() || frame.height() > available.height()) return;
    // QRect's right() is left()+width()−1, hence the +1. For example, with a free area from x 0 to
    // 1919 and a frame 800 wide at x 1500, the window moves to x 1120.
    window_.move(std::clamp(frame.x(), available.left(), available.right() + 1 - frame.width()),
                 std::clamp(frame.y(), available.top(), available.bottom() + 1 - frame.height()));
}

void ViewOptions::FollowWindowState()
{
    const bool full = ShowsFullScreen();
    fullScreen_->setChecked(full);
    leaveFullScreen_->setEnabled(full);
}

void ViewOptions::FollowBar(QWidget& bar)
{
    bars_.push_back(&bar);
    bar.installEventFilter(this);
}

bool ViewOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A bar appearing or vanishing changes the window's size hint. The refit is posted with a
    // zero-delay timer so it runs after this event has been handled.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        std::find(bars_.begin(), bars_.end(), watched) != bars_.end()) {
        // Only a window at its zoom's size follows; one the player has made larger stays as it is.
        if (window_.size() == fittedSize_) QTimer::singleShot(0, this, [this] { FitWindow(); });
        return QObject::eventFilter(watched, event);
    }
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // The window's new state goes to the pause helper first, then the case falls into the
        // resize check.
        pause_.WindowStateChanged(window_.windowState());
        [[fallthrough]];
    case QEvent::Resize:  // a window manager that ends full screen may say so only by the size
        // A full screen that was ended elsewhere clears the stored flag. This happens only while
        // the window is visible, since a hidden window never shows full screen and would otherwise
        // lose the flag at start-up.
        if (settings_.fullScreen && !ShowsFullScreen() && window_.isVisible()) settings_.fullScreen = false;
        FollowWindowState();
        break;
    case QEvent::Show:  // full screen from the last run
        // Sets the state again if it was dropped before the show, then covers the screen for
        // window systems that do not.
        if (settings_.fullScreen && !window_.isFullScreen()) window_.setWindowState(Qt::WindowFullScreen);
        if (settings_.fullScreen) CoverScreen();
        FollowWindowState();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void ViewOptions::Remember()
{
    const bool full = ShowsFullScreen();
    // A full-screen or maximized window stores its normal geometry's corner, so the next run
    // starts where the window stood before. A full screen kept only by CoverScreen stores the
    // place saved before it.
    if (window_.isFullScreen() || window_.isMaximized())
        settings_.position = window_.normalGeometry().topLeft();
    else
        settings_.position = full ? placeBeforeFullScreen_ : window_.pos();
    settings_.fullScreen = full;
    save_(settings_.Values());
}

}  // namespace ozzle
