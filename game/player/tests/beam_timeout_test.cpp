// The beam shows from a shot until the beam timer's next tick, which also switches it off.
#include "game/player/beam_timeout.h"

#include "game/player/tests/firing_fixture.h"

namespace game {
namespace {

TEST_F(FiringTest, TheBeamIsHiddenAtTheBeamTimersFirstTick) {
  Fire();
  form.Line1.SetVisible(true);

  h.RunFor(99);
  EXPECT_TRUE(form.Image7.Visible());
  EXPECT_TRUE(form.Timer1.Enabled());

  h.RunFor(1);
  EXPECT_FALSE(form.Image7.Visible());
  EXPECT_FALSE(form.Line1.Visible());
  EXPECT_FALSE(form.Timer1.Enabled());
}

TEST_F(FiringTest, ASecondShotWithinTheIntervalDoesNotRestartTheBeamTimer) {
  Fire();
  h.RunFor(60);
  Fire();

  h.RunFor(39);
  EXPECT_TRUE(form.Image7.Visible());
  h.RunFor(1);
  EXPECT_FALSE(form.Image7.Visible());
}

}  // namespace
}  // namespace game
