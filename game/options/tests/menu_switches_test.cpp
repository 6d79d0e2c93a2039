// The six menu switches keep their state in their captions alone and follow one rule: the
// exact start caption goes forward, any other text goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>

#include "game/options/tests/menu_fixture.h"

namespace game {
namespace {

using testing::Game;

// Runs one set of checks over a table of menu switches. Each row pairs a label and its two
// captions with a probe, and the probe reads what the switch controls rather than the caption, so
// a caption that flips without any effect still fails. The suite below is instantiated once per
// row, and each check builds its own game, so no state passes from one switch to the next.
struct Switch {
  const char* name;
  scene::Label& (*label)(scene::Form&);
  const char* start_caption;
  const char* switched_caption;
  // True while the switch is in its start state, read from what it controls.
  std::function<bool(Game&)> at_start;
};

// Searches backwards for the last call that decides whether music plays. Pause and Unpause are
// passed over, so a pause does not count as switching the music off. After "Open", "Stop", "Play"
// the answer is true; with no deciding call at all it is false.
bool MusicMeantToPlay(const testing::RecordingEngine& engine) {
  const auto last = std::find_if(engine.calls.rbegin(), engine.calls.rend(), [](const auto& c) {
    return c == "Play" || c == "Stop" || c.starts_with("Open");
  });
  return last != engine.calls.rend() && *last != "Stop";
}

// The style is the second argument of the newest SetWindowLongA call. Having no such call reads as
// 0, the same as the normal style, so the see-through row holds its start state before the first
// click.
long long LastExtendedStyle(const Game& game) {
  const auto& calls = game.h.platform.window_calls;
  const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                 [](const auto& call) { return call.name == "SetWindowLongA"; });
  return last == calls.rend() ? 0 : last->args.at(1);
}

// Mouse mode is the row whose timer is off at the start, hence the negated probe. The effects
// probe looks at the shot's file name alone.
const Switch kSwitches[] = {
    {"pause", [](scene::Form& f) -> scene::Label& { return f.Label10; }, "Pause Game",
     "Resume Game", [](Game& g) { return g.h.form.Timer2.Enabled(); }},
    {"music", [](scene::Form& f) -> scene::Label& { return f.Label3; }, "Turn Music Off",
     "Turn Music On", [](Game& g) { return MusicMeantToPlay(g.music); }},
    {"effects", [](scene::Form& f) -> scene::Label& { return f.Label9; }, "Turn Effects Off",
     "Turn Effects On", [](Game& g) { return g.h.program.vars.ShotSoundFile == "zp.zunt"; }},
    {"planets", [](scene::Form& f) -> scene::Label& { return f.Label8; }, "Turn Planets Off",
     "Turn Planets On", [](Game& g) { return g.h.form.Image3.Visible(); }},
    {"see-through", [](scene::Form& f) -> scene::Label& { return f.Label21; },
     "Transparent Mode (Still Buggy)", "Disable Transparent Mode",
     [](Game& g) { return LastExtendedStyle(g) == 0; }},
    {"mouse mode", [](scene::Form& f) -> scene::Label& { return f.Label22; }, "Enable Mouse Mode",
     "Disable Mouse Mode", [](Game& g) { return !g.h.form.Timer23.Enabled(); }},
};

// Keyed by label name, so two snapshots compare with one equality. Label12 and Label4 are included
// although they have no row in the table.
std::map<std::string, std::string> MenuCaptions(scene::Form& form) {
  std::map<std::string, std::string> captions;
  for (const scene::Label* label : {&form.Label10, &form.Label3, &form.Label9, &form.Label8,
                                    &form.Label21, &form.Label22, &form.Label12, &form.Label4}) {
    captions[label->Name()] = label->Caption();
  }
  return captions;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. It makes a failing parameter print as its name.
void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

class MenuSwitch : public ::testing::TestWithParam<Switch> {};

TEST_P(MenuSwitch, EachClickFlipsCaptionAndStateAndTwoClicksComeBack) {
  const Switch& s = GetParam();
  Game game;
  scene::Label& label = s.label(game.h.form);
  ASSERT_EQ(label.Caption(), s.start_caption);
  ASSERT_TRUE(s.at_start(game));

  game.Click(label);
  EXPECT_EQ(label.Caption(), s.switched_caption);
  EXPECT_FALSE(s.at_start(game));

  game.Click(label);
  EXPECT_EQ(label.Caption(), s.start_caption);
  EXPECT_TRUE(s.at_start(game));
  EXPECT_FALSE(game.h.program.Ended());
}

TEST_P(MenuSwitch, LeavesEveryOtherMenuCaptionAlone) {
  const Switch& s = GetParam();
  Game game;
  scene::Label& label = s.label(game.h.form);
  auto expected = MenuCaptions(game.h.form);
  // Only the clicked label's entry changes, so the one comparison below checks both the flip and
  // the captions that must stay.
  expected[label.Name()] = s.switched_caption;

  game.Click(label);

  EXPECT_EQ(MenuCaptions(game.h.form), expected);
}

TEST_P(MenuSwitch, AnyCaptionButTheExactStartCaptionGoesBack) {
  const Switch& s = GetParam();
  std::string upper = s.start_caption;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // For the pause switch these are "PAUSE GAME" and "Pause Game ": one differs in case alone, the
  // other by a trailing space.
  for (const std::string& near_miss : {upper, std::string(s.start_caption) + " "}) {
    SCOPED_TRACE("caption \"" + near_miss + "\"");
    Game game;
    scene::Label& label = s.label(game.h.form);
    game.Click(label);  // into the switched state, so going back is visible
    label.SetCaption(near_miss);

    game.Click(label);

    EXPECT_EQ(label.Caption(), s.start_caption);
    EXPECT_TRUE(s.at_start(game));
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuSwitch, ::testing::ValuesIn(kSwitches), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in a test name, so "see-through"
  // becomes "see_through".
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace game
