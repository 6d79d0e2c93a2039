// The keys held as of the input handed to the game so far. SDL's own keyboard state runs
// ahead of delivery: a quick tap, pressed and released in one batch, would already read as up
// when its KeyDown polls it.
#pragma once

#include <SDL.h>

#include <array>

namespace platform {

class KeyState {
 public:
  void Press(SDL_Scancode key) { held_[key] = true; }
  void Release(SDL_Scancode key) { held_[key] = false; }
  bool Held(SDL_Scancode key) const { return held_[key]; }

 private:
  std::array<bool, SDL_NUM_SCANCODES> held_{};
};

}  // namespace platform
