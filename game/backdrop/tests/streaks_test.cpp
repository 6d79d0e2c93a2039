// The four streaks: each timer drives its own streak; re-entry gives a streak its own length.
#include "game/backdrop/streaks.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/backdrop/tests/backdrop_handlers.h"

namespace game {
namespace {

// Checks the streaks in two ways: with the backdrop's handlers bound and the clock run for one
// tick, and by calling a timer handler directly on a harness with none bound. Both compare through
// ExpectAt, which takes a single x for the two ends, so a streak has to stay exactly vertical.
struct Ends {
  float x, y1, y2;
};

void ExpectAt(const scene::Line& line, const Ends& ends) {
  EXPECT_EQ(line.X1(), ends.x);
  EXPECT_EQ(line.X2(), ends.x);
  EXPECT_EQ(line.Y1(), ends.y1);
  EXPECT_EQ(line.Y2(), ends.y2);
}

TEST(Streaks, OneTickMovesEachStreakByItsOwnStep) {
  struct Row {
    const char* name;
    scene::Line scene::Form::*line;
    Ends after;
  };
  const Row rows[] = {
      {"Line2", &scene::Form::Line2, {3600, 3540, 3780}},
      {"Line3", &scene::Form::Line3, {1080, 2520, 2880}},
      {"Line4", &scene::Form::Line4, {3360, 1900, 2020}},
      {"Line5", &scene::Form::Line5, {5640, 2210, 2450}},
  };
  events::testing::Harness h(BackdropHandlers());
  h.Start();

  h.RunFor(100);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectAt(h.form.*row.line, row.after);
  }
}

TEST(Streaks, ReentryPutsTheStreakOnTheTopEdgeWithItsOwnLengthThenItFalls) {
  struct Row {
    const char* name;
    events::Handler tick;
    scene::Line scene::Form::*line;
    float y1_back, y1_next, y2_next;
  };
  const Row rows[] = {
      {"Line2", Timer12_Timer, &scene::Form::Line2, -150, 150, 300},
      {"Line3", Timer13_Timer, &scene::Form::Line3, -300, 300, 600},
      {"Line4", Timer14_Timer, &scene::Form::Line4, -100, 0, 100},
      {"Line5", Timer15_Timer, &scene::Form::Line5, -50, 0, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new harness for each row restarts the generator, so every row's x comes from the first
    // draw; a shared one would hand later rows later draws.
    events::testing::Harness h;
    h.Start();
    scene::Line& line = h.form.*row.line;
    // A lower end exactly on the window's height already counts as out. Line2 then spans -150 to
    // 0, and its step of 300 takes it to 150 to 300.
    line.SetY2(h.form.Height());
    // The generator's first draw, 11837123 / 2^24, across the 15360-twip window.
    const float x = 10837.2099609375f;

    row.tick(h.program);
    ExpectAt(line, {x, row.y1_back, 0});

    row.tick(h.program);
    ExpectAt(line, {x, row.y1_next, row.y2_next});
  }
}

}  // namespace
}  // namespace game
