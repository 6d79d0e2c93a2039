// A second game in the same window starts as a fresh start does: the scene back to its start
// layout and the random sequence from its beginning, whatever the first game left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

// A fresh start played for a while, with the planets' and the frame's random draws.
std::string FreshGame(std::int64_t ms) {
  events::testing::Harness h{GameHandlers()};
  h.Start();
  h.RunFor(ms);
  return Describe(h.form);
}

TEST(SecondGame, StartsAsAFreshStartDoes) {
  constexpr std::int64_t kPlayed = 3000;
  events::testing::Harness h{GameHandlers()};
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

  scene::RestartForm(h.form);
  events::Program second(h.form, h.clock, {h.platform, h.platform, h.platform, h.platform},
                         GameHandlers());
  second.Start();
  RunFor(second, h.clock, kPlayed);
  EXPECT_FALSE(second.Ended());
  EXPECT_EQ(Describe(h.form), FreshGame(kPlayed));
}

}  // namespace
}  // namespace game
