// The one translation of SDL's keys, modifiers and buttons into the window system's codes.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include "events/platform.h"

namespace platform {
namespace {

// Tables of inputs and expected codes for the translations between SDL and the window system:
// single keys, modifier and button masks, a KeyMap with the player's own keys, the check of key
// names, and the keys the window takes for itself. The tests share no state and call the functions
// directly, without a window or an event queue. A virtual-key code of 0 means that the key has no
// translation, as for F13 or for a default key the player has replaced.
TEST(KeyCodes, EachKeyHasItsVirtualKeyCode) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_LEFT, events::VK_LEFT},
      {SDLK_RIGHT, events::VK_RIGHT},
      {SDLK_SPACE, events::VK_SPACE},
      {SDLK_ESCAPE, events::VK_ESCAPE},
      {SDLK_a, 'A'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_RETURN, 0x0D},
      {SDLK_KP_ENTER, 0x0D},
      {SDLK_RSHIFT, 0x10},
      {SDLK_F13, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKey(c.key), c.code) << SDL_GetKeyName(c.key);
}

TEST(KeyCodes, ModifiersAndButtonsAreTheWindowSystemsBits) {
  EXPECT_EQ(ShiftState(KMOD_NONE), 0);
  EXPECT_EQ(ShiftState(KMOD_RSHIFT), 1);
  // Shift is 1, and Ctrl and Alt together make 6. Left and right count alike, so the mixed set on
  // the next line gives 1 + 6 = 7, and Num Lock adds nothing.
  EXPECT_EQ(ShiftState(KMOD_LCTRL | KMOD_RALT), 6);
  EXPECT_EQ(ShiftState(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT | KMOD_NUM), 7);
  EXPECT_EQ(ButtonMask(0), 0);
  EXPECT_EQ(ButtonMask(SDL_BUTTON_LMASK), 1);
  EXPECT_EQ(ButtonMask(SDL_BUTTON_RMASK | SDL_BUTTON_MMASK), 6);
  // The extra button has no bit of its own, so only the left button's 1 remains.
  EXPECT_EQ(ButtonMask(SDL_BUTTON_LMASK | SDL_BUTTON_X1MASK), 1);
}

TEST(KeyCodes, OwnKeysTakeTheirPlaceAndTheDefaultsStepAside) {
  const KeyMap defaults;
  // The names are for left, right and fire, in that order. Left Ctrl alone becomes the fire key,
  // while right Ctrl keeps its ordinary 0x11; the arrows and Space, now replaced, give 0.
  const KeyMap own("A", "D", "Left Ctrl");
  // A default key chosen for another action takes that action and is not switched off: the Right
  // key gives VK_LEFT.
  const KeyMap swapped("Right", "Left", "Space");
  const struct {
    const KeyMap& map;
    SDL_Keycode key;
    int code;
  } cases[] = {
      {defaults, SDLK_LEFT, events::VK_LEFT},
      {defaults, SDLK_RIGHT, events::VK_RIGHT},
      {defaults, SDLK_SPACE, events::VK_SPACE},
      {defaults, SDLK_a, 'A'},
      {own, SDLK_a, events::VK_LEFT},
      {own, SDLK_d, events::VK_RIGHT},
      {own, SDLK_LCTRL, events::VK_SPACE},
      {own, SDLK_RCTRL, 0x11},
      {own, SDLK_LEFT, 0},
      {own, SDLK_RIGHT, 0},
      {own, SDLK_SPACE, 0},
      {own, SDLK_ESCAPE, events::VK_ESCAPE},
      {own, SDLK_b, 'B'},
      {swapped, SDLK_RIGHT, events::VK_LEFT},
      {swapped, SDLK_LEFT, events::VK_RIGHT},
      {swapped, SDLK_SPACE, events::VK_SPACE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.map.VirtualKey(c.key), c.code) << SDL_GetKeyName(c.key);
  }
}

TEST(KeyCodes, GameKeyNamesAreSdlsAndLeaveTheReservedKeysAlone) {
  for (const char* good : {"A", "a", "Left Ctrl", "Keypad 4", "Space", "Right"}) {
    // An empty answer means that the name is accepted; otherwise the answer is the message itself.
    EXPECT_EQ(CheckGameKeyName(good), "") << good;
  }
  EXPECT_EQ(CheckGameKeyName("Hyper"), "'Hyper' is no key name (such as A, Left Ctrl, Keypad 4)");
  EXPECT_EQ(CheckGameKeyName(""), "'' is no key name (such as A, Left Ctrl, Keypad 4)");
  EXPECT_EQ(CheckGameKeyName("Escape"), "Escape stays the way out");
  for (const char* kept : {"P", "Pause", "F11", "F12"}) {
    EXPECT_EQ(CheckGameKeyName(kept), std::string(kept) + " is kept for the window's own use");
  }
}

// Ctrl keeps P from pausing but makes no difference to Pause or F12, and Shift and Caps Lock leave
// P as it is. Either Enter key needs Alt, left or right, to switch to full screen; without it the
// key is left alone.
TEST(KeyCodes, TheWindowsOwnKeys) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    WindowKey is;
  } cases[] = {
      {SDLK_p, KMOD_NONE, WindowKey::kPause},
      {SDLK_p, KMOD_LSHIFT | KMOD_CAPS, WindowKey::kPause},
      {SDLK_p, KMOD_LCTRL, WindowKey::kNone},
      {SDLK_PAUSE, KMOD_LCTRL, WindowKey::kPause},
      {SDLK_F11, KMOD_NONE, WindowKey::kFullScreen},
      {SDLK_F12, KMOD_NONE, WindowKey::kScreenshot},
      {SDLK_F12, KMOD_LCTRL, WindowKey::kScreenshot},
      {SDLK_RETURN, KMOD_RALT, WindowKey::kFullScreen},
      {SDLK_KP_ENTER, KMOD_LALT, WindowKey::kFullScreen},
      {SDLK_RETURN, KMOD_NONE, WindowKey::kNone},
      {SDLK_SPACE, KMOD_LALT, WindowKey::kNone},
  };
  for (const auto& c : cases) {
    // Zeroed first, as only the key and its modifiers are filled in.
    SDL_Keysym keysym{};
    keysym.sym = c.key;
    keysym.mod = c.mod;
    EXPECT_EQ(WindowKeyOf(keysym), c.is) << SDL_GetKeyName(c.key) << " " << c.mod;
  }
}

}  // namespace
}  // namespace platform
