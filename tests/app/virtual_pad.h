// SDL's virtual joystick standing in for a real pad in the tests: one with
// every button and axis of a game controller, which SDL maps by itself.
#pragma once

#include <SDL.h>

#include <QChar>
#include <QHash>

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

// SDL's button for a letter of the pad tests' tables (tests/app/pad/pad_test_buttons.h):
// u d l r (D-pad), a b, s (Start), [ ] (shoulders); -1 for any other.
inline int SdlButtonOfLetter(QChar letter)
{
    static const QHash<QChar, int> kButtons = {
        {'u', SDL_CONTROLLER_BUTTON_DPAD_UP},      {'d', SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {'l', SDL_CONTROLLER_BUTTON_DPAD_LEFT},    {'r', SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {'a', SDL_CONTROLLER_BUTTON_A},            {'b', SDL_CONTROLLER_BUTTON_B},
        {'s', SDL_CONTROLLER_BUTTON_START},        {'[', SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {']', SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    };
    return kButtons.value(letter, -1);
}

}  // namespace ozzle
