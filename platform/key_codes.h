// SDL's keys in the window system's virtual-key codes: the one translation of a key, made as
// it comes in.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// The virtual-key code of a key, or 0 for keys without one here.
std::int16_t VirtualKey(SDL_Keycode key);
// Shift, Ctrl and Alt as the window system's bits 1, 2 and 4.
std::int16_t ShiftState(Uint16 modifiers);

}  // namespace platform
