// Opacity through SDL; the empty input region through the X shape extension; what the desktop
// cannot do said once.
#include "platform/see_through.h"

#include <SDL_syswm.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr float kSeeThroughOpacity = 0.6f;

// What the desktop cannot do is said once, the first time the mode is switched on.
void TellOnce(bool& told, const char* what) {
  if (told) return;
  told = true;
  std::fprintf(stderr, "starzap: see-through mode: %s on this desktop\n", what);
}

}  // namespace

int MenuColumnPx(const scene::Form& form, events::Menu menu) {
  return static_cast<int>(std::ceil(events::MenuColumnRight(form, menu) / form.TwipsPerPixel()));
}

void SetSeeThrough(SDL_Window* window, bool on, const std::vector<scene::PixelRect>& clickable) {
  static bool told_opaque = false, told_clicks = false;
  if (SDL_SetWindowOpacity(window, on ? kSeeThroughOpacity : 1.0f) != 0 && on) {
    TellOnce(told_opaque, "the window stays opaque");
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    // SDL offers no input region for a window on Wayland.
    if (on) TellOnce(told_clicks, "the window keeps taking clicks");
    return;
  }
  Display* display = info.info.x11.display;
  int event_base = 0, error_base = 0;
  if (!XShapeQueryExtension(display, &event_base, &error_base)) return;
  if (on) {
    // Only the clickable areas take input; elsewhere pointer events fall through to what is
    // below.
    std::vector<XRectangle> areas;
    for (const scene::PixelRect& area : clickable) {
      areas.push_back({static_cast<short>(area.x), static_cast<short>(area.y),
                       static_cast<unsigned short>(std::max(area.w, 0)),
                       static_cast<unsigned short>(std::max(area.h, 0))});
    }
    XShapeCombineRectangles(display, info.info.x11.window, ShapeInput, 0, 0, areas.data(),
                            static_cast<int>(areas.size()), ShapeSet, Unsorted);
  } else {
    // No mask: the input region is the whole window again.
    XShapeCombineMask(display, info.info.x11.window, ShapeInput, 0, 0, None, ShapeSet);
  }
  XFlush(display);
}

}  // namespace platform
