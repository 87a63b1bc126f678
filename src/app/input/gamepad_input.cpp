#include "app/input/gamepad_input.h"

#include "app/pad/controller_database.h"
#include "app/settings/settings_store.h"

#include <SDL.h>

#include <QFileInfo>

#include <algorithm>

namespace ozzle {

namespace {

// How far the stick must lean before it counts as a direction (of 32767).
constexpr int kStickDeadZone = 16000;
// Without a pad only plugging one in is awaited; with one, Start must feel prompt.
constexpr int kIdlePollMs = 500;
constexpr int kPadPollMs = 30;

}  // namespace

GamepadInput::GamepadInput()
{
    connect(&poll_, &QTimer::timeout, this, &GamepadInput::Poll);
}

GamepadInput::~GamepadInput()
{
    if (!started_) return;
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Start()
{
    if (started_) return true;
    // Qt has the focus, not an SDL window; SDL must not take over the signals either.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    started_ = true;
    // Before any pad is opened: a pad only these files map would not open as a game controller.
    LoadControllerDatabase(QFileInfo(SettingsStore::FilePath()).path());
    for (int device = 0; device < SDL_NumJoysticks(); ++device) Open(device);
    Poll();  // the added events of those pads are not news any more
    FollowPadCount();
    poll_.start();
    return true;
}

void GamepadInput::Open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(pad);
}

void GamepadInput::Close(int instanceId)
{
    const auto gone = std::find_if(pads_.begin(), pads_.end(), [instanceId](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    if (gone == pads_.end()) return;
    SDL_GameControllerClose(*gone);
    pads_.erase(gone);
}

void GamepadInput::FollowPadCount()
{
    poll_.setInterval(pads_.empty() ? kIdlePollMs : kPadPollMs);
}

void GamepadInput::Poll()
{
    if (!started_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const auto button = PadButtonOfSdl(event.cbutton.button)) emit buttonPressed(*button);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOfSdl(event.cbutton.button)) emit buttonReleased(*button);
            break;
        default: break;
        }
    }
    FollowPadCount();
}

HeldKeys GamepadInput::Held()
{
    HeldKeys held;
    if (!started_ || pads_.empty()) return held;
    SDL_GameControllerUpdate();
    for (SDL_GameController* pad : pads_) {
        const auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
        const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        held.right = held.right || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone;
        held.left = held.left || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone;
        held.up = held.up || button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone;
        held.down = held.down || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone;
        held.space = held.space || button(SDL_CONTROLLER_BUTTON_A);
    }
    return held;
}

bool GamepadInput::RewindHeld()
{
    if (!started_ || pads_.empty()) return false;
    SDL_GameControllerUpdate();
    for (SDL_GameController* pad : pads_)
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B) != 0) return true;
    return false;
}

}  // namespace ozzle
