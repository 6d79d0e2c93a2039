// The one translation of SDL's keys, modifiers and buttons into the window system's codes.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include "events/platform.h"

namespace platform {
namespace {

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
  EXPECT_EQ(ShiftState(KMOD_LCTRL | KMOD_RALT), 6);
  EXPECT_EQ(ShiftState(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT | KMOD_NUM), 7);
  EXPECT_EQ(ButtonMask(0), 0);
  EXPECT_EQ(ButtonMask(SDL_BUTTON_LMASK), 1);
  EXPECT_EQ(ButtonMask(SDL_BUTTON_RMASK | SDL_BUTTON_MMASK), 6);
  EXPECT_EQ(ButtonMask(SDL_BUTTON_LMASK | SDL_BUTTON_X1MASK), 1);
}

}  // namespace
}  // namespace platform
