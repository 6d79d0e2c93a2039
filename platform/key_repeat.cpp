// The repeat delay and rate the X keyboard extension reports.
#include "platform/key_repeat.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>

namespace platform {

KeyRepeat DesktopKeyRepeat(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return kDefaultKeyRepeat;
  }
  unsigned delay_ms = 0, interval_ms = 0;
  if (!XkbGetAutoRepeatRate(info.info.x11.display, XkbUseCoreKbd, &delay_ms, &interval_ms) ||
      interval_ms == 0) {
    return kDefaultKeyRepeat;
  }
  return {delay_ms, interval_ms};
}

}  // namespace platform
