/*
 * Runs a private X server for tests and drives it from outside. The constructor forks Xvfb, reads
 * the display number Xvfb writes to a pipe, connects with Xlib, then starts openbox and waits for
 * its EWMH check window. The window, property and input methods all go through the one shared
 * display connection, and each input call flushes with XSync so its event reaches the server
 * before the test's next step. Child wraps a forked process id that End, Wait and Running reap
 * with waitpid, resetting the id to -1 once collected. The destructor closes the connection before
 * ending openbox and then Xvfb.
 */
#include "x_session.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace ozzle::xcb {
namespace {

// A window that has gone between listing and asking is no failure.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool WaitUntil(const std::function<bool()>& done, Clock::duration timeout)
{
    // Polls at the start and again after each 20 ms sleep, so the default 10 s timeout gives about
    // 500 calls before giving up.
    const Clock::time_point end = Clock::now() + timeout;
    for (;;) {
        if (done()) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
}

void Child::End(int signalNumber)
{
    if (pid <= 0) return;
    ::kill(pid, signalNumber);
    // Wait resets pid to -1 whenever it collects the child, even after a death by signal, so a
    // still-positive pid here means only a timeout, and only then does SIGKILL follow.
    if (Wait(10s) == -1 && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

int Child::Wait(Clock::duration timeout)
{
    // A pid of zero or less also covers a fork that failed in Start, so ending or waiting on such
    // a Child is a no-op.
    if (pid <= 0) return -1;
    int status = 0;
    const bool ended = WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, timeout);
    if (!ended) return -1;
    pid = -1;
    // A child killed by a signal has been collected but still reports -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Child::Running()
{
    if (pid <= 0) return false;
    // WNOHANG gives 0 for a child still running; collecting the end here means later calls see no
    // process.
    if (::waitpid(pid, nullptr, WNOHANG) != pid) return true;
    pid = -1;
    return false;
}

Child Start(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment, const std::string& folder, const std::string& log,
            int keepOpenFd)
{
    // argv points into words, so words must outlive the fork; the child gets its own copy of both.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Prepared before the fork: the child only puts them in place.
    std::vector<std::string> settings = environment;

    const pid_t pid = ::fork();
    // The parent returns at once, also on fork failure (-1).
    if (pid != 0) return Child{pid};
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    // If the log cannot be opened the child keeps the parent's stdout and stderr.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    // Only stdin, stdout, stderr and keepOpenFd survive into the new program; Xvfb needs its pipe
    // end open to report the display number.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepOpenFd) ::close(fd);
    // putenv keeps the pointer rather than a copy, so the strings in settings must stay alive
    // until execvp, which they do because the child never leaves this function.
    for (std::string& setting : settings) ::putenv(setting.data());
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

XSession::XSession(QSize screen) : screen_(screen)
{
    XSetErrorHandler(IgnoreErrors);
    const std::string home = home_.path().toStdString();
    // Xvfb picks a free display and writes its number to the pipe.
    int numberPipe[2];
    // On any failure the constructor stops early and leaves problem_ set; Ready then reports
    // false, since display_ is null or wmReady_ is false.
    if (::pipe(numberPipe) != 0) {
        problem_ = QStringLiteral("no pipe");
        return;
    }
    // Example: a 640x480 screen gives the argument "640x480x24".
    xvfb_ = Start("Xvfb",
                  {"-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                   std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24", "-nolisten", "tcp"},
                  {}, home, home + "/xvfb.log", numberPipe[1]);
    ::close(numberPipe[1]);
    std::string number;
    pollfd ready{numberPipe[0], POLLIN, 0};
    const Clock::time_point end = Clock::now() + 20s;
    // Bytes are read one at a time until a newline; poll waits up to 100 ms per round against a 20
    // s deadline.
    while (number.find('\n') == std::string::npos && Clock::now() < end) {
        if (::poll(&ready, 1, 100) <= 0) continue;
        char c = 0;
        if (::read(numberPipe[0], &c, 1) != 1) break;
        number += c;
    }
    ::close(numberPipe[0]);
    if (number.find('\n') == std::string::npos) {
        problem_ = QStringLiteral("Xvfb did not start");
        return;
    }
    // Drops the newline, so "99\n" becomes the name ":99".
    number.pop_back();
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) {
        problem_ = QStringLiteral("cannot open display %1").arg(QString::fromStdString(name_));
        return;
    }
    openbox_ = Start("openbox", {"--sm-disable"}, {"DISPLAY=" + name_, "HOME=" + home, "XDG_CONFIG_HOME=" + home},
                     home, home + "/openbox.log");
    // The window manager is there once its check window names itself.
    wmReady_ = WaitUntil(
        [this] {
            const std::vector<unsigned long> check = Property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
            if (check.empty()) return false;
            // The second lookup on the named window is the EWMH self-check; a stale root property
            // from a window that is gone reads as empty here because errors are ignored.
            const std::vector<unsigned long> self = Property(check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
            return !self.empty() && self[0] == check[0];
        },
        20s);
    if (!wmReady_) problem_ = QStringLiteral("openbox did not start");
}

XSession::~XSession()
{
    // The connection is closed first, while Xvfb still runs.
    if (display_) XCloseDisplay(display_);
    openbox_.End();
    xvfb_.End();
}

unsigned long XSession::AtomNamed(const char* name) const
{
    return XInternAtom(display_, name, False);
}

// Reads up to 1024 items of a property; a missing property, one of another type, or one not in
// 32-bit format gives an empty vector. Xlib hands 32-bit items back as longs, which is why the
// data is read as unsigned long.
std::vector<unsigned long> XSession::Property(Window window, const char* name, unsigned long type) const
{
    ::Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display_, window, AtomNamed(name), 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

std::vector<XWindow> XSession::ClientsOf(pid_t pid) const
{
    std::vector<XWindow> found;
    // Only top-level clients that openbox manages are listed, and a window without _NET_WM_PID
    // never matches.
    for (unsigned long window : Property(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> owner = Property(window, "_NET_WM_PID", XA_CARDINAL);
        if (!owner.empty() && static_cast<pid_t>(owner[0]) == pid) found.push_back(window);
    }
    return found;
}

XWindow XSession::Active() const
{
    const std::vector<unsigned long> active = Property(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active[0];
}

// Reads only the UTF-8 _NET_WM_NAME, so a window named only through WM_NAME gives an empty title.
std::string XSession::Title(Window window) const
{
    ::Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, AtomNamed("_NET_WM_NAME"), 0, 1024, False, AtomNamed("UTF8_STRING"), &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return title;
}

QRect XSession::Geometry(Window window) const
{
    XWindowAttributes attributes{};
    // A window that has vanished gives an empty rectangle.
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    // The attributes' x and y are relative to the parent, which may be the window manager's frame,
    // so the origin is translated to root coordinates instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect XSession::FrameGeometry(Window window) const
{
    const QRect inside = Geometry(window);
    const std::vector<unsigned long> extents = Property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // The extents are left, right, top, bottom. Example: inside (100,100, 200x150) with extents
    // 2,2,20,4 becomes (98,80, 204x174).
    if (extents.size() != 4) return inside;
    return inside.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                           static_cast<int>(extents[3]));
}

bool XSession::FullScreen(Window window) const
{
    const unsigned long full = AtomNamed("_NET_WM_STATE_FULLSCREEN");
    for (unsigned long state : Property(window, "_NET_WM_STATE", XA_ATOM))
        if (state == full) return true;
    return false;
}

XWindow XSession::ShowOtherWindow()
{
    const Window root = DefaultRootWindow(display_);
    const Window other = XCreateSimpleWindow(display_, root, 40, 40, 300, 200, 0, 0, 0xffffff);
    XStoreName(display_, other, "Another program");
    XMapWindow(display_, other);
    XSync(display_, False);
    // Activation is asked for only once openbox lists the window among its clients, so the request
    // names a window it manages.
    WaitUntil([&] {
        for (unsigned long window : Property(root, "_NET_CLIENT_LIST", XA_WINDOW))
            if (window == other) return true;
        return false;
    });
    Activate(other);
    return other;
}

void XSession::Activate(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked by a pager: the window manager does it
    event.xclient.data.l[1] = CurrentTime;
    // The message goes to the root window with these masks so the window manager, not the target
    // window, receives it.
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

void XSession::Key(const char* name, bool down)
{
    // The name becomes a keysym and then the keycode currently mapped to it.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XSession::Tap(std::initializer_list<const char*> keys)
{
    for (const char* key : keys) Key(key, true);
    // Example: Tap({"Control_L", "plus"}) presses Control_L, presses plus, releases plus, releases
    // Control_L.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) Key(*key, false);
}

void XSession::MoveTo(QPoint at)
{
    // Screen -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    XSync(display_, False);
}

void XSession::Button(bool down)
{
    // Button 1 is the primary button.
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XSession::Click(QPoint at)
{
    MoveTo(at);
    Button(true);
    Button(false);
}

QImage XSession::Grab(const QRect& area) const
{
    QImage picture(area.size(), QImage::Format_RGB32);
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!image) return {};
    // Each pixel value is used as 0xRRGGBB and given full alpha so the RGB32 image is opaque.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
    XDestroyImage(image);
    return picture;
}

void XSession::Shoot(const QString& path) const
{
    Grab(QRect(QPoint(0, 0), screen_)).save(path);
}

std::string XSession::Diagnosis()
{
    // A log that cannot be opened is shown as "(none)".
    const auto log = [this](const char* name) {
        QFile file(home_.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    };
    // Running() collects openbox's exit if it has ended, so later calls also report it as ended.
    std::string text = std::string("openbox ") + (openbox_.Running() ? "runs" : "has ended") + ", its output:\n" +
                       log("openbox.log") + "\nXvfb's output:\n" + log("xvfb.log") + "\nThe managed windows:\n";
    for (unsigned long window : Property(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW))
        text += "  " + std::to_string(window) + " \"" + Title(window) + "\"\n";
    return text;
}

}  // namespace ozzle::xcb
