// One table for the named keys; letters and digits share their codes with ASCII.
#include "platform/key_codes.h"

#include "events/platform.h"

namespace platform {
namespace {

struct NamedKey {
  int virtual_key;
  SDL_Keycode key;
  SDL_Scancode scancode;
};

constexpr NamedKey kNamedKeys[] = {
    {0x08, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
    {0x09, SDLK_TAB, SDL_SCANCODE_TAB},
    {0x0D, SDLK_RETURN, SDL_SCANCODE_RETURN},
    {0x0D, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER},
    {events::VK_ESCAPE, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
    {events::VK_SPACE, SDLK_SPACE, SDL_SCANCODE_SPACE},
    {events::VK_LEFT, SDLK_LEFT, SDL_SCANCODE_LEFT},
    {0x26, SDLK_UP, SDL_SCANCODE_UP},
    {events::VK_RIGHT, SDLK_RIGHT, SDL_SCANCODE_RIGHT},
    {0x28, SDLK_DOWN, SDL_SCANCODE_DOWN},
    {0x10, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT},
    {0x10, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT},
    {0x11, SDLK_LCTRL, SDL_SCANCODE_LCTRL},
    {0x11, SDLK_RCTRL, SDL_SCANCODE_RCTRL},
    {0x12, SDLK_LALT, SDL_SCANCODE_LALT},
    {0x12, SDLK_RALT, SDL_SCANCODE_RALT},
};

}  // namespace

std::int16_t VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::int16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::int16_t>(key);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return static_cast<std::int16_t>(named.virtual_key);
  }
  return 0;
}

SDL_Scancode ScancodeOf(int virtual_key) {
  if (virtual_key >= 'A' && virtual_key <= 'Z') {
    return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (virtual_key - 'A'));
  }
  if (virtual_key >= '1' && virtual_key <= '9') {
    return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (virtual_key - '1'));
  }
  if (virtual_key == '0') return SDL_SCANCODE_0;
  for (const NamedKey& named : kNamedKeys) {
    if (named.virtual_key == virtual_key) return named.scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

std::int16_t ShiftState(Uint16 modifiers) {
  std::int16_t shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= 1;
  if (modifiers & KMOD_CTRL) shift |= 2;
  if (modifiers & KMOD_ALT) shift |= 4;
  return shift;
}

}  // namespace platform
