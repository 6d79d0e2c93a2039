// The eight stars: each timer drives its own star at its own speed; a star out of the window
// re-enters at random above the top edge.
#include "game/backdrop/stars.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/backdrop/tests/backdrop_handlers.h"

namespace game {
namespace {

TEST(Stars, TenTicksMoveEachStarByItsOwnStepAndKeepItsColumn) {
  struct Row {
    const char* name;
    scene::Shape scene::Form::*star;
    float left, top;
  };
  const Row rows[] = {
      {"Shape2", &scene::Form::Shape2, 11880, 2190},  {"Shape3", &scene::Form::Shape3, 5640, 5320},
      {"Shape4", &scene::Form::Shape4, 9240, 2210},   {"Shape5", &scene::Form::Shape5, 14280, 5340},
      {"Shape9", &scene::Form::Shape9, 3720, 9080},   {"Shape8", &scene::Form::Shape8, 1200, 7650},
      {"Shape7", &scene::Form::Shape7, 14040, 10660}, {"Shape6", &scene::Form::Shape6, 7920, 6850},
  };
  events::testing::Harness h(BackdropHandlers());
  h.Start();

  h.RunFor(1000);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ((h.form.*row.star).Top(), row.top);
    EXPECT_EQ((h.form.*row.star).Left(), row.left);
  }
}

TEST(Stars, AStarLeftBelowAShrunkWindowReentersAcrossItsNewWidth) {
  events::testing::Harness h;
  h.Start();
  h.form.SetSizeInPixels(800, 500);  // 12000 x 7500 twips; Shape9 stands at 7080
  h.form.Shape9.SetTop(7600);

  Timer7_Timer(h.program);

  // The generator's first two draws: 11837123 / 2^24 x 12000 and 8949370 / 2^24 x -2000, as
  // single-precision numbers.
  EXPECT_EQ(h.form.Shape9.Left(), 8466.5703125f);
  EXPECT_EQ(h.form.Shape9.Top(), -1066.8480224609375f);

  Timer7_Timer(h.program);  // back in the band, it falls from there

  EXPECT_EQ(h.form.Shape9.Top(), -866.8480224609375f);
}

}  // namespace
}  // namespace game
