// A real X session for the tests that drive the program from outside: a
// virtual screen of its own (Xvfb on a free display) with a window manager
// (openbox), real key and mouse events through XTest, and the screen read
// back. Both servers are started by the session and ended by their process ids.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

namespace ozzle::xcb {

// An X window's id (Xlib's own names stay out of the tests: its macros clash with theirs).
using XWindow = unsigned long;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Calls `done` every 20 ms until it holds or `timeout` has passed.
bool WaitUntil(const std::function<bool()>& done, Clock::duration timeout = 10s);

// A started child process, ended by its id.
struct Child {
    pid_t pid = -1;
    // Sends the signal (SIGTERM by default) and waits for the end; none when it has ended.
    void End(int signalNumber = 15);
    // Waits for the end; the exit status, or -1 on a timeout or a signal.
    int Wait(Clock::duration timeout);
    // Not ended yet (an end is collected).
    bool Running();
};

// Starts `program` with `arguments`, the environment `environment` added to
// this one's, in `folder` (unchanged when empty), its output to `log`.
Child Start(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment, const std::string& folder, const std::string& log,
            int keepOpenFd = -1);

class XSession {
public:
    // The screen's size in pixels.
    explicit XSession(QSize screen);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return display_ != nullptr && wmReady_; }
    const QString& Problem() const { return problem_; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }
    
    QSize ScreenSize() const { return screen_; }

    // --- Windows -------------------------------------------------------------
    // The top-level windows the window manager manages, of a process.
    std::vector<XWindow> ClientsOf(pid_t pid) const;
    XWindow Active() const;
    std::string Title(XWindow window) const;
    // The window's inside (no frame) on the screen.
    QRect Geometry(XWindow window) const;
    // The window with the frame the window manager puts around it.
    QRect FrameGeometry(XWindow window) const;
    bool FullScreen(XWindow window) const;
    // A plain window of another program, shown and given the focus.
    XWindow ShowOtherWindow();
    void Activate(XWindow window);

    // --- Input ---------------------------------------------------------------
    // A key by its X name ("Left", "F11", "a", "Escape", "Control_L", "plus").
    void Key(const char* name, bool down);
    // Presses the keys in order and lets them go in reverse ("Control_L", "plus").
    void Tap(std::initializer_list<const char*> keys);
    void MoveTo(QPoint at);
    void Button(bool down);
    void Click(QPoint at);

    // --- The screen ----------------------------------------------------------
    QImage Grab(const QRect& area) const;
    // Keeps a picture of the whole screen for a look after a failure.
    void Shoot(const QString& path) const;
    // For a failure: whether the window manager still runs, what it and the X
    // server said, and the windows it manages.
    std::string Diagnosis();

private:
    unsigned long AtomNamed(const char* name) const;
    std::vector<unsigned long> Property(XWindow window, const char* name, unsigned long type) const;

    QSize screen_;
    QTemporaryDir home_;
    Child xvfb_, openbox_;
    _XDisplay* display_ = nullptr;
    std::string name_;
    bool wmReady_ = false;
    QString problem_;
};

}  // namespace ozzle::xcb
