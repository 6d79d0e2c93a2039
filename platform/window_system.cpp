// Keyboard and pointer queries and the window style calls, for the game's own window only.
#include "platform/window_system.h"

#include "platform/see_through.h"

namespace platform {

std::int16_t WindowSystem::GetAsyncKeyState(int virtual_key) {
  return keys_.Held(virtual_key) ? static_cast<std::int16_t>(0x8000) : 0;
}

void WindowSystem::GetCursorPos(events::POINT& point) {
  // The game plays on one screen (or in one window) and counts from its corner.
  const events::POINT screen = pointer_.Now();
  int origin_x = 0, origin_y = 0;
  window_.ScreenOrigin(origin_x, origin_y);
  point.x = screen.x - origin_x;
  point.y = screen.y - origin_y;
}

void WindowSystem::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  if (hwnd != window_.NativeHandle() || index != events::GWL_EXSTYLE) return;
  SetSeeThrough(window_.Handle(), (value & events::WS_EX_TRANSPARENT) != 0,
                MenuColumnPx(form_, menu_));
}

void WindowSystem::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int, int, int, int,
                                unsigned) {
  if (hwnd != window_.NativeHandle() || insert_after != events::HWND_NOTOPMOST) return;
  SDL_SetWindowAlwaysOnTop(window_.Handle(), SDL_FALSE);
}

}  // namespace platform
