// The desktop's show and exposures of the window, told to the presenter. The framebuffer keeps
// the window's pixels, the painted picture included, so an exposure pushes them again; only
// where the window system says an area was uncovered later is it drawn afresh, which wipes the
// painted picture from there alone.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "events/clock.h"
#include "platform/presenter.h"
#include "platform/window.h"
#include "scene/geometry.h"

namespace platform {

class Exposures {
 public:
  Exposures(Window& window, Presenter& presenter, const events::Clock& clock)
      : window_(window), presenter_(presenter), clock_(clock) {}

  // Takes the window's shows, exposures and the messages that say what was uncovered; false
  // for any other event.
  bool Take(const SDL_Event& event);
  // The player switched between full screen and the titled window: the window manager's
  // exposures that follow, in one or several batches, lose nothing the framebuffer holds.
  void ModeSwitched() { switch_settles_at_ = clock_.NowMs() + kSwitchSettleMs; }
  // Whether the window manager may still be answering that switch.
  bool Switching() const { return clock_.NowMs() < switch_settles_at_; }

 private:
  // Long enough for a busy machine; a window covering the game's within it and gone again
  // leaves the painted picture where it lay.
  static constexpr std::int64_t kSwitchSettleMs = 1000;

  Window& window_;
  Presenter& presenter_;
  const events::Clock& clock_;
  std::vector<scene::PixelRect> exposed_;  // uncovered since SDL last said so
  std::int64_t switch_settles_at_ = 0;
};

}  // namespace platform
