// "&Pause When Inactive": while it is on, a running game pauses, exactly as
// the Pause command does, when the player turns away from it: another
// program takes the focus, the window is minimised, or the Help window comes
// up. The game then stays paused until the player resumes it. The program's
// own dialogs do not count: they stop the clock themselves while open.
#pragma once

#include <QObject>

#include <functional>

namespace ozzle {

class PauseWhenInactive : public QObject {
    Q_OBJECT
public:
    // `running`: a game is in progress and not paused; `pause`: the Pause command.
    PauseWhenInactive(std::function<bool()> running, std::function<void()> pause);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // What may take the player away.
    void ApplicationStateChanged(Qt::ApplicationState state);
    void WindowStateChanged(Qt::WindowStates states);
    void HelpShown();

private:
    void TurnedAway();

    std::function<bool()> running_;
    std::function<void()> pause_;
    bool enabled_ = true;
};

}  // namespace ozzle
