// The desktop's show and exposures of the window, told to the presenter. The framebuffer keeps
// the window's pixels, the painted picture included, so an exposure pushes them again; only
// where the window system says an area was uncovered later is it drawn afresh, which wipes the
// painted picture from there alone.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/presenter.h"
#include "platform/window.h"
#include "scene/geometry.h"

namespace platform {

class Exposures {
 public:
  Exposures(Window& window, Presenter& presenter) : window_(window), presenter_(presenter) {}

  // Takes the window's shows, exposures and the messages that say what was uncovered; false
  // for any other event.
  bool Take(const SDL_Event& event);

 private:
  Window& window_;
  Presenter& presenter_;
  std::vector<scene::PixelRect> exposed_;  // uncovered since SDL last said so
};

}  // namespace platform
