// One table for the named keys; letters and digits share their codes with ASCII.
#include "platform/key_codes.h"

#include "events/platform.h"

namespace platform {
namespace {

struct NamedKey {
  int virtual_key;
  SDL_Keycode key;
};

constexpr NamedKey kNamedKeys[] = {
    {0x08, SDLK_BACKSPACE},
    {0x09, SDLK_TAB},
    {0x0D, SDLK_RETURN},
    {0x0D, SDLK_KP_ENTER},
    {events::VK_ESCAPE, SDLK_ESCAPE},
    {events::VK_SPACE, SDLK_SPACE},
    {events::VK_LEFT, SDLK_LEFT},
    {0x26, SDLK_UP},
    {events::VK_RIGHT, SDLK_RIGHT},
    {0x28, SDLK_DOWN},
    {0x10, SDLK_LSHIFT},
    {0x10, SDLK_RSHIFT},
    {0x11, SDLK_LCTRL},
    {0x11, SDLK_RCTRL},
    {0x12, SDLK_LALT},
    {0x12, SDLK_RALT},
};

// Three of SDL's flags as the window system's bits 1, 2 and 4.
std::int16_t WindowSystemBits(Uint32 state, Uint32 one, Uint32 two, Uint32 four) {
  return static_cast<std::int16_t>(((state & one) ? 1 : 0) | ((state & two) ? 2 : 0) |
                                   ((state & four) ? 4 : 0));
}

}  // namespace

std::int16_t VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::int16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::int16_t>(key);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return static_cast<std::int16_t>(named.virtual_key);
  }
  return 0;
}

std::int16_t ShiftState(Uint16 modifiers) {
  return WindowSystemBits(modifiers, KMOD_SHIFT, KMOD_CTRL, KMOD_ALT);
}

std::int16_t ButtonMask(Uint32 buttons) {
  return WindowSystemBits(buttons, SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK);
}

}  // namespace platform
