// Keyboard and pointer queries and the window style calls, for the game's own window only.
#include "platform/desktop_calls.h"

#include <algorithm>
#include <vector>

#include "platform/see_through.h"

namespace platform {

SdlDesktopCalls::SdlDesktopCalls(Window& window, const KeyState& keys, const scene::Form& form,
                                 events::Menu menu, MessageBoxes& boxes)
    : window_(window),
      keys_(keys),
      form_(form),
      menu_(menu),
      pointer_(window.Handle()),
      boxes_(boxes) {
  // A box drawn in the window must take its OK click even while the rest lets clicks through.
  boxes.OnFramesChanged([this] {
    if (see_through_) ApplySeeThrough();
  });
}

std::int16_t SdlDesktopCalls::GetAsyncKeyState(int virtual_key) {
  return keys_.Held(virtual_key) ? static_cast<std::int16_t>(0x8000) : 0;
}

void SdlDesktopCalls::GetCursorPos(events::POINT& point) {
  // The game plays on one screen (or in one window) and counts from its corner.
  const events::POINT screen = pointer_.Now();
  int origin_x = 0, origin_y = 0;
  window_.ScreenOrigin(origin_x, origin_y);
  point.x = screen.x - origin_x;
  point.y = screen.y - origin_y;
}

void SdlDesktopCalls::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  if (hwnd != window_.NativeHandle() || index != events::GWL_EXSTYLE) return;
  see_through_ = (value & events::WS_EX_TRANSPARENT) != 0;
  ApplySeeThrough();
}

void SdlDesktopCalls::ApplySeeThrough() {
  int w = 0, h = 0;
  window_.Size(w, h);
  std::vector<scene::PixelRect> clickable = boxes_.Frames();
  clickable.push_back({0, 0, std::min(MenuColumnPx(form_, menu_), w), h});
  SetSeeThrough(window_.Handle(), see_through_, clickable);
}

void SdlDesktopCalls::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int, int, int,
                                   int, unsigned) {
  if (hwnd != window_.NativeHandle() || insert_after != events::HWND_NOTOPMOST) return;
  SDL_SetWindowAlwaysOnTop(window_.Handle(), SDL_FALSE);
}

}  // namespace platform
