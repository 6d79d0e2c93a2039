// SDL's keys and buttons in the window system's codes: the one translation of a key, made as
// it comes in.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "events/platform.h"

namespace platform {

// The virtual-key code of a key, or 0 for keys without one here.
std::int16_t VirtualKey(SDL_Keycode key);
// What is wrong with a name (SDL's key name) for one of the game's keys, or nothing. Escape
// stays the way out, and the window's own keys (P, Pause, F11, F12) are kept for what they do.
std::string CheckGameKeyName(const std::string& name);

// The keys the player named for Left, Right and Space take those codes; the arrows and Space
// then give none unless named themselves. Every other key translates as VirtualKey says.
class KeyMap {
 public:
  KeyMap() = default;
  // Names that CheckGameKeyName passed.
  KeyMap(const std::string& left, const std::string& right, const std::string& fire);
  std::int16_t VirtualKey(SDL_Keycode key) const;

 private:
  struct Own {
    SDL_Keycode key;
    std::int16_t virtual_key;
  };
  std::array<Own, 3> own_{{{SDLK_LEFT, events::VK_LEFT},
                           {SDLK_RIGHT, events::VK_RIGHT},
                           {SDLK_SPACE, events::VK_SPACE}}};
};

// Keys the window answers itself, which never reach the game's handlers.
enum class WindowKey { kNone, kPause, kFullScreen, kScreenshot };
// P and Pause pause; F11 and Alt+Enter switch between full screen and a window; F12 saves a
// screenshot.
WindowKey WindowKeyOf(const SDL_Keysym& key);

// Shift, Ctrl and Alt as the window system's bits 1, 2 and 4.
std::int16_t ShiftState(Uint16 modifiers);
// The left, right and middle mouse buttons as the window system's bits 1, 2 and 4.
std::int16_t ButtonMask(Uint32 buttons);

}  // namespace platform
