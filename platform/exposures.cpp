// Exposures: what the window system lost, drawn again or pushed again.
#include "platform/exposures.h"

#include <SDL_syswm.h>

namespace platform {

bool Exposures::Take(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) {
    // Comes before SDL's own exposure event for the same message.
    if (const auto area = window_.ExposedArea(*event.syswm.msg)) exposed_.push_back(*area);
    return true;
  }
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != window_.Id()) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
      presenter_.RepushAll();
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
      // What was uncovered later is drawn again. Where the window system does not say what, or
      // the exposure is the one that follows a show or a restore, or follows a switch of full
      // screen, it lost nothing the framebuffer does not hold.
      if (window_.TakeAwaitedExposure() || exposed_.empty() || Switching()) {
        presenter_.RepushAll();
      } else {
        for (const scene::PixelRect& area : exposed_) presenter_.Invalidate(area);
      }
      exposed_.clear();
      return true;
    default:
      return false;
  }
}

}  // namespace platform
