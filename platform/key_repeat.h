// The keyboard's auto-repeat pace, which held gamepad keys follow too.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

struct KeyRepeat {
  std::int64_t delay_ms;     // from the press to the first repeat
  std::int64_t interval_ms;  // between repeats
};

// The X server's own default: the first repeat after 660 ms, then 25 a second.
inline constexpr KeyRepeat kDefaultKeyRepeat{660, 40};

// The desktop's setting for the display the window is on, else the default.
KeyRepeat DesktopKeyRepeat(SDL_Window* window);

}  // namespace platform
