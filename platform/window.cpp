// Window creation (class and icon), show and hide, minimize and the exposures that follow
// them, and waiting for the window system.
#include "platform/window.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>

#include "platform/surface.h"

namespace platform {
namespace {

// The class the desktop matches the window to its menu entry by (StartupWMClass).
constexpr const char* kWindowClass = "starzap";

// SDL 2 names the X11 class after the binary's file name, which a renamed copy or a wrapper
// changes; on Wayland it does the same for the app id, and there is nothing to set.
void SetWindowClass(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XClassHint hint{const_cast<char*>(kWindowClass), const_cast<char*>(kWindowClass)};
  XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

}  // namespace

Window::Window(const char* title, const std::string& icon_file, const WindowPlacement& placement)
    : placement_(placement), framed_(placement.Framed()) {
  const int displays = SDL_GetNumVideoDisplays();
  if (placement.display >= displays) {
    std::fprintf(stderr, "starzap: there is no display %d (displays: 0 to %d)\n", placement.display,
                 displays - 1);
    return;
  }
  if (placement.Framed()) {
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(placement.display));
    window_ = SDL_CreateWindow(title, centred, centred, placement.width, placement.height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  } else {
    // Where no window manager honours maximizing, the window still fills the display.
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayBounds(placement.display, &screen);
    window_ = SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_MAXIMIZED);
  }
  if (!window_) {
    std::fprintf(stderr, "starzap: cannot open the window: %s\n", SDL_GetError());
    return;
  }
  SetWindowClass(window_);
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
  minimized_ = false;
  minimizing_ = false;
  // Shown again, the window is drawn afresh: what was painted on it is gone.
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

bool Window::WaitForInput(std::optional<std::int64_t> timeout_ns) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) {
    // Rounded up: waking early only costs another wait, waking late delays a tick.
    const int timeout_ms = timeout_ns ? static_cast<int>((*timeout_ns + 999999) / 1000000) : -1;
    return SDL_WaitEventTimeout(nullptr, timeout_ms) != 0;
  }
  // SDL's own wait pumps the X connection two more times around its poll, and its timeout is
  // in whole milliseconds; ppoll on the connection wakes to the microsecond.
  Display* display = info.info.x11.display;
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
  pollfd x_connection{ConnectionNumber(display), POLLIN, 0};
  timespec timeout{};
  if (timeout_ns) {
    timeout.tv_sec = static_cast<time_t>(*timeout_ns / 1000000000);
    timeout.tv_nsec = static_cast<long>(*timeout_ns % 1000000000);
  }
  return ppoll(&x_connection, 1, timeout_ns ? &timeout : nullptr, nullptr) > 0;
}

void Window::ScreenOrigin(int& x, int& y) const {
  if (framed_) {
    SDL_GetWindowPosition(window_, &x, &y);
    return;
  }
  SDL_Rect display{0, 0, 0, 0};
  SDL_GetDisplayBounds(placement_.display, &display);
  x = display.x;
  y = display.y;
}

void Window::ToggleFullScreen() {
  if (framed_) {
    SDL_GetWindowSize(window_, &framed_w_, &framed_h_);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_RestoreWindow(window_);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, framed_w_, framed_h_);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(placement_.display));
    SDL_SetWindowPosition(window_, centred, centred);
  }
  framed_ = !framed_;
}

std::intptr_t Window::NativeHandle() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<std::intptr_t>(info.info.x11.window);
}

}  // namespace platform
