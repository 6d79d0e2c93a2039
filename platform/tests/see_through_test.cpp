// The part of the window that keeps taking clicks in see-through mode: the menu column, as
// wide as its widest command reaches now.
#include "platform/see_through.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MenuColumn, ReachesTheRightEdgeOfTheWidestCommand) {
  scene::Form form;
  EXPECT_EQ(MenuColumnPx(form), 89);  // 1335 twips: the see-through and mouse-mode switches

  // "Exit", 375 wide, moved to 2000: its right edge at 2375 twips lies within pixel 158.
  form.Label4.SetLeft(2000);
  EXPECT_EQ(MenuColumnPx(form), 159);
}

TEST(MenuColumn, CoversTheSameTwipsOnAScaledScreen) {
  scene::Form form;
  form.SetTwipsPerPixel(7.5f);  // 192 dpi
  EXPECT_EQ(MenuColumnPx(form), 178);
}

}  // namespace
}  // namespace platform
