/*
 * Runs the real program as a child process in an X session, inside a temporary folder tree of its
 * own, and follows it through the state report the program writes to a file there. The constructor
 * lays out the folders and the optional settings file; Start points the program's home, settings,
 * data and runtime folders into that tree, launches it and waits for its window, the title mode
 * and, if asked, the focus. State, Value and Numbers reread the report on every call, and WaitFor
 * polls it until a line reads as wanted. OnScreen and ColourAt turn canvas pixels into screen
 * points through the report's canvas line, and the destructor kills the child.
 */
#include "game_under_test.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>
#include <utility>

namespace ozzle::xcb {
namespace {

// A file that cannot be opened reads as empty, so a report or log not yet written gives no lines
// instead of an error.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

GameUnderTest::GameUnderTest(XSession& x, Options options) : x_(x), options_(std::move(options))
{
    // The folders exist before any start, and QTemporaryDir removes the whole tree with this
    // object, so no run leaves files behind.
    for (const char* folder : {"home", "config/Ozzle", "data", "start"}) QDir(root_.path()).mkpath(QString::fromLatin1(folder));
    // The home folder is also the runtime folder, which only its owner may enter.
    QFile::setPermissions(root_.path() + QStringLiteral("/home"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Empty settings write no file at all, not an empty one.
    if (!options_.settings.isEmpty()) {
        QFile settings(SettingsFile());
        if (settings.open(QIODevice::WriteOnly)) settings.write(options_.settings);
    }
}

GameUnderTest::~GameUnderTest()
{
    // SIGKILL cannot be caught or ignored, so a program that hangs on a gentler signal cannot hold
    // up the test's teardown.
    process_.End(SIGKILL);
}

QString GameUnderTest::SettingsFolder() const { return root_.path() + QStringLiteral("/config/Ozzle"); }
QString GameUnderTest::SettingsFile() const { return SettingsFolder() + QStringLiteral("/Ozzle.conf"); }
QString GameUnderTest::StartFolder() const { return root_.path() + QStringLiteral("/start"); }
QString GameUnderTest::Log() const { return QString::fromUtf8(ReadAll(root_.path() + QStringLiteral("/ozzle.log"))); }

bool GameUnderTest::Start(bool playable)
{
    // The previous run's report goes first, so a restart cannot pass WaitFor("mode", "Title") on a
    // line left by the run before.
    QFile::remove(root_.path() + QStringLiteral("/state"));
    const std::string root = root_.path().toStdString();
    // Every per-user folder points into the temporary tree, so runs share nothing with each other
    // or with the machine's user; the runtime folder reuses home, which the constructor made
    // owner-only.
    std::vector<std::string> environment{"DISPLAY=" + x_.Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + root + "/home",
                                         "XDG_CONFIG_HOME=" + root + "/config", "XDG_DATA_HOME=" + root + "/data",
                                         "XDG_RUNTIME_DIR=" + root + "/home", "OZZLE_STATE_REPORT=" + root + "/state"};
    environment.insert(environment.end(), options_.environment.begin(), options_.environment.end());
    process_ = xcb::Start(options_.program, {}, environment, root + "/start", root + "/ozzle.log");
    // Cleared so that a window from an earlier run is never taken for this run's window.
    window_ = 0;
    const bool shown = WaitUntil(
        [this] {
            for (XWindow window : x_.ClientsOf(process_.pid))
                if (x_.Title(window).rfind("Ozzle's Garden", 0) == 0) window_ = window;
            return window_ != 0;
        },
        60s);
    // Why a start failed, for the test's output.
    const auto failed = [](const char* why) {
        std::printf("The program's start failed: %s\n", why);
        return false;
    };
    // Checked in the order of the start, so the message names the first step that did not happen.
    if (!shown) return failed("the window manager shows no window of it");
    if (!WaitFor("mode", "Title", 20s)) return failed("no title");
    if (playable && !WaitUntilPlayable()) return failed("the window is not active with the keys on the canvas");
    return true;
}

// The window manager gives a new window the focus; the program sees it a moment later.
bool GameUnderTest::WaitUntilPlayable(Clock::duration timeout)
{
    // If the window is not active after half the time, the window manager is asked to activate it;
    // the three half waits make the whole call last up to 1.5 times the timeout, 15 s for the
    // default 10 s.
    if (!WaitUntilActive(timeout / 2)) x_.Activate(window_);
    return WaitUntilActive(timeout / 2) && WaitFor("focus", "ozzle::GameCanvas", timeout / 2);
}

bool GameUnderTest::WaitUntilActive(Clock::duration timeout) const
{
    return WaitUntil([this] { return x_.Active() == window_; }, timeout);
}

std::map<std::string, std::string> GameUnderTest::State() const
{
    std::map<std::string, std::string> state;
    std::istringstream lines(ReadAll(root_.path() + QStringLiteral("/state")).toStdString());
    for (std::string line; std::getline(lines, line);) {
        // Each line is a name, a space, then the rest as the value, which can hold further spaces
        // ("canvas 10 20 2"); a line with no space is skipped, and a repeated name keeps its last
        // value.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) state[line.substr(0, space)] = line.substr(space + 1);
    }
    return state;
}

std::string GameUnderTest::Value(const std::string& name) const
{
    const std::map<std::string, std::string> state = State();
    const auto found = state.find(name);
    // A missing line reads as empty, so WaitFor on an absent line only succeeds when the value it
    // waits for is empty.
    return found == state.end() ? std::string() : found->second;
}

std::vector<long> GameUnderTest::Numbers(const std::string& name) const
{
    std::vector<long> numbers;
    std::istringstream words(Value(name));
    // Reading stops at the first word that is not a whole number: "10 20 2" gives {10, 20, 2}.
    for (long number = 0; words >> number;) numbers.push_back(number);
    return numbers;
}

bool GameUnderTest::WaitFor(const std::string& name, const std::string& value, Clock::duration timeout) const
{
    return WaitUntil([&] { return Value(name) == value; }, timeout);
}

QPoint GameUnderTest::OnScreen(QPoint canvasPixel) const
{
    const std::vector<long> canvas = Numbers("canvas");  // x y factor
    // Without exactly three numbers, the point (0, 0) is returned.
    if (canvas.size() != 3) return {};
    const int factor = static_cast<int>(canvas[2]);
    // The middle of the enlarged pixel.
    return {static_cast<int>(canvas[0]) + canvasPixel.x() * factor + factor / 2,
            static_cast<int>(canvas[1]) + canvasPixel.y() * factor + factor / 2};
}

QRgb GameUnderTest::ColourAt(QPoint canvasPixel) const
{
    const QImage pixel = x_.Grab(QRect(OnScreen(canvasPixel), QSize(1, 1)));
    // A failed grab reads as colour 0.
    return pixel.isNull() ? 0 : pixel.pixel(0, 0);
}

XWindow GameUnderTest::WaitForOtherActiveWindow(Clock::duration timeout) const
{
    XWindow found = 0;
    WaitUntil(
        [&] {
            const XWindow active = x_.Active();
            // Only an active window of this process that is not the main window counts; 0 is
            // returned once the timeout passes.
            for (XWindow window : x_.ClientsOf(process_.pid))
                if (window == active && window != window_) found = window;
            return found != 0;
        },
        timeout);
    return found;
}

void GameUnderTest::Menu(const char* menuLetter, const char* itemLetter)
{
    // The item's letter waits until a popup is reported open, so it is not typed into a menu bar
    // that has not opened yet; it is still tapped if that wait times out.
    x_.Tap({"Alt_L", menuLetter});
    WaitFor("popup", "1");
    x_.Tap({itemLetter});
}

}  // namespace ozzle::xcb
