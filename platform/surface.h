// Owning handle for SDL surfaces.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace platform
