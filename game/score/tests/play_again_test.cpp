// Another game is asked for only by the game-over box's OK, never by Escape, by a box left open
// or by another box.
#include "game/score/play_again.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/score/game_over.h"

namespace game {
namespace {

TEST(PlayAgain, OnlyTheGameOverBoxClosedWithOk) {
  const struct {
    const char* why;
    std::vector<const char*> titles;  // the boxes opened, in order
    bool closed;                      // the last one
    bool escaped;
    bool again;
  } cases[] = {
      {"OK on the game-over box", {kGameOverTitle}, true, false, true},
      {"Escape on it", {kGameOverTitle}, true, true, false},
      {"the window closed under it", {kGameOverTitle}, false, false, false},
      {"no box at all (Escape or Exit in play)", {}, false, false, false},
      {"a run-time error's report under it", {kGameOverTitle, "Starzap"}, true, false, false},
      {"another box only", {"Starzap"}, true, false, false},
  };
  for (const auto& c : cases) {
    events::VirtualClock clock;
    events::testing::FakePlatform platform(clock);
    platform.box_escaped = c.escaped;
    GameOverAnswer answer(platform);
    for (const char* title : c.titles) answer.Open("text", title);
    if (c.closed) {
      for (auto& box : platform.boxes) box.closed_at = 0;
    }
    EXPECT_EQ(answer.PlayAgain(), c.again) << c.why;
  }
}

}  // namespace
}  // namespace game
