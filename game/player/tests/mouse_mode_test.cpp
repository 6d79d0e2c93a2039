// In mouse mode the ship's left edge goes to 14.3 times the pointer's screen x (in standard
// pixels), unclamped;
// the readout shows the pointer's screen position in both modes.
#include "game/player/mouse_mode.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "scene/hit_test.h"

namespace game {
namespace {

class MouseMode : public ::testing::Test {
 protected:
  MouseMode() : h(Bound()) { h.Start(); }

  static events::Handlers Bound() {
    return {.Form_MouseMove = Form_MouseMove,
            .Label22_Click = Label22_Click,
            .Timer23_Timer = Timer23_Timer};
  }

  void ClickMouseModeSwitch() {
    const scene::Label& label = h.form.Label22;
    const float x = label.Left() + label.Width() / 2;
    const float y = label.Top() + label.Height() / 2;
    h.program.MouseDown(x, y);
    h.program.MouseUp(x, y);
  }

  events::testing::Harness h;
};

TEST_F(MouseMode, TheShipFollowsThePointersScreenX) {
  const struct {
    std::int32_t x;
    float left;
  } cases[] = {{0, 0}, {100, 1430}, {1000, 14300}, {-20, -286}, {2000, 28600}};
  ClickMouseModeSwitch();
  const float top = h.form.Image1.Top();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    h.platform.cursor = {c.x, 333};
    h.RunFor(15);

    EXPECT_FLOAT_EQ(h.form.Image1.Left(), c.left);
    EXPECT_EQ(h.program.vars.CursorPos.x, c.x);
    EXPECT_EQ(h.form.Image1.Top(), top);
  }
}

TEST_F(MouseMode, TheShipTrailsThePointerByTheSameShareAtEveryScale) {
  // Twips a screen pixel, as the desktop's resolution or --scale gives them: 15 at 96 dpi,
  // 10 at 144, 7.5 at twice the size.
  const struct {
    float twips_per_pixel;
    std::int32_t x;
    float left;
  } cases[] = {{15, 400, 5720}, {10, 400, 3813.3333f}, {7.5f, 400, 2860}, {7.5f, -20, -143}};
  ClickMouseModeSwitch();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.twips_per_pixel);
    h.form.SetTwipsPerPixel(c.twips_per_pixel);
    h.platform.cursor = {c.x, 0};
    h.RunFor(15);

    EXPECT_FLOAT_EQ(h.form.Image1.Left(), c.left);
    // On the screen the ship's left edge stands 14.3 / 15 of the pointer's x from the corner.
    EXPECT_NEAR(h.form.Image1.Left() / c.twips_per_pixel, c.x * 14.3 / 15, 0.01);
  }
}

TEST_F(MouseMode, SwitchedOffTheShipStaysPut) {
  ClickMouseModeSwitch();
  ClickMouseModeSwitch();
  const float left = h.form.Image1.Left();

  h.platform.cursor = {100, 0};
  h.RunFor(100);

  EXPECT_EQ(h.form.Label22.Caption(), "Enable Mouse Mode");
  EXPECT_EQ(h.form.Image1.Left(), left);
}

TEST_F(MouseMode, TheReadoutShowsTheScreenPositionNotTheWindowOne) {
  const struct {
    events::POINT cursor;
    const char* text;
  } cases[] = {
      {{0, 0}, "X: 0   Y: 0"}, {{1000, 700}, "X: 1000   Y: 700"}, {{-20, -5}, "X: -20   Y: -5"}};
  // A spot of bare window, far from where the pointer is said to be on the screen.
  const float x = 14000, y = 6000;
  ASSERT_EQ(scene::ObjectAt(h.form, x, y), nullptr);

  for (const auto& c : cases) {
    h.platform.cursor = c.cursor;
    h.program.MouseMove(0, 0, x, y);

    EXPECT_EQ(h.form.Label23.Caption(), c.text);
    EXPECT_EQ(h.program.vars.CursorPos.y, c.cursor.y);
  }
}

}  // namespace
}  // namespace game
