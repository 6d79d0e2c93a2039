// Pausing stops only the enemy's fall, hides both ships and sets the players' pause flag;
// resuming undoes exactly that, whatever the state before.
#include "game/options/pause.h"

#include <gtest/gtest.h>

#include "game/opponents/descent.h"
#include "game/options/form_resize.h"
#include "game/options/sound.h"
#include "game/options/tests/menu_fixture.h"
#include "game/options/window_commands.h"

namespace game {
namespace {

using testing::Game;

struct Snapshot {
  bool enemy_falls, ship_shown, enemy_shown, music_paused, silent_paused;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const scene::Form& form) {
  return {form.Timer2.Enabled(), form.Image1.Visible(), form.Image2.Visible(),
          form.MediaPlayer2.PauseFlag(), form.MediaPlayer1.PauseFlag()};
}

TEST(Pause, PausesAndResumesTheEnemyTheShipsAndBothPlayers) {
  Game game;
  scene::Form& form = game.h.form;
  game.h.RunFor(300);
  const Snapshot running = Take(form);
  ASSERT_EQ(running, (Snapshot{true, true, true, false, false}));

  game.Click(form.Label10);
  EXPECT_EQ(form.Label10.Caption(), "Resume Game");
  EXPECT_EQ(Take(form), (Snapshot{false, false, false, true, true}));
  const float frozen_top = form.Image2.Top();
  game.h.RunFor(1000);
  EXPECT_EQ(form.Image2.Top(), frozen_top);

  game.Click(form.Label10);
  EXPECT_EQ(form.Label10.Caption(), "Pause Game");
  EXPECT_EQ(Take(form), running);
  game.h.RunFor(100);
  EXPECT_EQ(form.Image2.Top(), frozen_top + 25);  // on from where it stopped
  EXPECT_EQ(game.music.calls.back(), "Unpause");
  EXPECT_EQ(game.silent.calls.back(), "Unpause");
}

TEST(Pause, LeavesTheMusicSwitchAndThePlayerAlone) {
  Game game;
  const std::size_t calls_before = game.music.calls.size();

  game.Click(game.h.form.Label10);

  EXPECT_EQ(game.h.form.Label3.Caption(), "Turn Music Off");
  ASSERT_EQ(game.music.calls.size(), calls_before + 1);
  EXPECT_EQ(game.music.calls.back(), "Pause");
}

TEST(Pause, ShotsStillFireAndScoreAgainstTheFrozenEnemy) {
  Game game;
  scene::Form& form = game.h.form;
  game.Click(form.Label10);
  // Stand the ship's shot column (its left edge + its width - 400) over the enemy's middle.
  form.Image1.SetLeft(form.Image2.Left() + form.Image2.Width() / 2 - form.Image1.Width() + 400);
  const float enemy_top = form.Image2.Top();

  game.h.platform.held[events::VK_SPACE] = true;
  game.h.program.KeyDown(events::VK_SPACE, 0);

  EXPECT_EQ(form.Label1.Caption(), "10");
  EXPECT_EQ(game.h.platform.sounds, (std::vector<std::string>{"zp.zunt", "bm.zunt"}));
  EXPECT_NE(form.Image2.Top(), enemy_top);  // sent back up, though nobody sees it
  EXPECT_FALSE(form.Image2.Visible());
}

TEST(Pause, ResumingAfterTheEnemyGotThroughSetsItFallingAgain) {
  // The menu's and the enemy's fall, with no game-over timer to end the run.
  Game game({.Form_Load = Form_Load,
             .Form_Resize = Form_Resize,
             .Label3_Click = Label3_Click,
             .Label4_Click = Label4_Click,
             .Label9_Click = Label9_Click,
             .Label10_Click = Label10_Click,
             .Label12_Click = Label12_Click,
             .Label21_Click = Label21_Click,
             .Timer2_Timer = Timer2_Timer});
  scene::Form& form = game.h.form;
  for (int second = 0; second < 120 && form.Timer2.Enabled(); ++second) game.h.RunFor(1000);
  ASSERT_FALSE(form.Timer2.Enabled()) << "the enemy never got through";

  game.Click(form.Label10);
  game.Click(form.Label10);

  EXPECT_TRUE(form.Timer2.Enabled());
}

}  // namespace
}  // namespace game
