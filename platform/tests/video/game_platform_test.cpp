// The game's platform built as the game builds it, on SDL's dummy video driver: the scale the
// form, its captions and its window agree on.
#include "platform/game_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/tests/video/game_platform_inside.h"

namespace platform {
namespace {

// Builds a fresh platform for each case, then checks that form and fonts hold the same twips per
// pixel and that the form's size is the window's pixel size times that.
TEST(GamePlatform, FormFontsAndWindowShareTheScaleAndAReplayTakesItsJournals) {
  const struct {
    const char* name;
    std::optional<double> scale;
    std::optional<std::int32_t> journal_milli_dpi;
    // At 1440 twips an inch, 96 dots give 15 and 192 give 7.5; the journal's 144000 thousandths
    // are 144 dots, hence 10.
    float twips_per_pixel;
  } cases[] = {
      {"the standard scale", 1, std::nullopt, 15},
      {"twice the standard size", 2, std::nullopt, 7.5f},
      {"a replay draws at its journal's scale, whatever is asked", 2, 144000, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene::Form form;
    events::VirtualClock clock;
    GamePlatform platform(form, clock,
                          {.assets = STARZAP_ASSETS_DIR,
                           .scale = c.scale,
                           .journal_milli_dpi = c.journal_milli_dpi,
                           .start_sdl = false,
                           .sound = false});
    // The accessors below dereference pointers that need Ok(); a failure ends the remaining cases
    // too.
    ASSERT_TRUE(platform.Ok());
    int width = 0, height = 0;
    GamePlatformInside::GameWindow(platform).Size(width, height);
    EXPECT_EQ(form.TwipsPerPixel(), c.twips_per_pixel);
    EXPECT_EQ(GamePlatformInside::Parts(platform).fonts.TwipsPerPixel(), c.twips_per_pixel);
    // Exact comparison works because 15, 7.5 and 10 have exact float values.
    EXPECT_EQ(form.Width(), width * c.twips_per_pixel);
    EXPECT_EQ(form.Height(), height * c.twips_per_pixel);
  }
}

}  // namespace
}  // namespace platform
