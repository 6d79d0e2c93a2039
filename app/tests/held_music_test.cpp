// The music held through start-up: once released, the engine is handed only the state asked
// for meanwhile, and every later call passes straight through.
#include "app/held_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/options/tests/menu_fixture.h"

namespace app {
namespace {

TEST(HeldMusic, HandsOnOnlyTheStateAskedForOnceReleased) {
  const struct {
    std::vector<std::string> held_calls;
    std::vector<std::string> released;
  } cases[] = {
      {{}, {}},
      {{"Open"}, {"Open gm.zunt 9999"}},
      {{"Open", "Stop"}, {"Open gm.zunt 9999", "Stop"}},
      {{"Open", "Stop", "Play"}, {"Open gm.zunt 9999"}},
      {{"Open", "Pause"}, {"Pause", "Open gm.zunt 9999"}},
  };
  for (const auto& c : cases) {
    game::testing::RecordingEngine engine;
    HeldMusic held(engine);
    for (const std::string& call : c.held_calls) {
      if (call == "Open") held.Open("gm.zunt", 9999);
      if (call == "Stop") held.Stop();
      if (call == "Play") held.Play();
      if (call == "Pause") held.SetPaused(true);
    }
    EXPECT_TRUE(engine.calls.empty());
    held.Release();
    EXPECT_EQ(engine.calls, c.released) << ::testing::PrintToString(c.held_calls);
    held.Play();
    EXPECT_EQ(engine.calls.back(), "Play") << "released, calls pass straight through";
  }
}

}  // namespace
}  // namespace app
