// Pacing a replay to real time while the window stays alive.
#include "platform/replay_window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/exposures.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

// What the viewer and the desktop do to the window while a replay runs.
class Viewer {
 public:
  Viewer(Window& window, WindowParts& parts, const events::Clock& clock)
      : window_(window), parts_(parts), clock_(clock), exposures_(window, parts.presenter, clock) {}

  // False once the desktop asked to close the window or the viewer pressed Escape.
  bool Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
      if (exposures_.Take(event)) continue;
      if (event.type == SDL_KEYDOWN) {
        // Escape ends a replay as it ends a game.
        if (event.key.keysym.sym == SDLK_ESCAPE) return false;
        if (event.key.repeat == 0 && WindowKeyOf(event.key.keysym) == WindowKey::kScreenshot) {
          parts_.screenshots.Save(parts_.presenter.Snapshot());
        }
      }
      if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.Id() &&
          event.window.event == SDL_WINDOWEVENT_CLOSE) {
        return false;
      }
    }
    parts_.screenshots.Report(parts_.note, clock_.NowMs());
    parts_.note.Update(clock_.NowMs());
    return true;
  }

 private:
  Window& window_;
  WindowParts& parts_;
  const events::Clock& clock_;
  Exposures exposures_;
};

}  // namespace

events::ReplayHooks WindowedReplayHooks(Window& window, WindowParts& parts,
                                        const events::Clock& clock) {
  // Real time at which the journal's time 0 falls; set by the first line.
  auto origin = std::make_shared<std::optional<std::int64_t>>();
  auto viewer = std::make_shared<Viewer>(window, parts, clock);
  Presenter& presenter = parts.presenter;
  events::ReplayHooks hooks;
  hooks.before_entry = [&presenter, &clock, origin, viewer](std::int64_t time_ms) {
    if (!*origin) *origin = clock.NowMs() - time_ms;
    for (;;) {
      if (!viewer->Pump()) return false;
      const std::int64_t wait = **origin + time_ms - clock.NowMs();
      if (wait <= 0) return true;
      presenter.Present(clock.NowMs(), false);
      SDL_Delay(static_cast<Uint32>(std::min<std::int64_t>(wait, 5)));
    }
  };
  hooks.present = [&presenter, &clock] { presenter.Present(clock.NowMs(), false); };
  MessageBoxes& boxes = parts.boxes;
  hooks.box_opened = [&boxes](const std::string& prompt, const std::string& title) {
    boxes.Open(prompt, title);
  };
  hooks.box_answered = [&boxes] { boxes.KeyDown(SDLK_RETURN, false); };
  hooks.styles = &parts.desktop;
  return hooks;
}

}  // namespace platform
