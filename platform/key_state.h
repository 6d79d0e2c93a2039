// The keys held as of the input handed to the game so far. SDL's own keyboard state runs
// ahead of delivery: a quick tap, pressed and released in one batch, would already read as up
// when its KeyDown polls it. Gamepads hold keys too; a key reads as held while the keyboard
// or any pad holds it.
#pragma once

#include <SDL.h>

#include <array>

namespace platform {

class KeyState {
 public:
  // The keyboard: a key is up or down, however many repeats came.
  void Press(SDL_Scancode key) { keyboard_[key] = true; }
  void Release(SDL_Scancode key) { keyboard_[key] = false; }
  // Other sources, each holding a key at most once and letting go of what it holds.
  void Hold(SDL_Scancode key) { ++holders_[key]; }
  void LetGo(SDL_Scancode key) { --holders_[key]; }
  bool Held(SDL_Scancode key) const { return keyboard_[key] || holders_[key] > 0; }

 private:
  std::array<bool, SDL_NUM_SCANCODES> keyboard_{};
  std::array<int, SDL_NUM_SCANCODES> holders_{};
};

}  // namespace platform
