// The pointer from the window's events while it is over the window, from X11 elsewhere.
#include "platform/pointer_position.h"

#include "platform/warnings.h"
#include "platform/x11.h"

namespace platform {

events::POINT PointerPosition::Now() {
  int x = 0, y = 0;
  if (SDL_GetMouseFocus() == window_) {
    int origin_x = 0, origin_y = 0;
    SDL_GetWindowPosition(window_, &origin_x, &origin_y);
    SDL_GetMouseState(&x, &y);
    last_ = {origin_x + x, origin_y + y};
  } else if (const std::optional<SDL_Point> screen = x11::PointerOnScreen(window_)) {
    // SDL's own global query on X11 is refreshed only by raw input events, which moves made by
    // other programs (XTest, remote desktops) do not send: the X server is asked directly.
    last_ = {screen->x, screen->y};
  } else {
    Warnings().Once("pointer",
                    "the pointer is followed only while it is over the window on this desktop");
  }
  return last_;
}

}  // namespace platform
