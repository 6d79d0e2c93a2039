// The instruction ticker slides across once and then is gone for good.
#include "game/backdrop/ticker.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"

namespace game {
namespace {

TEST(Ticker, CrossesA15360TwipWindowIn230MovesAndEndsAtThe231stTick) {
  events::Handlers handlers;
  handlers.Timer22_Timer = Timer22_Timer;
  events::testing::Harness h(handlers);
  h.Start();
  ASSERT_EQ(h.form.Width(), 15360);

  h.RunFor(23000);
  EXPECT_EQ(h.form.Label20.Left(), 15440);
  EXPECT_TRUE(h.form.Label20.Visible());
  EXPECT_TRUE(h.form.Timer22.Enabled());

  h.RunFor(100);
  EXPECT_EQ(h.form.Label20.Left(), 15440);
  EXPECT_FALSE(h.form.Label20.Visible());
  EXPECT_FALSE(h.form.Timer22.Enabled());
}

}  // namespace
}  // namespace game
