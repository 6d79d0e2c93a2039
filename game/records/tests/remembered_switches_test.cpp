// The remembered switches: set at start by clicks the journal takes, the music stopped before
// it plays, and only a real change handed on to be kept.
#include "game/records/remembered_switches.h"

#include <gtest/gtest.h>

#include "game/options/tests/menu_fixture.h"

namespace game {
namespace {

TEST(RememberedSwitches, SetAtStartAsTheyWereLeft) {
  const struct {
    SwitchStates wanted;
    const char *music, *effects, *planets;
  } cases[] = {
      {{}, "Turn Music Off", "Turn Effects Off", "Turn Planets Off"},
      {{{"music", true}, {"effects", true}, {"planets", true}},
       "Turn Music Off",
       "Turn Effects Off",
       "Turn Planets Off"},
      {{{"music", false}}, "Turn Music On", "Turn Effects Off", "Turn Planets Off"},
      {{{"music", false}, {"effects", false}, {"planets", false}},
       "Turn Music On",
       "Turn Effects On",
       "Turn Planets On"},
  };
  for (const auto& c : cases) {
    testing::Game game;
    SetSwitches(game.h.program, c.wanted);
    EXPECT_EQ(game.h.form.Label3.Caption(), c.music);
    EXPECT_EQ(game.h.form.Label9.Caption(), c.effects);
    EXPECT_EQ(game.h.form.Label8.Caption(), c.planets);
    // Pause, see-through and mouse mode start as always.
    EXPECT_EQ(game.h.form.Label10.Caption(), "Pause Game");
    EXPECT_EQ(game.h.form.Label22.Caption(), "Enable Mouse Mode");
    const auto on = [](std::string_view caption) { return caption.ends_with(" Off"); };
    EXPECT_EQ(game.h.program.vars.ShotSoundFile, on(c.effects) ? "zp.zunt" : "");
    EXPECT_EQ(CurrentSwitches(game.h.form),
              (SwitchStates{
                  {"music", on(c.music)}, {"effects", on(c.effects)}, {"planets", on(c.planets)}}));
  }
}

TEST(RememberedSwitches, MusicLeftOffIsStoppedBeforeItIsEverPlayed) {
  testing::Game game;
  SetSwitches(game.h.program, {{"music", false}});
  EXPECT_EQ(game.music.calls, (std::vector<std::string>{"Open gm.zunt 9999", "Stop"}));
}

// A switch set at start is the settings' own state: only the player's clicks after it count.
class CountingLoop : public events::InputSource {
 public:
  void WaitAndPump(events::Program&, std::optional<std::int64_t>) override {}
  void Present() override { ++presented; }
  int presented = 0;
};

TEST(RememberedSwitches, TheWatchHandsOnOnlyTheSwitchesThatChanged) {
  testing::Game game;
  CountingLoop inner;
  std::vector<SwitchStates> saved;
  SwitchesWatch watch(inner, game.h.form, [&](const SwitchStates& s) { saved.push_back(s); });
  SetSwitches(game.h.program, {{"planets", false}});
  watch.Present();
  watch.Watch();
  watch.Present();
  EXPECT_TRUE(saved.empty()) << "setting the switches at start is no change";

  game.Click(game.h.form.Label3);
  watch.Present();
  watch.Present();
  game.Click(game.h.form.Label10);  // pause is no preference
  watch.Present();
  game.Click(game.h.form.Label8);
  game.Click(game.h.form.Label9);
  watch.Present();

  EXPECT_EQ(saved, (std::vector<SwitchStates>{{{"music", false}},
                                              {{"planets", true}, {"effects", false}}}));
  EXPECT_EQ(inner.presented, 6);
}

}  // namespace
}  // namespace game
