// The keys held as of the input handed to the game so far, by virtual-key code: each key is
// translated once, as it comes in. SDL's own keyboard state runs ahead of delivery: a quick
// tap, pressed and released in one batch, would already read as up when its KeyDown polls it.
// Gamepads hold keys too; a key reads as held while the keyboard or any pad holds it.
#pragma once

#include <array>

namespace platform {

class KeyState {
 public:
  // The keyboard: a key is up or down, however many repeats came.
  void Press(int key) { Set(keyboard_, key, true); }
  void Release(int key) { Set(keyboard_, key, false); }
  // Other sources, each holding a key at most once and letting go of what it holds.
  void Hold(int key) { Count(key, 1); }
  void LetGo(int key) { Count(key, -1); }
  // Code 0 (a key without a code) and codes beyond the table never read as held.
  bool Held(int key) const { return Known(key) && (keyboard_[key] || holders_[key] > 0); }

 private:
  static constexpr int kCodes = 256;
  static bool Known(int key) { return key > 0 && key < kCodes; }
  static void Set(std::array<bool, kCodes>& keys, int key, bool down) {
    if (Known(key)) keys[key] = down;
  }
  void Count(int key, int by) {
    if (Known(key)) holders_[key] += by;
  }

  std::array<bool, kCodes> keyboard_{};
  std::array<int, kCodes> holders_{};
};

}  // namespace platform
