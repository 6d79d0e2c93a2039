// Window creation, show and hide, minimize and the exposures that follow them.
#include "platform/window.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cstdio>
#include <vector>

#include "platform/surface.h"

namespace platform {
namespace {

// How long a show waits for the desktop to expose the window; a bare X server answers at
// once, a window manager within a few milliseconds.
constexpr Uint32 kExposureWaitMs = 100;

}  // namespace

Window::Window(const char* title, const std::string& icon_file) {
  // Where no window manager honours maximizing, the window still fills the screen.
  SDL_Rect screen{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &screen);
  window_ = SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_MAXIMIZED);
  if (!window_) {
    std::fprintf(stderr, "starzap: cannot open the window: %s\n", SDL_GetError());
    return;
  }
  if (SurfacePtr icon{IMG_Load(icon_file.c_str())}) {
    SDL_SetWindowIcon(window_, icon.get());
  } else {
    std::fprintf(stderr, "starzap: no window icon: %s\n", IMG_GetError());
  }
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

void Window::SetWindowState(int state) {
  switch (state) {
    case 1:
      minimizing_ = true;
      SDL_MinimizeWindow(window_);
      break;
    case 2:
      SDL_MaximizeWindow(window_);
      break;
    default:
      SDL_RestoreWindow(window_);
      break;
  }
}

void Window::SetVisible(bool visible) {
  if (!visible) {
    SDL_HideWindow(window_);
    return;
  }
  SDL_ShowWindow(window_);
  AwaitExposure();
}

void Window::AwaitExposure() {
  // Every show, restore and exposure among these asks for the same thing: all drawn afresh.
  const Uint32 start = SDL_GetTicks();
  bool exposed = false;
  std::vector<SDL_Event> others;
  while (!exposed && SDL_GetTicks() - start < kExposureWaitMs) {
    SDL_PumpEvents();
    SDL_Event events[16];
    const int n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i) {
      const SDL_WindowEvent& event = events[i].window;
      switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
          exposed = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          break;
        default:
          others.push_back(events[i]);  // sizes, focus and the rest are for the event loop
          break;
      }
    }
    if (n == 0 && !exposed) SDL_Delay(1);
  }
  for (SDL_Event& event : others) SDL_PushEvent(&event);
  minimized_ = false;
  minimizing_ = false;
  if (redraw_all_) redraw_all_();
}

bool Window::Minimized() {
  minimized_ = true;
  const bool asked = minimizing_;
  minimizing_ = false;
  return !asked;
}

bool Window::Restored() {
  const bool was = minimized_;
  minimized_ = false;
  return was;
}

bool Window::WaitForInput(int timeout_ms) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) {
    return SDL_WaitEventTimeout(nullptr, timeout_ms) != 0;
  }
  // SDL's own wait pumps the X connection two more times around its poll; on a busy frame
  // loop those empty reads are most of the program's system time.
  Display* display = info.info.x11.display;
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
  pollfd x_connection{ConnectionNumber(display), POLLIN, 0};
  return poll(&x_connection, 1, timeout_ms) > 0;
}

std::intptr_t Window::NativeHandle() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<std::intptr_t>(info.info.x11.window);
}

}  // namespace platform
