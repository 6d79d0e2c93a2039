// On X11 every size goes into _NET_WM_ICON, where SDL 2 would put only one; elsewhere SDL's own
// call takes the largest.
#include "platform/window_icon.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <cstdio>
#include <utility>

#include "platform/surface.h"

namespace platform {
namespace {

// _NET_WM_ICON: for each size its width, its height, then one ARGB value a pixel, row by row;
// format 32 properties travel as longs.
std::vector<long> NetWmIcon(const std::vector<SurfacePtr>& icons) {
  std::vector<long> data;
  for (const SurfacePtr& icon : icons) {
    const SurfacePtr argb{SDL_ConvertSurfaceFormat(icon.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    if (!argb) continue;
    data.push_back(argb->w);
    data.push_back(argb->h);
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        y * argb->pitch);
      data.insert(data.end(), row, row + argb->w);
    }
  }
  return data;
}

}  // namespace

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
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_SetWindowIcon(window, icons.back().get());
    return;
  }
  const std::vector<long> data = NetWmIcon(icons);
  Display* display = info.info.x11.display;
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                  XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XFlush(display);
}

}  // namespace platform
