// The real program, started in an X session with folders of its own (home,
// settings, recordings, the folder it starts in) and its state report on
// (OZZLE_STATE_REPORT, see src/app/state_report.h).
#pragma once

#include "x_session.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace ozzle::xcb {

class GameUnderTest {
public:
    struct Options {
        QByteArray settings;  // the settings file as it is at the start; none when empty
        std::string program = OZZLE_PROGRAM;
        std::vector<std::string> environment = {};  // "NAME=value", besides the folders and the state report
    };

    GameUnderTest(XSession& x, Options options);
    ~GameUnderTest();

    // Starts the program and waits for its window on the title, shown; with
    // `playable`, also active with the keys on the canvas (no box in front).
    bool Start(bool playable = true);
    bool WaitUntilPlayable(Clock::duration timeout = 10s);
    Child& process() { return process_; }
    XWindow window() const { return window_; }

    // The state report as it stands, by line name; and one line's whole numbers.
    std::map<std::string, std::string> State() const;
    std::string Value(const std::string& name) const;
    std::vector<long> Numbers(const std::string& name) const;
    // Waits until the line reads `value`.
    bool WaitFor(const std::string& name, const std::string& value, Clock::duration timeout = 10s) const;

    // The canvas pixel (x, y) on the screen, and the screen's colour there.
    QPoint OnScreen(QPoint canvasPixel) const;
    QRgb ColourAt(QPoint canvasPixel) const;

    // A window of the program other than the main one, once it is active (a box, a dialog).
    XWindow WaitForOtherActiveWindow(Clock::duration timeout = 10s) const;
    // The main window is active (the window manager has given it the focus).
    bool WaitUntilActive(Clock::duration timeout = 10s) const;

    // "&Game" (or another menu) with the keyboard: Alt and the letter, then the item's letter.
    void Menu(const char* menuLetter, const char* itemLetter);

    QString SettingsFile() const;
    QString SettingsFolder() const;
    QString StartFolder() const;
    QString Log() const;

private:
    XSession& x_;
    QTemporaryDir root_;
    Options options_;
    Child process_;
    XWindow window_ = 0;
};

}  // namespace ozzle::xcb
