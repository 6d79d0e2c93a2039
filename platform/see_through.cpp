// Opacity through SDL; the empty input region through the X shape extension.
#include "platform/see_through.h"

#include <SDL_syswm.h>
#include <X11/extensions/shape.h>

namespace platform {
namespace {

constexpr float kSeeThroughOpacity = 0.6f;
// The menu column (1335 twips) keeps taking clicks, or nothing could switch the mode off again.
constexpr unsigned short kMenuColumnPx = 89;

}  // namespace

void SetSeeThrough(SDL_Window* window, bool on) {
  SDL_SetWindowOpacity(window, on ? kSeeThroughOpacity : 1.0f);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  int event_base = 0, error_base = 0;
  if (!XShapeQueryExtension(display, &event_base, &error_base)) return;
  if (on) {
    // Only the menu column takes input; elsewhere pointer events fall through to what is below.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    XRectangle menu{0, 0, kMenuColumnPx, static_cast<unsigned short>(h)};
    XShapeCombineRectangles(display, info.info.x11.window, ShapeInput, 0, 0, &menu, 1, ShapeSet,
                            Unsorted);
  } else {
    // No mask: the input region is the whole window again.
    XShapeCombineMask(display, info.info.x11.window, ShapeInput, 0, 0, None, ShapeSet);
  }
  XFlush(display);
}

}  // namespace platform
