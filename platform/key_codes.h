// SDL's keys and buttons in the window system's codes: the one translation of a key, made as
// it comes in.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// The virtual-key code of a key, or 0 for keys without one here.
std::int16_t VirtualKey(SDL_Keycode key);
// Shift, Ctrl and Alt as the window system's bits 1, 2 and 4.
std::int16_t ShiftState(Uint16 modifiers);
// The left, right and middle mouse buttons as the window system's bits 1, 2 and 4.
std::int16_t ButtonMask(Uint32 buttons);

}  // namespace platform
