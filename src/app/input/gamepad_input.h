// Gamepads through SDL's game controller interface, for input only: the D-pad
// and the left stick walk, A is Space, B rewinds a practice; every button
// menus and dialogs answer to is told as it is pressed and released (Start
// among them, which pauses: see PadControl). Pads may come and go
// while the game runs. With no pad, or an SDL that cannot start, nothing
// happens and the keyboard alone plays.
#pragma once

#include "app/pad/pad_button.h"
#include "game/game.h"

#include <QObject>
#include <QTimer>

#include <vector>

struct _SDL_GameController;

namespace ozzle {

class GamepadInput : public QObject {
    Q_OBJECT
public:
    GamepadInput();
    ~GamepadInput() override;

    // Starts SDL's game controller part (nothing else of SDL) and opens the
    // pads already plugged in. False when SDL could not start.
    bool Start();
    bool Started() const { return started_; }

    // What the pads hold now, read at the moment of the call.
    HeldKeys Held();
    // Whether a pad holds B (Rewind, in a practice) now.
    bool RewindHeld();
    int PadCount() const { return static_cast<int>(pads_.size()); }

    // Handles SDL's pending events: pads plugged in or out, buttons pressed and released.
    // A timer calls it; tests call it directly.
    void Poll();

signals:
    // Each press and release of a button menus and dialogs answer to, as it comes.
    void buttonPressed(ozzle::PadButton button);
    void buttonReleased(ozzle::PadButton button);

private:
    void Open(int deviceIndex);
    void Close(int instanceId);
    void FollowPadCount();

    QTimer poll_;
    std::vector<_SDL_GameController*> pads_;
    bool started_ = false;
};

}  // namespace ozzle
