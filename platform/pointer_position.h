// Where the pointer is on the screen, as far as the window system lets the game know it.
#pragma once

#include <SDL.h>

#include "events/platform.h"

namespace platform {

// Over the window: the window's own pointer events plus the window's origin, current with every
// move. Elsewhere: a fresh query of the screen on X11. Wayland tells no program where the
// pointer is off its windows, so there the last place over the window stays (said once).
class PointerPosition {
 public:
  explicit PointerPosition(SDL_Window* window) : window_(window) {}
  events::POINT Now();

 private:
  SDL_Window* window_;
  events::POINT last_;
};

}  // namespace platform
