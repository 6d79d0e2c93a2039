// The enemy's fall: 25 + score twips a tick, the bottom test made before the move, and the
// parking in the middle of the window that starts the game-over timer.
#include "game/opponents/descent.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"

namespace game {
namespace {

events::Handlers DescentHandlers() {
  return {.Timer2_Timer = Timer2_Timer};
}

// Odd pixel sizes give a window of 15345 x 11505 twips, whose halves are not whole.
class DescentTest : public ::testing::Test {
 protected:
  DescentTest() : h(DescentHandlers(), 1023, 767) { h.Start(); }
  void Tick() { h.RunFor(100); }

  events::testing::Harness h;
  scene::Form& form = h.form;
  scene::Image& enemy = form.Image2;
};

struct FallCase {
  const char* score;
  float start_top, end_top;
};

const FallCase kFallCases[] = {
    {"0", -960, -935}, {"-24", 100, 101},   {"-25", 100, 100}, {"100", 100, 225},
    {"1000", 0, 1025}, {"0", 11505, 11530},  // on the bottom edge exactly: not yet through
};

TEST(Descent, FallsTwentyFivePlusTheScoreEachTick) {
  for (const FallCase& c : kFallCases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score << ", Top " << c.start_top);
    events::testing::Harness h(DescentHandlers(), 1023, 767);
    h.Start();
    h.form.Label1.SetCaption(c.score);
    h.form.Image2.SetTop(c.start_top);

    h.RunFor(100);

    EXPECT_EQ(h.form.Image2.Top(), c.end_top);
    EXPECT_EQ(h.form.Image2.Left(), 6840);
    EXPECT_TRUE(h.form.Timer2.Enabled());
    EXPECT_FALSE(h.form.Timer11.Enabled());
  }
}

TEST_F(DescentTest, TheTickAfterPassingTheBottomParksTheEnemyAndStartsTheEnd) {
  enemy.SetTop(11495);

  Tick();
  EXPECT_EQ(enemy.Top(), 11520);
  EXPECT_TRUE(form.Timer2.Enabled());

  Tick();
  // Its top-left corner, not its centre, at the exact middle of the window.
  EXPECT_EQ(enemy.Left(), 7672.5);
  EXPECT_EQ(enemy.Top(), 5752.5);
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_TRUE(form.Timer11.Enabled());
  EXPECT_EQ(form.Label1.Caption(), "0");

  h.RunFor(500);
  EXPECT_EQ(enemy.Top(), 5752.5);
}

TEST_F(DescentTest, TheBottomIsTheWindowsHeightAtTheTick) {
  enemy.SetTop(11000);
  form.SetSizeInPixels(1023, 700);

  Tick();

  EXPECT_EQ(enemy.Top(), 5250);
  EXPECT_TRUE(form.Timer11.Enabled());
}

}  // namespace
}  // namespace game
