// Pacing a replay to real time while the window stays alive.
#include "platform/replay_window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace platform {
namespace {

// False once the desktop asked to close the window or the viewer pressed Escape.
bool PumpWindow(Window& window, Presenter& presenter) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    // Escape ends a replay as it ends a game.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return false;
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window.Id()) continue;
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) presenter.RedrawAll();
  }
  return true;
}

}  // namespace

events::ReplayHooks WindowedReplayHooks(Window& window, Presenter& presenter, MessageBoxes& boxes,
                                        events::DesktopCalls& styles, const events::Clock& clock) {
  // Real time at which the journal's time 0 falls; set by the first line.
  auto origin = std::make_shared<std::optional<std::int64_t>>();
  events::ReplayHooks hooks;
  hooks.before_entry = [&window, &presenter, &clock, origin](std::int64_t time_ms) {
    if (!*origin) *origin = clock.NowMs() - time_ms;
    for (;;) {
      if (!PumpWindow(window, presenter)) return false;
      const std::int64_t wait = **origin + time_ms - clock.NowMs();
      if (wait <= 0) return true;
      presenter.Present(clock.NowMs(), false);
      SDL_Delay(static_cast<Uint32>(std::min<std::int64_t>(wait, 5)));
    }
  };
  hooks.present = [&presenter, &clock] { presenter.Present(clock.NowMs(), false); };
  hooks.box_opened = [&boxes](const std::string& prompt, const std::string& title) {
    boxes.Open(prompt, title);
  };
  hooks.box_answered = [&boxes] { boxes.KeyDown(SDLK_RETURN, false); };
  hooks.styles = &styles;
  return hooks;
}

}  // namespace platform
