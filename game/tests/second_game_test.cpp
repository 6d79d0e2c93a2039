// A second game in the same window starts as a fresh start does: the scene back to its start
// layout, the random sequence from its beginning and the music from its start, whatever the
// first game left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "events/testing/fake_platform.h"
#include "game/game.h"
#include "scene/restart.h"

namespace game {
namespace {

using events::testing::RunFor;

// Every object's state that a game changes, one line each.
std::string Describe(const scene::Form& form) {
  std::ostringstream out;
  for (const scene::SceneObject* object : form.LayoutOrder()) {
    out << object->Name();
    if (const auto* boxed = dynamic_cast<const scene::Boxed*>(object)) {
      out << ' ' << boxed->Left() << ' ' << boxed->Top() << ' ' << boxed->Width() << ' '
          << boxed->Height() << ' ' << boxed->Visible();
    }
    if (const auto* label = dynamic_cast<const scene::Label*>(object)) {
      out << " '" << label->Caption() << "'";
    }
    if (const auto* shape = dynamic_cast<const scene::Shape*>(object)) {
      out << ' ' << shape->FillColor();
    }
    if (const auto* line = dynamic_cast<const scene::Line*>(object)) {
      out << ' ' << line->X1() << ' ' << line->Y1() << ' ' << line->X2() << ' ' << line->Y2() << ' '
          << line->Visible() << ' ' << line->BorderColor();
    }
    if (const auto* timer = dynamic_cast<const scene::Timer*>(object)) {
      out << ' ' << timer->Enabled() << ' ' << timer->Interval();
    }
    out << '\n';
  }
  return out.str();
}

// What the music was asked to do, in order.
struct MusicCalls : scene::MediaEngine {
  void Open(const std::string& file, int play_count) override {
    calls.push_back("open " + file + " " + std::to_string(play_count));
  }
  void Play() override { calls.push_back("play"); }
  void Stop() override { calls.push_back("stop"); }
  void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> calls;
};

// A fresh start played for a while, with the planets' and the frame's random draws.
struct FreshGame {
  explicit FreshGame(std::int64_t ms) {
    events::testing::Harness h{GameHandlers(), 1024, 768, {.music = &music}};
    h.Start();
    h.RunFor(ms);
    scene = Describe(h.form);
  }
  MusicCalls music;
  std::string scene;
};

TEST(SecondGame, StartsAsAFreshStartDoes) {
  constexpr std::int64_t kPlayed = 3000;
  MusicCalls music;
  events::testing::Harness h{GameHandlers(), 1024, 768, {.music = &music}};
  h.Start();
  // The first game moves the ship, shoots and ends with its box closed.
  h.platform.held[events::VK_LEFT] = true;
  h.program.KeyDown(events::VK_LEFT, 0);
  h.platform.held[events::VK_SPACE] = true;
  h.program.KeyDown(events::VK_SPACE, 0);
  h.RunFor(5000);
  h.platform.held.clear();
  h.form.Image2.SetTop(h.form.Height() + 1);
  h.RunFor(5000);
  ASSERT_TRUE(h.program.Ended());
  ASSERT_FALSE(h.platform.boxes.empty());

  EXPECT_EQ(music.calls.back(), "stop");

  music.calls.clear();
  scene::RestartForm(h.form);
  events::Program second(h.form, h.clock,
                         {h.platform, h.platform, h.platform, h.platform, {.music = &music}},
                         GameHandlers());
  second.Start();
  RunFor(second, h.clock, kPlayed);
  EXPECT_FALSE(second.Ended());
  const FreshGame fresh(kPlayed);
  EXPECT_EQ(Describe(h.form), fresh.scene);
  EXPECT_EQ(music.calls, fresh.music.calls) << "the music starts again as at a fresh start";
  EXPECT_FALSE(music.calls.empty());
}

}  // namespace
}  // namespace game
