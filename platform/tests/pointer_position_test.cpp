// The pointer position where the desktop cannot be asked and the pointer is not over the window
// (SDL's dummy display, which never gives a window the pointer).
#include "platform/pointer_position.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(PointerPositionTest, OffTheWindowTheLastKnownPlaceStaysAndThatIsToldOnce) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // the dummy display is there only when asked for
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("game", 100, 50, 400, 300, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // SDL's own idea of the pointer moves, but not over this window: it must not be taken.
  SDL_WarpMouseInWindow(window, 10, 20);
  ASSERT_EQ(SDL_GetMouseFocus(), nullptr);

  PointerPosition pointer(window);
  ::testing::internal::CaptureStderr();
  events::POINT at;
  for (int tick = 0; tick < 3; ++tick) at = pointer.Now();  // the mouse-mode timer's ticks
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
  EXPECT_NE(told.find("only while it is over the window"), std::string::npos) << told;
  EXPECT_EQ(told.find("starzap:"), told.rfind("starzap:")) << "told more than once: " << told;

  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}

}  // namespace
}  // namespace platform
