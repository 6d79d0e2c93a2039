// Window creation (full screen, class and icon), show and hide, minimize and the exposures
// that follow them, and waiting for the window system.
#include "platform/window.h"

#include <algorithm>
#include <cstdio>

#include "platform/window_icon.h"
#include "platform/x11.h"

namespace platform {
namespace {

// The class the desktop matches the window to its menu entry by (StartupWMClass).
constexpr const char* kWindowClass = "starzap";

// SDL asks X11 compositors to leave its windows alone, which would keep the see-through mode
// opaque under one; the window makes no such request.
SDL_Window* CreateComposited(const char* title, int x, int y, int w, int h, Uint32 flags) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_Window* window = SDL_CreateWindow(title, x, y, w, h, flags);
  SDL_ResetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR);
  return window;
}

// A window larger than its display shows no more of the game and only costs its framebuffer's
// memory and drawing time: its sides are bound to the display's, as the full screen's are.
void FitToDisplay(int display, int& w, int& h) {
  SDL_Rect screen{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(display, &screen) != 0 || screen.w <= 0 || screen.h <= 0) return;
  w = std::min(w, screen.w);
  h = std::min(h, screen.h);
}

}  // namespace

Window::Window(const char* title, const std::vector<std::string>& icon_files,
               const WindowPlacement& placement)
    : icon_files_(icon_files), placement_(placement), framed_(placement.Framed()) {
  const int displays = SDL_GetNumVideoDisplays();
  if (placement.display >= displays) {
    std::fprintf(stderr, "starzap: there is no display %d (displays: 0 to %d)\n", placement.display,
                 displays - 1);
    return;
  }
  if (placement.Framed()) {
    int w = placement.width, h = placement.height;
    FitToDisplay(placement.display, w, h);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(placement.display));
    window_ =
        CreateComposited(title, centred, centred, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  } else {
    // Full screen, not maximized: a maximized window stops at the desktop's panels, which
    // would hide the ship standing on the bottom edge. Where no window manager honours it,
    // the window still covers the display it is placed on.
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayBounds(placement.display, &screen);
    window_ = CreateComposited(title, screen.x, screen.y, screen.w, screen.h,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  }
  if (!window_) {
    std::fprintf(stderr, "starzap: cannot open the window: %s\n", SDL_GetError());
    return;
  }
  if (!framed_) SetFullScreen(true);
  // SDL 2 names the X11 class after the binary's file name, which a renamed copy or a wrapper
  // changes; on Wayland it does the same for the app id, and there is nothing to set.
  x11::SetClassHint(window_, kWindowClass);
  // The smallest icon for now, decoded in a moment; every size once the first frame is up.
  if (!icon_files_.empty()) SetWindowIcon(window_, {icon_files_.front()});
  // A click that gives the window the focus is a click like any other: on X11 SDL drops one
  // that comes within 10 ms of the focus, which a full-screen window gains as it is shown.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL's own exposure event does not say where: the raw one does, and only that part loses
  // what was painted.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

void Window::SetEveryIcon() {
  SetWindowIcon(window_, icon_files_);
}

void Window::Withdraw() {
  if (!x11::Withdraw(window_)) SDL_HideWindow(window_);
}

void Window::SetWindowState(scene::WindowState state) {
  switch (state) {
    case scene::WindowState::kMinimized:
      minimizing_ = true;
      SDL_MinimizeWindow(window_);
      break;
    case scene::WindowState::kMaximized:
      SDL_MaximizeWindow(window_);
      break;
    case scene::WindowState::kNormal:
      SDL_RestoreWindow(window_);
      break;
  }
}

void Window::SetVisible(bool visible) {
  if (!visible) {
    FinishShowing();
    SDL_HideWindow(window_);
    return;
  }
  // Mapped in the full-screen state, and asked again once mapped: a window manager that has
  // just let go of the hidden window may wipe the state it finds on it only after the map.
  if (!framed_) SetFullScreen(true);
  show_pending_ = true;
  // On X11 the window manager maps a hidden window on the other core while the frame is drawn
  // on this one; SDL's own show would wait for it first.
  const bool hidden = (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0;
  if (!hidden || !x11::RequestMap(window_)) FinishShowing();
  AwaitExposure();
  minimized_ = false;
  minimizing_ = false;
  // Shown again, the window is drawn afresh: what was painted on it is gone.
  if (redraw_all_) redraw_all_();
}

void Window::FinishShowing() {
  if (!std::exchange(show_pending_, false)) return;
  // Waits for the map only if it has not come yet.
  SDL_ShowWindow(window_);
  if (!framed_) SetFullScreen(true);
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
  if (const std::optional<bool> input = x11::WaitForInput(window_, timeout_ns)) return *input;
  // Rounded up: waking early only costs another wait, waking late delays a tick.
  const int timeout_ms = timeout_ns ? static_cast<int>((*timeout_ns + 999999) / 1000000) : -1;
  return SDL_WaitEventTimeout(nullptr, timeout_ms) != 0;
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

std::optional<scene::PixelRect> Window::ExposedArea(const SDL_SysWMmsg& message) const {
  return x11::ExposedArea(message, NativeHandle());
}

void Window::SetFramedSize(int w, int h) {
  FitToDisplay(placement_.display, w, h);
  framed_w_ = w;
  framed_h_ = h;
}

void Window::SetFullScreen(bool full_screen) {
  // On X11 the window manager alone is asked: SDL would wait up to 100 ms for it to move the
  // window, at every show and every hide, and a window that already covers the screen is not
  // moved.
  if (!x11::SetFullScreen(window_, full_screen)) {
    SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

void Window::ToggleFullScreen() {
  if (framed_) {
    SDL_GetWindowSize(window_, &framed_w_, &framed_h_);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SetFullScreen(true);
  } else {
    SetFullScreen(false);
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
  return x11::WindowId(window_);
}

}  // namespace platform
