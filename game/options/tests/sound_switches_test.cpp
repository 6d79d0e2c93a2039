// Start-up names the sound files; the music switch drives the music player, failing or not;
// the effects switch empties and restores the names the shots play.
#include <gtest/gtest.h>

#include "game/options/tests/menu_fixture.h"

namespace game {
namespace {

using testing::Game;

// Checks the music and effects switches by what reaches the recording engine and the fake
// platform's list of sounds. The tests note how many calls start-up made, or clear the list, and
// then look only at what a click or a shot adds. This helper copies the calls from the given index
// on, which must not exceed the list's size. Failing engines are used to show that captions and
// effect names are still set when the player throws.
std::vector<std::string> Since(const std::vector<std::string>& calls, std::size_t start) {
  return {calls.begin() + static_cast<std::ptrdiff_t>(start), calls.end()};
}

TEST(StartUp, StartsTheMusicAndNamesTheEffectsBeforeTheFirstTick) {
  Game game;
  // The whole list is compared, so this also shows that start-up sends no separate Play after the
  // Open.
  EXPECT_EQ(game.music.calls, (std::vector<std::string>{"Open gm.zunt 9999"}));
  EXPECT_EQ(game.h.form.MediaPlayer2.FileName(), "gm.zunt");
  EXPECT_EQ(game.h.program.vars.HitSoundFile, "bm.zunt");
  EXPECT_EQ(game.h.program.vars.ShotSoundFile, "zp.zunt");
  EXPECT_TRUE(game.silent.calls.empty());  // the other player is given no file
}

TEST(StartUp, AFailingMusicPlayerStillLeavesTheEffectNamesSet) {
  // Declared before the harness so that it is destroyed after it, since the form holds a pointer
  // to this engine.
  testing::RecordingEngine music;
  music.failing = true;
  // The shared fixture starts the game in its constructor, too early for this case: the failing
  // engine has to be attached before Start, which is when the file is opened.
  events::testing::Harness h(GameHandlers());
  h.form.MediaPlayer2.SetEngine(&music);
  h.Start();
  EXPECT_EQ(music.calls, (std::vector<std::string>{"Open gm.zunt 9999"}));
  EXPECT_EQ(h.program.vars.HitSoundFile, "bm.zunt");
  EXPECT_EQ(h.program.vars.ShotSoundFile, "zp.zunt");
  EXPECT_FALSE(h.program.Ended());
  EXPECT_TRUE(h.platform.boxes.empty());
}

TEST(MusicSwitch, StopsThenStartsTheMusicPlayer) {
  Game game;
  const std::size_t start = game.music.calls.size();

  game.Click(game.h.form.Label3);
  game.Click(game.h.form.Label3);

  EXPECT_EQ(Since(game.music.calls, start), (std::vector<std::string>{"Stop", "Play"}));
  EXPECT_TRUE(game.silent.calls.empty());
}

TEST(MusicSwitch, AFailingPlayerStillFlipsTheCaption) {
  Game game;
  // Set only after the game has started, so the start-up Open succeeded and just the Stop and Play
  // from the clicks throw.
  game.music.failing = true;

  game.Click(game.h.form.Label3);
  EXPECT_EQ(game.h.form.Label3.Caption(), "Turn Music On");
  game.Click(game.h.form.Label3);
  EXPECT_EQ(game.h.form.Label3.Caption(), "Turn Music Off");

  EXPECT_FALSE(game.h.program.Ended());
  EXPECT_TRUE(game.h.platform.boxes.empty());  // no run-time error report
}

TEST(MusicSwitch, WorksAsUsualDuringAPauseAndKeepsThePauseFlag) {
  Game game;
  game.Click(game.h.form.Label10);

  game.Click(game.h.form.Label3);

  EXPECT_EQ(game.music.calls.back(), "Stop");
  EXPECT_TRUE(game.h.form.MediaPlayer2.PauseFlag());
  EXPECT_EQ(game.h.form.Label10.Caption(), "Resume Game");
}

class EffectsSwitch : public ::testing::Test {
 protected:
  // Fires one shot that hits the enemy and returns the two names it asked to play.
  std::vector<std::string> HitShot() {
    scene::Form& form = game.h.form;
    // The shot column is the ship's left edge plus its width less 400, so this cancels out to the
    // enemy's middle. With an enemy at 1000, 600 wide, and a ship 900 wide, Left becomes 800 and
    // the column 800 + 900 - 400 = 1300.
    form.Image1.SetLeft(form.Image2.Left() + form.Image2.Width() / 2 - form.Image1.Width() + 400);
    game.h.platform.sounds.clear();
    // The key-down handler ignores the key code it is given and polls the held keys, so this entry
    // is what fires the shot.
    game.h.platform.held[events::VK_SPACE] = true;
    game.h.program.KeyDown(events::VK_SPACE, 0);
    game.h.platform.held[events::VK_SPACE] = false;
    return game.h.platform.sounds;
  }

  Game game;
};

TEST_F(EffectsSwitch, OffEmptiesBothNamesAndShotsAskForNothing) {
  game.Click(game.h.form.Label9);

  EXPECT_EQ(game.h.program.vars.HitSoundFile, "");
  EXPECT_EQ(game.h.program.vars.ShotSoundFile, "");
  // Two entries, not none: the shot and the hit each still make their sound call, with whatever
  // name is set.
  EXPECT_EQ(HitShot(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(game.h.form.Label1.Caption(), "10");  // the hit still counts
}

TEST_F(EffectsSwitch, OnAgainRestoresExactlyTheStartNames) {
  game.Click(game.h.form.Label9);
  game.Click(game.h.form.Label9);

  EXPECT_EQ(game.h.program.vars.HitSoundFile, "bm.zunt");
  EXPECT_EQ(game.h.program.vars.ShotSoundFile, "zp.zunt");
  EXPECT_EQ(HitShot(), (std::vector<std::string>{"zp.zunt", "bm.zunt"}));
}

}  // namespace
}  // namespace game
