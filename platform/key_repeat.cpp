// The repeat delay and rate the X keyboard extension reports, else the default.
#include "platform/key_repeat.h"

#include "platform/x11.h"

namespace platform {

KeyRepeat DesktopKeyRepeat(SDL_Window* window) {
  const std::optional<x11::AutoRepeat> repeat = x11::KeyboardAutoRepeat(window);
  if (!repeat || repeat->interval_ms == 0) return kDefaultKeyRepeat;
  return {repeat->delay_ms, repeat->interval_ms};
}

}  // namespace platform
