// The replay viewer's keys and caption.
#include "platform/replay_viewer.h"

#include <string>

namespace platform {
namespace {

// Plain ASCII: without a locale set, X would garble any other character of a title.
constexpr const char* kReplayTitle = "Starzap - Replay";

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

}  // namespace

ReplayViewer::ReplayViewer(Window& window, FadingNote& caption) : caption_(caption) {
  // Nothing in the window would tell a replay from a game played now.
  SDL_SetWindowTitle(window.Handle(), kReplayTitle);
  ShowCaption();
}

bool ReplayViewer::KeyDown(SDL_Keycode key, bool repeat, std::int64_t now_ms) {
  const int speed = SpeedOf(key);
  if (key == SDLK_ESCAPE) {
    End();
  } else if (key != SDLK_p && key != SDLK_PAUSE && speed == 0) {
    return false;
  } else if (!repeat) {
    if (speed != 0) {
      pace_.SetSpeed(speed, now_ms);
    } else {
      pace_.TogglePause(now_ms);
    }
    ShowCaption();
  }
  return true;
}

void ReplayViewer::SetWindowWidth(int width) {
  caption_.SetWindowWidth(width);
  ShowCaption();
}

void ReplayViewer::ShowCaption() {
  const std::string state =
      pace_.Paused() ? "Replay paused" : "Replay at " + std::to_string(pace_.Speed()) + "\u00d7";
  caption_.ShowSteady(state + "   \u00b7   P " + (pace_.Paused() ? "resume" : "pause") +
                      "   \u00b7   1 2 4 8 speed   \u00b7   Esc end");
}

}  // namespace platform
