// The pointer from the window's events while it is over the window, from X11 elsewhere.
#include "platform/pointer_position.h"

#include <SDL_syswm.h>

#include <cstdio>

namespace platform {
namespace {

// SDL's own global query on X11 is refreshed only by raw input events, which moves made by
// other programs (XTest, remote desktops) do not send: the X server is asked directly.
bool QueryScreen(SDL_Window* window, int& x, int& y) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  ::Window root = 0, child = 0;
  int window_x = 0, window_y = 0;
  unsigned int buttons = 0;
  return XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &window_x,
                       &window_y, &buttons) != False;
}

}  // namespace

events::POINT PointerPosition::Now() {
  int x = 0, y = 0;
  if (SDL_GetMouseFocus() == window_) {
    int origin_x = 0, origin_y = 0;
    SDL_GetWindowPosition(window_, &origin_x, &origin_y);
    SDL_GetMouseState(&x, &y);
    last_ = {origin_x + x, origin_y + y};
  } else if (QueryScreen(window_, x, y)) {
    last_ = {x, y};
  } else if (!told_unknown_) {
    told_unknown_ = true;
    std::fprintf(stderr,
                 "starzap: the pointer is followed only while it is over the window on this "
                 "desktop\n");
  }
  return last_;
}

}  // namespace platform
