// The replay's pace: real time maps onto the journal's at the chosen speed, a pause holds it,
// and a change of speed or a pause never moves the journal's time already reached.
#include "events/replay_pace.h"

#include <gtest/gtest.h>

#include <optional>

namespace events {
namespace {

TEST(ReplayPaceTest, WaitShrinksWithSpeed) {
  struct Case {
    int speed;
    std::int64_t journal_ms, now_ms;
    std::int64_t wait;
  };
  // Anchored at journal 1000 = real 5000.
  const Case cases[] = {
      {1, 1800, 5000, 800}, {2, 1800, 5000, 400}, {4, 1800, 5000, 200},
      {8, 1800, 5000, 100}, {8, 1800, 5050, 50},  // 400 of the journal's 800 gone by
      {4, 1801, 5000, 201},                       // rounded up: never before its time
      {4, 1800, 5300, 0},                         // long due
      {2, 900, 5000, 0},                          // before the anchor
  };
  for (const Case& c : cases) {
    ReplayPace pace;
    pace.Anchor(1000, 5000);
    pace.SetSpeed(c.speed, 5000);
    EXPECT_EQ(pace.WaitFor(c.journal_ms, c.now_ms), c.wait)
        << c.speed << "x, journal " << c.journal_ms << " at " << c.now_ms;
  }
}

TEST(ReplayPaceTest, SpeedChangeKeepsTheJournalTimeReached) {
  ReplayPace pace;
  pace.Anchor(0, 0);
  // 1000 ms at 1x, then 4x: journal 1000 is reached; 3000 more take 750 ms.
  pace.SetSpeed(4, 1000);
  EXPECT_EQ(pace.WaitFor(4000, 1000), 750);
  // Back to 1x after 250 ms at 4x: journal 2000 reached; 4000 is 2000 ms away.
  pace.SetSpeed(1, 1250);
  EXPECT_EQ(pace.WaitFor(4000, 1250), 2000);
  EXPECT_EQ(pace.Speed(), 1);
}

TEST(ReplayPaceTest, SpeedOutsideTheChoicesIsIgnored) {
  ReplayPace pace;
  pace.Anchor(0, 0);
  for (int speed : {0, 3, -2, 16}) pace.SetSpeed(speed, 100);
  EXPECT_EQ(pace.Speed(), 1);
  EXPECT_EQ(pace.WaitFor(1000, 100), 900);
}

TEST(ReplayPaceTest, PauseHoldsTheJournalTime) {
  ReplayPace pace;
  pace.Anchor(0, 0);
  pace.SetSpeed(2, 0);
  pace.TogglePause(500);  // journal 1000 reached
  EXPECT_TRUE(pace.Paused());
  EXPECT_EQ(pace.WaitFor(1000, 60000), 0);  // what was due stays due
  EXPECT_EQ(pace.WaitFor(1001, 60000), std::nullopt);
  pace.SetSpeed(8, 70000);  // a speed chosen while paused waits for the resume
  EXPECT_EQ(pace.WaitFor(1001, 80000), std::nullopt);
  pace.TogglePause(90000);
  EXPECT_FALSE(pace.Paused());
  EXPECT_EQ(pace.WaitFor(1800, 90000), 100);
  EXPECT_EQ(pace.WaitFor(1800, 90100), 0);
}

}  // namespace
}  // namespace events
