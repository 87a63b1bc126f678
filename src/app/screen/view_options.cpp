#include "app/screen/view_options.h"

#include "app/screen/canvas_zoom.h"
#include "app/screen/game_canvas.h"
#include "app/settings/settings_store.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace ozzle {

namespace {

// A remembered place counts only while some screen still shows it.
bool OnSomeScreen(QPoint place)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

}  // namespace

ViewOptions::ViewOptions(QMainWindow& window, GameCanvas& canvas, const SettingsStore& settings, ViewItems items,
                         ViewCallbacks callbacks)
    : window_(window),
      canvas_(canvas),
      items_(items),
      tileLookChanged_(std::move(callbacks.tileLook)),
      save_(std::move(callbacks.save)),
      settings_(ViewSettings::Read(settings)),
      pause_(std::move(callbacks.running), std::move(callbacks.pause))
{
    pause_.SetEnabled(settings_.pauseWhenInactive);
    // The zooms that fit the screen may have changed since it was last open.
    connect(&items_.menu, &QMenu::aboutToShow, this, &ViewOptions::FollowScreen);
    leaveFullScreen_ = new QAction(&window_);
    leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
    window_.addAction(leaveFullScreen_);
    connect(leaveFullScreen_, &QAction::triggered, this, [this] {
        if (ShowsFullScreen()) ToggleFullScreen();
    });
    items_.highContrast.setChecked(settings_.tileLook == pictures::TileLook::HighContrast);
    items_.pauseWhenInactive.setChecked(settings_.pauseWhenInactive);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { pause_.ApplicationStateChanged(state); });
    window_.installEventFilter(this);

    if (!settings_.zoom) {
        const QScreen* screen = Screen();
        const QSize extra(0, window_.menuBar()->sizeHint().height());
        settings_.zoom = screen ? FirstStartZoom(screen->availableGeometry().size(), GameCanvas::kClientSize, extra)
                                : kMinZoom;
    }
    settings_.zoom = std::min(*settings_.zoom, LargestFittingZoom());
    canvas_.SetZoom(*settings_.zoom);
    zoomItem(*settings_.zoom).setChecked(true);
    FitWindow();
    if (settings_.position && OnSomeScreen(*settings_.position)) window_.move(*settings_.position);
    placeBeforeFullScreen_ = window_.pos();
    if (settings_.fullScreen) window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    FollowWindowState();
}

ViewOptions::~ViewOptions() = default;

void ViewOptions::ZoomIn()
{
    ChooseZoom(zoom() + 1);
}

void ViewOptions::ZoomOut()
{
    ChooseZoom(std::max(zoom() - 1, kMinZoom));
}

void ViewOptions::ToggleHighContrast()
{
    const bool on = settings_.tileLook != pictures::TileLook::HighContrast;
    items_.highContrast.setChecked(on);
    settings_.tileLook = on ? pictures::TileLook::HighContrast : pictures::TileLook::Main;
    tileLookChanged_(settings_.tileLook);
    save_(settings_.Values());
}

void ViewOptions::TogglePauseWhenInactive()
{
    settings_.pauseWhenInactive = !settings_.pauseWhenInactive;
    items_.pauseWhenInactive.setChecked(settings_.pauseWhenInactive);
    pause_.SetEnabled(settings_.pauseWhenInactive);
    save_(settings_.Values());
}

void ViewOptions::ChooseZoom(int zoom)
{
    settings_.zoom = std::clamp(zoom, kMinZoom, LargestFittingZoom());
    FollowScreen();
    zoomItem(*settings_.zoom).setChecked(true);
    canvas_.SetZoom(*settings_.zoom);
    // A chosen zoom is a window of that size, also when it was full screen.
    if (ShowsFullScreen()) {
        LeaveFullScreen();
    } else {
        if (window_.isVisible() && window_.isMaximized()) window_.showNormal();
        window_.setWindowState(window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
        settings_.fullScreen = false;
        FitWindow();
        KeepOnScreen();
    }
    FollowWindowState();
    save_(settings_.Values());
}

void ViewOptions::ToggleFullScreen()
{
    if (ShowsFullScreen()) {
        LeaveFullScreen();
    } else {
        placeBeforeFullScreen_ = window_.pos();
        // Decided while the frame is there: a full-screen window has none.
        managerFullScreen_ = window_.frameGeometry() != window_.geometry();
        window_.showFullScreen();
        settings_.fullScreen = true;
        if (!managerFullScreen_) CoverScreen();
    }
    FollowWindowState();
    save_(settings_.Values());
}

// Back to a window at the zoom's size. A window manager gives the window its
// place and size back itself: only once it has done so does the size follow
// the zoom (or a bar that came meanwhile), lest the window go where it was full
// screen. Without one the window is put back here.
void ViewOptions::LeaveFullScreen()
{
    if (window_.isVisible())
        window_.showNormal();
    else
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    settings_.fullScreen = false;
    if (managerFullScreen_ && window_.isVisible()) {
        fitWhenPlaced_ = true;
        return;
    }
    FitWindow();
    window_.move(placeBeforeFullScreen_);
    KeepOnScreen();
}

// Without a window manager nobody else makes the window cover the screen. The
// window's own geometry is set: the widget's would also drop its full-screen state.
void ViewOptions::CoverScreen()
{
    const QScreen* screen = window_.screen();
    if (QWindow* handle = window_.windowHandle(); screen && handle) handle->setGeometry(screen->geometry());
}

// Without a window manager the window's full-screen state may be dropped
// (nobody acts on it) while the window still covers the screen as CoverScreen
// left it: that is full screen too.
bool ViewOptions::ShowsFullScreen() const
{
    if (window_.isFullScreen()) return true;
    const QScreen* screen = window_.screen();
    return settings_.fullScreen && window_.isVisible() && screen && window_.geometry() == screen->geometry();
}

const QScreen* ViewOptions::Screen() const
{
    return window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
}

// The window at a zoom holds the canvas, the menu bar and the taller of the
// bars that come and go below the canvas; with the frame the window manager
// puts around it (known once it is shown), it must fit the screen's available area.
int ViewOptions::LargestFittingZoom() const
{
    const QScreen* screen = Screen();
    if (!screen) return kMaxZoom;
    const QSize available = screen->availableGeometry().size();
    // While the window manager puts its frame round the window, Qt may see a frame smaller than the window.
    const QSize frame =
        window_.isVisible() ? window_.frameGeometry().size().expandedTo(window_.size()) - window_.size() : QSize(0, 0);
    int below = 0;
    for (const QWidget* bar : bars_) below = std::max(below, bar->sizeHint().height());
    const int around = frame.height() + window_.menuBar()->sizeHint().height() + below;
    const qreal dpr = screen->devicePixelRatio();
    for (int zoom = kMaxZoom; zoom > kMinZoom; --zoom) {
        const QSize canvas = WidgetSizeFor(DeviceFactor(zoom, dpr), dpr, GameCanvas::kClientSize);
        if (canvas.width() + frame.width() <= available.width() && canvas.height() + around <= available.height())
            return zoom;
    }
    return kMinZoom;
}

// Only the zooms that fit can be chosen.
void ViewOptions::FollowScreen()
{
    const int largest = LargestFittingZoom();
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) zoomItem(zoom).setEnabled(zoom <= largest);
    items_.zoomIn.setEnabled(zoom() < largest);
}

// A zoom that does not fit (a remembered one, another screen, a bar that now
// counts) comes down to the largest that does.
void ViewOptions::KeepZoomFitting()
{
    FollowScreen();
    const int largest = LargestFittingZoom();
    if (zoom() <= largest) return;
    settings_.zoom = largest;
    zoomItem(largest).setChecked(true);
    canvas_.SetZoom(largest);
    FollowScreen();
    FitWindow();
}

// The layout first sets the window's least size for what it now holds: a
// window manager keeps a window at least as large as the size it was last
// told, so a window still told to hold a bar that has gone would not shrink.
void ViewOptions::FitWindow()
{
    if (window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    canvas_.updateGeometry();
    if (QLayout* layout = window_.layout(); layout && window_.isVisible()) layout->activate();
    window_.resize(window_.sizeHint());
}

// A window made larger, or shown at a remembered place, that would stick out
// past the screen's edge moves back onto it, when it fits. A window manager
// tells the window's frame, and applies a new size, only later: the window is
// placed again once both are known.
void ViewOptions::KeepOnScreen()
{
    PlaceOnScreen();
    placeWhenFramed_ = window_.isVisible();
}

void ViewOptions::PlaceWhenFramed()
{
    const QRect frame = window_.frameGeometry();
    // While being framed, the window may for a moment stand at the frame's own corner.
    if (!placeWhenFramed_ || frame.topLeft() == window_.geometry().topLeft() || !frame.contains(window_.geometry()))
        return;
    placeWhenFramed_ = false;
    QTimer::singleShot(0, this, [this] { PlaceOnScreen(); });
}

void ViewOptions::PlaceOnScreen()
{
    const QScreen* screen = window_.screen();
    if (!screen || ShowsFullScreen() || window_.isMaximized()) return;
    const QRect available = screen->availableGeometry();
    const QRect frame(window_.pos(), window_.frameGeometry().size().expandedTo(window_.size()));
    if (frame.width() > available.width() || frame.height() > available.height()) return;
    window_.move(std::clamp(frame.x(), available.left(), available.right() + 1 - frame.width()),
                 std::clamp(frame.y(), available.top(), available.bottom() + 1 - frame.height()));
}

void ViewOptions::FollowWindowState()
{
    const bool full = ShowsFullScreen();
    items_.fullScreen.setChecked(full);
    leaveFullScreen_->setEnabled(full);
}

void ViewOptions::FollowBar(QWidget& bar)
{
    bars_.push_back(&bar);
    bar.installEventFilter(this);
    KeepZoomFitting();
}

bool ViewOptions::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        std::find(bars_.begin(), bars_.end(), watched) != bars_.end()) {
        // Once the window's layout knows the bar's change.
        QTimer::singleShot(0, this, [this] { FitWindow(); });
        return QObject::eventFilter(watched, event);
    }
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        pause_.WindowStateChanged(window_.windowState());
        [[fallthrough]];
    case QEvent::Resize:  // a window manager that ends full screen may say so only by the size
        if (settings_.fullScreen && !ShowsFullScreen() && window_.isVisible()) settings_.fullScreen = false;
        if (fitWhenPlaced_ && !ShowsFullScreen() && window_.screen() &&
            window_.geometry() != window_.screen()->geometry()) {  // placed again
            fitWhenPlaced_ = false;
            QTimer::singleShot(0, this, [this] {
                if (window_.size() == window_.sizeHint() || ShowsFullScreen()) return;
                FitWindow();
                KeepOnScreen();
            });
        }
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::ActivationChange:  // a manager may frame a shown window without moving it
        PlaceWhenFramed();
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) FollowWindowState();
        break;
    case QEvent::Show:  // full screen from the last run
        if (QWindow* handle = window_.windowHandle())
            connect(handle, &QWindow::screenChanged, this, &ViewOptions::KeepZoomFitting, Qt::UniqueConnection);
        KeepZoomFitting();
        KeepOnScreen();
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
    if (window_.isFullScreen() || window_.isMaximized())
        settings_.position = window_.normalGeometry().topLeft();
    else
        settings_.position = full ? placeBeforeFullScreen_ : window_.pos();
    settings_.fullScreen = full;
    save_(settings_.Values());
}

}  // namespace ozzle
