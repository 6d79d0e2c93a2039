// The part of the window that keeps taking clicks in see-through mode: the menu column, as
// wide as its widest command reaches now.
#include "platform/see_through.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

using scene::Form;

// Three commands of the kind the game's menu holds: the narrow "Exit", the widest switch and
// the pause command.
constexpr std::array<events::MenuCommand, 3> kMenu{{
    {&Form::Label4, &events::Handlers::Label4_Click, false},
    {&Form::Label21, &events::Handlers::Label21_Click, false},
    {&Form::Label10, &events::Handlers::Label10_Click, true},
}};

TEST(MenuColumn, ReachesTheRightEdgeOfTheWidestCommand) {
  scene::Form form;
  EXPECT_EQ(MenuColumnPx(form, kMenu), 89);  // 1335 twips: the see-through switch

  // "Exit", 375 wide, moved to 2000: its right edge at 2375 twips lies within pixel 158.
  form.Label4.SetLeft(2000);
  EXPECT_EQ(MenuColumnPx(form, kMenu), 159);
  // Labels that are not commands do not count, however far they reach.
  form.Label11.SetLeft(20000);
  EXPECT_EQ(MenuColumnPx(form, kMenu), 159);
  EXPECT_EQ(MenuColumnPx(form, {}), 0);
}

TEST(MenuColumn, CoversTheSameTwipsOnAScaledScreen) {
  scene::Form form;
  form.SetTwipsPerPixel(7.5f);  // 192 dpi
  EXPECT_EQ(MenuColumnPx(form, kMenu), 178);
}

}  // namespace
}  // namespace platform
