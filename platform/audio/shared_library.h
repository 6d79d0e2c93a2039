// Entry points of a library loaded at run time with SDL_LoadObject, the first time a sound
// needs it. Such a library is never unloaded: what it decoded may still be referenced at exit.
#pragma once

#include <SDL.h>

namespace platform::audio {

// The library's entry point of that name into function; false, with SDL's error naming it,
// when it is missing.
template <typename Function>
bool LoadFunction(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

}  // namespace platform::audio
