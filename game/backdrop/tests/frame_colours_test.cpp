// The frame's colours come from the shared generator, three draws a line, line by line.
#include <gtest/gtest.h>

#include <array>

#include "events/testing/fake_platform.h"
#include "game/backdrop/tests/backdrop_handlers.h"

namespace game {
namespace {

struct Channels {
  int red, green, blue;
};

// The generator's first 30 draws r, each channel r x 255 rounded: Line6 to Line10 at the
// first tick (draws 1 to 15), then at the second (draws 16 to 30).
const std::array<std::array<Channels, 5>, 2> kColours{{
    {{{180, 136, 148}, {74, 77, 198}, {4, 194, 208}, {181, 12, 106}, {220, 202, 95}}},
    {{{245, 222, 14}, {242, 93, 134}, {196, 14, 151}, {120, 76, 159}, {165, 67, 71}}},
}};

TEST(FrameColours, EachTickColoursTheLinesInOrderRedGreenBlue) {
  events::testing::Harness h(BackdropHandlers());
  h.Start();

  for (std::size_t tick = 0; tick < kColours.size(); ++tick) {
    h.RunFor(15);  // the 1-ms timer ticks once per step of the timer service

    const std::array<const scene::Line*, 5> lines{&h.form.Line6, &h.form.Line7, &h.form.Line8,
                                                  &h.form.Line9, &h.form.Line10};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "tick " << tick + 1 << ", " << lines[i]->Name());
      const Channels& c = kColours[tick][i];
      EXPECT_EQ(lines[i]->BorderColor(), c.red + 256 * c.green + 65536 * c.blue);
    }
  }
}

// The changes of Line6's colour over a second of play, and the generator's next draw after it.
struct OneSecond {
  int changes;
  double next_draw;
};

OneSecond PlayOneSecond(bool calm) {
  events::testing::Harness h(BackdropHandlers());
  h.program.comfort.calm = calm;
  h.Start();
  int changes = 0;
  scene::Colour colour = h.form.Line6.BorderColor();
  for (int ms = 0; ms < 1000; ms += 15) {
    h.RunFor(15);
    if (h.form.Line6.BorderColor() != colour) ++changes;
    colour = h.form.Line6.BorderColor();
  }
  return {changes, h.program.random.Next()};
}

TEST(FrameColours, ACalmFrameChangesAtMostThreeTimesASecondAndDrawsAsEver) {
  const OneSecond fast = PlayOneSecond(false);
  const OneSecond calm = PlayOneSecond(true);
  EXPECT_GE(fast.changes, 60);
  EXPECT_GE(calm.changes, 2);
  EXPECT_LE(calm.changes, 3);
  // Everything else that draws numbers gets the ones it always got.
  EXPECT_EQ(calm.next_draw, fast.next_draw);
}

}  // namespace
}  // namespace game
