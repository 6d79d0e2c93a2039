// The viewer of a replay in the window: the keys that pace it, and the caption and title that
// say it is a replay. The game's event loop hands it the keys; none of them reach the game.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "events/replay_pace.h"
#include "platform/fading_note.h"
#include "platform/window.h"

namespace platform {

class ReplayViewer {
 public:
  ReplayViewer(Window& window, FadingNote& caption);

  events::ReplayPace& Pace() { return pace_; }
  // Escape ends the replay as it ends a game; P or Pause pauses and resumes; 1, 2, 4 and 8 play
  // at that many times the recorded pace. False for any other key.
  bool KeyDown(SDL_Keycode key, bool repeat, std::int64_t now_ms);
  // Escape, or the desktop closing the window.
  void End() { ended_ = true; }
  bool Ended() const { return ended_; }
  void SetWindowWidth(int width);

 private:
  void ShowCaption();

  FadingNote& caption_;
  events::ReplayPace pace_;
  bool ended_ = false;
};

}  // namespace platform
