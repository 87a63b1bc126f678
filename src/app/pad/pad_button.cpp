/*
 * Maps SDL game controller button values onto the pad buttons that menus, dialogs and the letter
 * picker answer to; every other button maps to none.
 */
#include "app/pad/pad_button.h"

#include <SDL.h>

namespace ozzle {

std::optional<PadButton> PadButtonOfSdl(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    // X, Y, Back, the stick buttons and any value outside the layout all land here and yield no
    // pad button.
    default: return std::nullopt;
    }
}

}  // namespace ozzle
