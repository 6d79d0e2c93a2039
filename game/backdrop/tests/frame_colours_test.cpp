// The frame's colours come from the shared generator, three draws a line, line by line.
#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/backdrop/backdrop.h"
#include "scene/conversions.h"

namespace game {
namespace {

TEST(FrameColours, EachTickColoursTheLinesInOrderRedGreenBlue) {
  events::Handlers handlers;
  BindBackdrop(handlers);
  events::testing::Harness h(handlers);
  h.Start();
  scene::Random expected;
  const auto channel = [&] { return scene::RoundToInteger(expected.Next() * 255.0); };

  for (int tick = 1; tick <= 2; ++tick) {
    h.RunFor(15);  // the 1-ms timer ticks once per step of the timer service

    for (scene::Line* line :
         {&h.form.Line6, &h.form.Line7, &h.form.Line8, &h.form.Line9, &h.form.Line10}) {
      SCOPED_TRACE(::testing::Message() << "tick " << tick << ", " << line->Name());
      const int red = channel();
      const int green = channel();
      const int blue = channel();
      EXPECT_EQ(line->BorderColor(), scene::RGB(red, green, blue));
    }
  }
}

}  // namespace
}  // namespace game
