// One table for the named keys; letters and digits share their codes with ASCII.
#include "platform/key_codes.h"

#include "events/platform.h"

namespace platform {
namespace {

// Turns SDL key codes, modifier flags and button masks into window-system codes, and decides which
// keys the window keeps for itself. Letters and digits are computed, and other keys go through one
// table, where the free VirtualKey looks them up. KeyMap puts the player's three keys in front of
// that lookup, while CheckGameKeyName uses WindowKeyOf to refuse names the window would take
// first.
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
  // SDL's letter codes are lower case and virtual keys upper case: SDLK_c (99) is 2 past SDLK_a
  // and gives 'A' + 2 = 67, 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::int16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::int16_t>(key);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return static_cast<std::int16_t>(named.virtual_key);
  }
  return 0;
}

std::string CheckGameKeyName(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return "'" + name + "' is no key name (such as A, Left Ctrl, Keypad 4)";
  if (key == SDLK_ESCAPE) return "Escape stays the way out";
  // The modifiers stay zero, so plain Enter passes although Alt+Enter switches full screen.
  SDL_Keysym keysym{};
  keysym.sym = key;
  if (WindowKeyOf(keysym) != WindowKey::kNone) return name + " is kept for the window's own use";
  return {};
}

KeyMap::KeyMap(const std::string& left, const std::string& right, const std::string& fire)
    : own_{{{SDL_GetKeyFromName(left.c_str()), events::VK_LEFT},
            {SDL_GetKeyFromName(right.c_str()), events::VK_RIGHT},
            {SDL_GetKeyFromName(fire.c_str()), events::VK_SPACE}}} {}

std::int16_t KeyMap::VirtualKey(SDL_Keycode key) const {
  for (const Own& own : own_) {
    if (own.key == key) return own.virtual_key;
  }
  // The player's keys are tried first, so a displaced key can still be named for something else.
  // With A named for Left, A gives VK_LEFT and the Left arrow, whose usual code is now taken,
  // gives 0.
  const std::int16_t code = platform::VirtualKey(key);
  for (const Own& own : own_) {
    if (own.virtual_key == code) return 0;
  }
  return code;
}

WindowKey WindowKeyOf(const SDL_Keysym& key) {
  const bool ctrl_or_alt = (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
  if (key.sym == SDLK_PAUSE || (key.sym == SDLK_p && !ctrl_or_alt)) return WindowKey::kPause;
  if (key.sym == SDLK_F11) return WindowKey::kFullScreen;
  if (key.sym == SDLK_F12) return WindowKey::kScreenshot;
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
    return WindowKey::kFullScreen;
  }
  return WindowKey::kNone;
}

std::int16_t ShiftState(Uint16 modifiers) {
  return WindowSystemBits(modifiers, KMOD_SHIFT, KMOD_CTRL, KMOD_ALT);
}

std::int16_t ButtonMask(Uint32 buttons) {
  // SDL's mask has middle as 2 and right as 4, the other way round here, so the bits can't be
  // passed through.
  return WindowSystemBits(buttons, SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK);
}

}  // namespace platform
