// A window that is not on X11 (SDL's dummy display, as on Wayland): every X11 call declines,
// and what the game reads from the desktop falls back to the defaults.
#include "platform/x11.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop_dpi.h"
#include "platform/key_repeat.h"
#include "platform/see_through.h"

namespace platform {
namespace {

TEST(X11, AWindowElsewhereGetsNoX11CallsAndTheDefaults) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // the dummy display is there only when asked for
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("game", 0, 0, 400, 300, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();

  for (SDL_Window* w : {window, static_cast<SDL_Window*>(nullptr)}) {
    EXPECT_FALSE(x11::SetClassHint(w, "starzap"));
    EXPECT_FALSE(x11::SetIcons(w, {}));
    EXPECT_EQ(x11::ResourceString(w), std::nullopt);
    EXPECT_FALSE(x11::KeyboardAutoRepeat(w).has_value());
    EXPECT_FALSE(x11::PointerOnScreen(w).has_value());
    EXPECT_FALSE(x11::SetInputRegion(w, {{0, 0, 10, 10}}));
    EXPECT_FALSE(x11::ClearInputRegion(w));
    EXPECT_EQ(x11::WaitForInput(w, 0), std::nullopt);
    EXPECT_EQ(x11::WindowId(w), 0);
  }
  EXPECT_EQ(DesktopDotsPerInch(window), kStandardDotsPerInch);
  EXPECT_EQ(DesktopKeyRepeat(window).delay_ms, kDefaultKeyRepeat.delay_ms);
  EXPECT_EQ(DesktopKeyRepeat(window).interval_ms, kDefaultKeyRepeat.interval_ms);

  // Switched on twice, the see-through mode says once that clicks are still taken.
  ::testing::internal::CaptureStderr();
  SetSeeThrough(window, true, {{0, 0, 89, 300}});
  SetSeeThrough(window, false, {});
  SetSeeThrough(window, true, {{0, 0, 89, 300}});
  const std::string told = ::testing::internal::GetCapturedStderr();
  const std::string clicks = "see-through mode: the window keeps taking clicks";
  EXPECT_NE(told.find(clicks), std::string::npos) << told;
  EXPECT_EQ(told.find(clicks), told.rfind(clicks)) << "told more than once: " << told;

  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}

}  // namespace
}  // namespace platform
