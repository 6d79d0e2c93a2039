// The player's settings as this run plays them: a calm frame, pause on focus loss, playing
// again, the window, the sound's volumes and keys of the player's own. Each field's initial
// value is its default, which plays exactly as the game always has; events/settings.h holds
// the rows that read and write them.
#pragma once

#include <string>

namespace events {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct Comfort {
  bool calm = false;                 // the frame takes a new colour at most three times a second
  bool pause_on_focus_loss = false;  // the game pauses when its window loses the keyboard
  bool play_again = false;           // the game-over box's OK starts a new game instead of ending
  bool full_screen = true;           // else a window with a title bar
  WindowSize window_size{800, 600};  // that window's size
  int music_volume = 100;            // 0 to 100
  int effects_volume = 100;          // 0 to 100
  // Key names as SDL names them; each key acts as Left, Right or Space for the game.
  std::string key_left = "Left";
  std::string key_right = "Right";
  std::string key_fire = "Space";
};

}  // namespace events
