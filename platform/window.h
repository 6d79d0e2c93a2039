// The game's one window: borderless, black, full screen on the display it opens on, or on
// request a normal resizable window of a given size; opened hidden and shown by the program. Tells
// its presenter when the desktop needs it drawn afresh.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene/geometry.h"
#include "scene/services.h"

namespace platform {

// Where the window opens and how large: full screen on an SDL display (0 is the primary), or,
// when width and height are given, a normal window of that size (no larger than the display)
// centred on it.
struct WindowPlacement {
  int display = 0;
  int width = 0, height = 0;
  bool Framed() const { return width > 0 && height > 0; }
};

class Window : public scene::WindowControl {
 public:
  // Creates the window hidden, with the first icon; nullptr-safe: Ok() tells whether it worked
  // (it says why). The icon files come smallest first.
  Window(const char* title, const std::vector<std::string>& icon_files,
         const WindowPlacement& placement = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  bool Ok() const { return window_ != nullptr; }
  SDL_Window* Handle() const { return window_; }
  std::uint32_t Id() const { return SDL_GetWindowID(window_); }
  void Size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
  // The screen point the game takes as its origin for pointer positions: the window's own
  // corner for a normal window, else the corner of the display it fills.
  void ScreenOrigin(int& x, int& y) const;
  // Switches between the borderless full-screen window and a window with a title bar, of the
  // size it last had or the one set at start. The desktop's resize
  // follows, as for any other.
  void ToggleFullScreen();
  bool FullScreen() const { return !framed_; }
  // The titled window's size: its own while it shows, else the one F11 gives from full screen.
  void FramedSize(int& w, int& h) const {
    if (framed_) {
      Size(w, h);
    } else {
      w = framed_w_;
      h = framed_h_;
    }
  }
  // The size of the titled window that F11 gives from full screen, within the display's.
  void SetFramedSize(int w, int h);
  // Told whenever everything on screen must be drawn again (shown, uncovered, resized).
  void OnRedrawAll(std::function<void()> redraw_all) { redraw_all_ = std::move(redraw_all); }

  // Every icon size, for the desktop's larger views.
  void SetEveryIcon();
  // Takes the window off the screen for good, at once and waiting for no answer: the game is
  // ending.
  void Withdraw();

  void SetWindowState(scene::WindowState state) override;
  void SetVisible(bool visible) override;
  // A window asked to show is mapped by the window manager while its first frame is drawn;
  // this waits for the map, once, before anything is pushed to the screen or the program sleeps.
  void FinishShowing();
  std::intptr_t NativeHandle() const override;

  // Bookkeeping of the desktop's minimize and restore. Minimized: whether the game should
  // hear of it (false when it asked for it itself). Restored: whether this ends a minimize.
  bool Minimized();
  bool Restored();
  // A show or a restore is followed by the desktop's exposure of the window, which comes after
  // Form_Resize has painted the picture: that exposure must not wipe it. Gives whether an
  // exposure is the awaited one, once.
  void AwaitExposure() { exposure_awaited_ = true; }
  bool TakeAwaitedExposure() { return std::exchange(exposure_awaited_, false); }
  // The part of the window a window-system message says was uncovered, if it says so (X11
  // only: elsewhere the desktop keeps the window's pixels).
  std::optional<scene::PixelRect> ExposedArea(const SDL_SysWMmsg& message) const;
  // Sleeps until the window system has input for the program or timeout_ns passed (none: no
  // limit), to the microsecond. Gives whether input came; the events themselves are left for
  // SDL_PumpEvents.
  bool WaitForInput(std::optional<std::int64_t> timeout_ns) const;

 private:
  void SetFullScreen(bool full_screen);

  SDL_Window* window_ = nullptr;
  std::vector<std::string> icon_files_;
  WindowPlacement placement_;
  bool framed_ = false;                  // a window with a title bar now
  int framed_w_ = 800, framed_h_ = 600;  // its size, while it is full screen
  std::function<void()> redraw_all_;
  bool minimizing_ = false;  // the game asked to minimize; the desktop has not answered yet
  bool minimized_ = false;
  bool exposure_awaited_ = false;
  bool show_pending_ = false;  // asked of the window system, SDL not yet told
};

}  // namespace platform
