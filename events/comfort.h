// The player's comfort settings: a calm frame, pause on focus loss, playing again, the sound's
// volumes and keys of the player's own. Each has a default that plays exactly as the game always
// has; the settings file and the command line set them through one function, key by key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace events {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// "WxH" with each side from 1 to 16384, or nothing.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

struct Comfort {
  bool calm = false;                 // the frame takes a new colour at most three times a second
  bool pause_on_focus_loss = false;  // the game pauses when its window loses the keyboard
  bool play_again = false;           // the game-over box's OK starts a new game instead of ending
  bool full_screen = true;           // else a window with a title bar
  std::optional<WindowSize> window;  // that window's size; unset: 800 x 600
  int music_volume = 100;            // 0 to 100
  int effects_volume = 100;          // 0 to 100
  // Key names as SDL names them; each key acts as Left, Right or Space for the game.
  std::string key_left = "Left";
  std::string key_right = "Right";
  std::string key_fire = "Space";
};

// Says what is wrong with a key name for a key of the game's (unknown, or kept for something
// else), or nothing when it will do.
using KeyNameCheck = std::function<std::string(const std::string& name)>;

bool IsComfortKey(std::string_view key);
// Every setting with its default, "key = value" each.
std::vector<std::string> ComfortDefaults();
// Sets one setting from its `key = value` text. A value that will not do leaves the default
// and gives a line naming the key, the value (control characters escaped) and the default
// used; a good one gives nothing.
std::string SetComfort(Comfort& comfort, std::string_view key, std::string_view value,
                       const KeyNameCheck& check_key);

}  // namespace events
