// Each backdrop mover tests its limit before it moves: stars and the ticker go out only when
// strictly past it, streaks already when they touch it.
#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/backdrop/stars.h"
#include "game/backdrop/streaks.h"
#include "game/backdrop/ticker.h"

namespace game {
namespace {

struct Mover {
  const char* what;
  events::Handler tick;
  float (*limit)(const scene::Form&);
  void (*place)(scene::Form&, float);
  float (*position)(const scene::Form&);
  double step;
  bool moves_at_limit;
  // What a tick that finds the mover out leaves behind, given where it was placed.
  bool (*put_back)(const scene::Form&, float placed);
};

const Mover kMovers[] = {
    {"star Shape7", Timer9_Timer, [](const scene::Form& f) { return f.Height(); },
     [](scene::Form& f, float v) { f.Shape7.SetTop(v); },
     [](const scene::Form& f) { return f.Shape7.Top(); }, 250, true,
     [](const scene::Form& f, float) { return f.Shape7.Top() >= -2000 && f.Shape7.Top() <= 0; }},
    {"streak Line2", Timer12_Timer, [](const scene::Form& f) { return f.Height(); },
     [](scene::Form& f, float v) {
       f.Line2.SetY1(v - 240);
       f.Line2.SetY2(v);
     },
     [](const scene::Form& f) { return f.Line2.Y2(); }, 300, false,
     [](const scene::Form& f, float) { return f.Line2.Y1() == -150 && f.Line2.Y2() == 0; }},
    {"ticker Label20", Timer22_Timer, [](const scene::Form& f) { return f.Width(); },
     [](scene::Form& f, float v) { f.Label20.SetLeft(v); },
     [](const scene::Form& f) { return f.Label20.Left(); }, 100, true,
     [](const scene::Form& f, float placed) {
       return f.Label20.Left() == placed && !f.Label20.Visible() && !f.Timer22.Enabled();
     }},
};

TEST(BackdropLimits, TestedBeforeTheMoveAgainstTheWindowAsItIsNow) {
  for (const Mover& mover : kMovers) {
    for (const float offset : {-1.0f, 0.0f, 1.0f}) {
      SCOPED_TRACE(::testing::Message() << mover.what << " at limit " << std::showpos << offset);
      events::testing::Harness h;
      h.Start();
      const float placed = mover.limit(h.form) + offset;
      mover.place(h.form, placed);

      mover.tick(h.program);

      const bool moves = offset < 0 || (offset == 0 && mover.moves_at_limit);
      if (moves) {
        EXPECT_EQ(mover.position(h.form), placed + mover.step);
      } else {
        EXPECT_TRUE(mover.put_back(h.form, placed));
      }
    }
  }
}

}  // namespace
}  // namespace game
