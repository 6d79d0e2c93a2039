// Minimize flips the pause switch and minimizes; the see-through switch makes its two
// window-system calls each way; Exit ends everything at once.
#include <gtest/gtest.h>

#include "game/options/tests/menu_fixture.h"

namespace game {
namespace {

using events::testing::WindowCall;
using testing::Game;

// Checks the window commands through the fake platform's recorded calls and the recording window's
// states. The see-through tests note the next handle value before a click and match it against the
// two calls that follow. The Minimize and Exit tests look at what the command leaves behind in the
// form, the timers and the music. The sum is 0x23: keep the size, keep the position, and apply the
// changed frame style.
constexpr long long kFrameChange = 0x1 + 0x2 + 0x20;

void ExpectStyleCalls(const std::vector<WindowCall>& calls, long long style,
                      std::intptr_t first_handle) {
  // Guards the indexing below. A fatal assertion leaves only this helper, so the calling test
  // carries on with its own checks.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "SetWindowLongA");
  EXPECT_EQ(calls[0].hwnd, first_handle);
  EXPECT_EQ(calls[0].args, (std::vector<long long>{-20, style}));
  EXPECT_EQ(calls[1].name, "SetWindowPos");
  EXPECT_EQ(calls[1].hwnd, first_handle + 1);  // read afresh, not kept from the first call
  EXPECT_EQ(calls[1].args, (std::vector<long long>{-2, 0, 0, 0, 0, kFrameChange}));
}

TEST(SeeThroughMode, OnGivesTheWindowTheTransparentStyleAndAppliesIt) {
  Game game;
  // Reads the counter itself; asking for the handle through NativeHandle would use up a value and
  // put the expected one off by one.
  const std::intptr_t handle = game.window.next_handle;
  game.window.visibility.clear();

  game.Click(game.h.form.Label21);

  ExpectStyleCalls(game.h.platform.window_calls, 0x20, handle);
  EXPECT_EQ(game.h.form.Label21.Caption(), "Disable Transparent Mode");
  EXPECT_TRUE(game.window.visibility.empty());
}

TEST(SeeThroughMode, OffRestoresTheNormalStyleThenHidesAndShowsTheWindow) {
  Game game;
  game.Click(game.h.form.Label21);
  game.h.platform.window_calls.clear();
  game.window.visibility.clear();
  // Taken after the first click, because switching on has already used two handle values.
  const std::intptr_t handle = game.window.next_handle;

  game.Click(game.h.form.Label21);

  ExpectStyleCalls(game.h.platform.window_calls, 0, handle);
  EXPECT_EQ(game.h.form.Label21.Caption(), "Transparent Mode (Still Buggy)");
  // The order matters: hidden first, then shown, so the window ends up visible.
  EXPECT_EQ(game.window.visibility, (std::vector<bool>{false, true}));
  EXPECT_TRUE(game.h.form.Visible());
}

TEST(Minimize, PausesARunningGameAndResumesAPausedOneThenMinimizes) {
  Game game;
  scene::Form& form = game.h.form;
  const float ship_left = form.Image1.Left();

  // Both rounds use the same game, so the first starts running and the second starts paused.
  // Minimize flips the pause switch rather than setting it, which is why the second round resumes
  // the game.
  for (const char* pause_caption : {"Resume Game", "Pause Game"}) {
    SCOPED_TRACE(pause_caption);
    form.Image1.SetLeft(100);  // moved away, so the Resize raised by minimizing shows

    game.Click(form.Label12);

    EXPECT_EQ(form.Label10.Caption(), pause_caption);
    EXPECT_EQ(form.Timer2.Enabled(), std::string(pause_caption) == "Pause Game");
    EXPECT_EQ(form.WindowState(), 1);
    EXPECT_EQ(game.window.states.back(), scene::WindowState::kMinimized);
    EXPECT_EQ(form.Image1.Left(), ship_left);
    EXPECT_EQ(form.Label12.Caption(), "Minimize");
  }
}

TEST(Minimize, RestoringStandsTheShipOnTheBottomAndStaysPaused) {
  Game game;
  scene::Form& form = game.h.form;
  game.Click(form.Label12);
  // Moved off the bottom so that the ship's return there can only come from the Resize below.
  form.Image1.SetTop(0);

  game.h.program.Resize();  // the desktop restores the window

  EXPECT_EQ(form.Image1.Top(), form.Height() - form.Image1.Height());
  EXPECT_EQ(form.Label10.Caption(), "Resume Game");
  EXPECT_FALSE(form.Timer2.Enabled());
}

TEST(Exit, EndsTheProgramAtOnceWithNoMessageAndNoFurtherTick) {
  Game game;
  game.h.RunFor(250);
  // Noted before the exit; a fall timer still ticking in the second that follows would move the
  // enemy away from this value.
  const float enemy_top = game.h.form.Image2.Top();

  game.Click(game.h.form.Label4);
  game.h.RunFor(1000);

  EXPECT_TRUE(game.h.program.Ended());
  EXPECT_TRUE(game.h.platform.boxes.empty());
  EXPECT_EQ(game.h.form.Image2.Top(), enemy_top);
  // Exit also stops the music: Stop is the last thing the engine is asked.
  EXPECT_EQ(game.music.calls.back(), "Stop");
}

}  // namespace
}  // namespace game
