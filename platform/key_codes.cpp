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
  std::int16_t shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= 1;
  if (modifiers & KMOD_CTRL) shift |= 2;
  if (modifiers & KMOD_ALT) shift |= 4;
  return shift;
}

}  // namespace platform
