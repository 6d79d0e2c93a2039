// On X11 every size goes into the window's icon, where SDL 2 would put only one; elsewhere
// SDL's own call takes the largest.
#include "platform/window_icon.h"

#include <SDL_image.h>

#include <cstdio>
#include <utility>

#include "platform/surface.h"
#include "platform/x11.h"

namespace platform {

void SetWindowIcon(SDL_Window* window, const std::vector<std::string>& files) {
  std::vector<SurfacePtr> icons;
  for (const std::string& file : files) {
    if (SurfacePtr icon{IMG_Load(file.c_str())}) {
      icons.push_back(std::move(icon));
    } else {
      std::fprintf(stderr, "starzap: no window icon from %s: %s\n", file.c_str(), IMG_GetError());
    }
  }
  if (icons.empty()) return;
  std::vector<SurfacePtr> argb;
  std::vector<SDL_Surface*> sizes;
  for (const SurfacePtr& icon : icons) {
    if (SurfacePtr converted{SDL_ConvertSurfaceFormat(icon.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) {
      sizes.push_back(converted.get());
      argb.push_back(std::move(converted));
    }
  }
  if (!x11::SetIcons(window, sizes)) SDL_SetWindowIcon(window, icons.back().get());
}

}  // namespace platform
