// Held keys by virtual-key code: the keyboard and the pads together, and codes the table does
// not know, which any caller of GetAsyncKeyState may ask for.
#include "platform/key_state.h"

#include <gtest/gtest.h>

#include <climits>

#include "events/platform.h"

namespace platform {
namespace {

TEST(KeyState, CodesOutsideTheTableNeverReadAsHeld) {
  KeyState keys;
  for (const int code : {0, -1, 256, 0x7FFF, INT_MIN, INT_MAX}) {
    keys.Press(code);
    keys.Hold(code);
    EXPECT_FALSE(keys.Held(code)) << code;
  }
  for (int code = 1; code < 256; ++code) EXPECT_FALSE(keys.Held(code)) << code;
}

TEST(KeyState, AKeyIsHeldWhileTheKeyboardOrAnyPadHoldsIt) {
  KeyState keys;
  keys.Press(events::VK_SPACE);
  keys.Press(events::VK_SPACE);  // a repeat
  keys.Hold(events::VK_SPACE);
  keys.Release(events::VK_SPACE);
  EXPECT_TRUE(keys.Held(events::VK_SPACE));
  keys.LetGo(events::VK_SPACE);
  EXPECT_FALSE(keys.Held(events::VK_SPACE));
  EXPECT_FALSE(keys.Held(events::VK_LEFT));
}

}  // namespace
}  // namespace platform
