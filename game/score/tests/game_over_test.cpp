// The two ways a game ends: a score below -25 inside a miss, and the enemy getting through,
// which shows the box one interval after the enemy is parked. Both show the same message.
#include "game/score/game_over.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/testing/fake_platform.h"
#include "game/opponents/descent.h"
#include "game/player/beam_timeout.h"
#include "game/player/firing.h"
#include "game/score/rank.h"

namespace game {
namespace {

// Another timer's ticks, noting whether the game-over timer was on while a box was open.
std::vector<bool> timer11_on_under_box;
const events::testing::FakePlatform* probed_platform = nullptr;

void ProbeTick(events::Program& program) {
  const auto& boxes = probed_platform->boxes;
  if (!boxes.empty() && !boxes.back().closed_at) {
    timer11_on_under_box.push_back(program.form.Timer11.Enabled());
  }
}

events::Handlers PlayHandlers() {
  return {.Form_KeyDown = Form_KeyDown,
          .Label1_Change = Label1_Change,
          .Timer1_Timer = Timer1_Timer,
          .Timer2_Timer = Timer2_Timer,
          .Timer3_Timer = ProbeTick,
          .Timer11_Timer = Timer11_Timer};
}

class GameOverTest : public ::testing::Test {
 protected:
  GameOverTest() {
    timer11_on_under_box.clear();
    probed_platform = &h.platform;
    h.Start();
    form.Image1.SetTop(form.Height() - form.Image1.Height());
  }

  // Fires from a column that misses the enemy where it starts.
  void Miss() {
    form.Image1.SetLeft(1000);
    h.platform.held[events::VK_SPACE] = true;
    h.program.KeyDown(events::VK_SPACE, 0);
  }
  void PutEnemyPastTheBottom() { form.Image2.SetTop(form.Height() + 1); }

  events::testing::Harness h{PlayHandlers()};
  scene::Form& form = h.form;
};

TEST_F(GameOverTest, MinusTwentyFiveGoesOnAndTheNextMissEndsTheGameInsideTheScoreWrite) {
  form.Label1.SetCaption("-24");
  Miss();
  EXPECT_EQ(form.Label1.Caption(), "-25");
  EXPECT_TRUE(h.platform.boxes.empty());
  ASSERT_FALSE(h.program.Ended());

  h.RunFor(100);  // the beam timer goes off again
  form.Image7.SetTop(4321);
  form.Image7.SetHeight(1234);
  Miss();

  ASSERT_EQ(h.platform.boxes.size(), 1u);
  EXPECT_EQ(h.platform.boxes[0].prompt, "Game Over! Your Score is -26! pff, get lost n00b...!");
  EXPECT_EQ(h.platform.boxes[0].title, "Game Ovar!");
  EXPECT_EQ(form.Label5.Caption(), "pff, get lost n00b...");
  EXPECT_TRUE(h.program.Ended());
  // The miss counter ran before the score; the beam and its timer after it did not.
  EXPECT_EQ(form.Label18.Caption(), "2");
  EXPECT_EQ(form.Image7.Top(), 4321);
  EXPECT_EQ(form.Image7.Height(), 1234);
  EXPECT_FALSE(form.Timer1.Enabled());
}

TEST_F(GameOverTest, TheEnemyGettingThroughShowsOneBoxOneIntervalAfterItIsParked) {
  h.platform.box_open_ms = 1000;
  PutEnemyPastTheBottom();

  h.RunFor(5000);

  ASSERT_EQ(h.platform.boxes.size(), 1u);
  const events::testing::ShownBox& box = h.platform.boxes[0];
  EXPECT_EQ(box.prompt, "Game Over! Your Score is 0! n00b!");
  EXPECT_EQ(box.title, "Game Ovar!");
  EXPECT_EQ(box.opened_at, 200);  // parked at the tick at 100
  EXPECT_EQ(box.closed_at, 1200);
  EXPECT_TRUE(h.program.Ended());
  // Other timers went on under the box (ticks at 300 to 1100), the game-over timer off.
  EXPECT_EQ(timer11_on_under_box.size(), 9u);
  EXPECT_EQ(timer11_on_under_box, std::vector<bool>(timer11_on_under_box.size(), false));
}

struct MessageCase {
  std::vector<const char*> scores;
  const char* message;
};

const MessageCase kMessageCases[] = {
    {{}, "Game Over! Your Score is 0! n00b!"},
    {{"120"}, "Game Over! Your Score is 120! Rookie!"},
    // The rank's own "!" and the message's make two.
    {{"550", "650"}, "Game Over! Your Score is 650! 1337!!11~ Your Unbeatable!!"},
};

TEST(GameOverMessage, ShowsTheScoreAndTheRankLastSet) {
  for (const MessageCase& c : kMessageCases) {
    SCOPED_TRACE(c.message);
    events::testing::Harness h(PlayHandlers());
    probed_platform = &h.platform;
    h.Start();
    for (const char* score : c.scores) h.form.Label1.SetCaption(score);
    h.form.Image2.SetTop(h.form.Height() + 1);

    h.RunFor(200);

    ASSERT_EQ(h.platform.boxes.size(), 1u);
    EXPECT_EQ(h.platform.boxes[0].prompt, c.message);
  }
}

TEST_F(GameOverTest, AHitOnTheParkedEnemyShowsInTheMessage) {
  PutEnemyPastTheBottom();
  h.RunFor(100);
  ASSERT_FALSE(form.Timer2.Enabled());

  // The parked enemy spans 7680 to 8235; the ship's column is 7780.
  form.Image1.SetLeft(7385);
  h.platform.held[events::VK_SPACE] = true;
  h.program.KeyDown(events::VK_SPACE, 0);
  EXPECT_EQ(form.Image2.Top(), -2250);

  h.RunFor(100);

  ASSERT_EQ(h.platform.boxes.size(), 1u);
  EXPECT_EQ(h.platform.boxes[0].prompt, "Game Over! Your Score is 10! n00b!");
  EXPECT_EQ(form.Image2.Top(), -2250);  // sent up, but its timer stays off
}

TEST_F(GameOverTest, TheEnemyGettingThroughUnderTheScoreBoxOpensASecondBoxThatEndsAll) {
  h.platform.box_open_ms = 1000;
  form.Label1.SetCaption("-25");
  PutEnemyPastTheBottom();

  Miss();  // at time 0: the score's box opens and ticks go on beneath it

  ASSERT_EQ(h.platform.boxes.size(), 2u);
  EXPECT_EQ(h.platform.boxes[0].opened_at, 0);
  EXPECT_EQ(h.platform.boxes[1].opened_at, 200);
  EXPECT_EQ(h.platform.boxes[1].prompt, h.platform.boxes[0].prompt);
  EXPECT_EQ(h.platform.boxes[1].closed_at, 1200);
  EXPECT_TRUE(h.program.Ended());
}

}  // namespace
}  // namespace game
