// Pacing a replay to real time while the window stays alive, at the viewer's speed.
#include "platform/replay_window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "events/replay_pace.h"
#include "platform/exposures.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

// The speed a key asks for: the digits 1, 2, 4 and 8, on the main keys or the keypad; 0 none.
int SpeedOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_1:
    case SDLK_KP_1:
      return 1;
    case SDLK_2:
    case SDLK_KP_2:
      return 2;
    case SDLK_4:
    case SDLK_KP_4:
      return 4;
    case SDLK_8:
    case SDLK_KP_8:
      return 8;
    default:
      return 0;
  }
}

// What the viewer and the desktop do to the window while a replay runs, and its pace.
class Viewer {
 public:
  Viewer(Window& window, WindowParts& parts, const events::Clock& clock)
      : window_(window), parts_(parts), clock_(clock), exposures_(window, parts.presenter, clock) {
    // Nothing in the window would tell a replay from a game played now. Plain ASCII: without a
    // locale set, X would garble any other character of a title.
    SDL_SetWindowTitle(window.Handle(), kReplayTitle);
    ShowCaption();
  }

  events::ReplayPace& Pace() { return pace_; }

  // False once the desktop asked to close the window or the viewer pressed Escape.
  bool Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
      if (exposures_.Take(event)) continue;
      if (event.type == SDL_KEYDOWN && !KeyDown(event.key)) return false;
      if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.Id()) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          parts_.caption.SetWindowWidth(event.window.data1);
          ShowCaption();
        }
      }
    }
    parts_.screenshots.Report(parts_.note, clock_.NowMs());
    parts_.note.Update(clock_.NowMs());
    return true;
  }

 private:
  // False for Escape, which ends a replay as it ends a game.
  bool KeyDown(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE) return false;
    if (key.repeat != 0) return true;
    const WindowKey window_key = WindowKeyOf(key.keysym);
    if (window_key == WindowKey::kScreenshot) {
      parts_.screenshots.Save(parts_.presenter.Snapshot());
    } else if (key.keysym.sym == SDLK_p || key.keysym.sym == SDLK_PAUSE) {
      pace_.TogglePause(clock_.NowMs());
      ShowCaption();
    } else if (const int speed = SpeedOf(key.keysym.sym); speed != 0) {
      pace_.SetSpeed(speed, clock_.NowMs());
      ShowCaption();
    }
    return true;
  }

  void ShowCaption() {
    const std::string state =
        pace_.Paused() ? "Replay paused" : "Replay at " + std::to_string(pace_.Speed()) + "\u00d7";
    parts_.caption.ShowSteady(state + "   \u00b7   P " + (pace_.Paused() ? "resume" : "pause") +
                              "   \u00b7   1 2 4 8 speed   \u00b7   Esc end");
  }

  static constexpr const char* kReplayTitle = "Starzap - Replay";

  Window& window_;
  WindowParts& parts_;
  const events::Clock& clock_;
  Exposures exposures_;
  events::ReplayPace pace_;
};

}  // namespace

events::ReplayHooks WindowedReplayHooks(Window& window, WindowParts& parts,
                                        const events::Clock& clock) {
  auto viewer = std::make_shared<Viewer>(window, parts, clock);
  Presenter& presenter = parts.presenter;
  events::ReplayHooks hooks;
  hooks.before_entry = [&presenter, &clock, viewer](std::int64_t time_ms) {
    events::ReplayPace& pace = viewer->Pace();
    // The journal's first line falls now.
    if (!pace.Anchored()) pace.Anchor(time_ms, clock.NowMs());
    for (;;) {
      if (!viewer->Pump()) return false;
      // None while paused: the window stays alive meanwhile.
      const std::optional<std::int64_t> wait = pace.WaitFor(time_ms, clock.NowMs());
      if (wait == 0) return true;
      presenter.Present(clock.NowMs(), false);
      SDL_Delay(static_cast<Uint32>(std::min<std::int64_t>(wait.value_or(5), 5)));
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
