/*
 * The three ways of turning away (an inactive application, a minimised window, the Help window)
 * all reach TurnedAway, which pauses only while enabled.
 */
#include "app/screen/pause_when_inactive.h"

namespace ozzle {

PauseWhenInactive::PauseWhenInactive(std::function<bool()> running, std::function<void()> pause)
    : running_(std::move(running)), pause_(std::move(pause))
{
}

void PauseWhenInactive::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) TurnedAway();
}

void PauseWhenInactive::WindowStateChanged(Qt::WindowStates states)
{
    if (states.testFlag(Qt::WindowMinimized)) TurnedAway();
}

void PauseWhenInactive::HelpShown()
{
    TurnedAway();
}

void PauseWhenInactive::TurnedAway()
{
    // Asking running_ first keeps an already paused or finished game from getting a second Pause.
    if (enabled_ && running_()) pause_();
}

}  // namespace ozzle
