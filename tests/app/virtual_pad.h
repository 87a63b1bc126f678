// SDL's virtual joystick standing in for a real pad in the tests: one with
// every button and axis of a game controller, which SDL maps by itself.
#pragma once

#include <SDL.h>

namespace ozzle {

// Its device index, or negative (SDL_GetError says why).
inline int AttachVirtualPad()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Ozzle test pad";
    return SDL_JoystickAttachVirtualEx(&desc);
}

}  // namespace ozzle
