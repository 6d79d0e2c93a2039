// The note over the field: where it stands, when its fade steps come, and that it goes.
#include "platform/fading_note.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/tests/sdl_fixture.h"

namespace platform {
namespace {

const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

class FadingNoteTest : public ::testing::Test {
 protected:
  FadingNoteTest() { note.SetWindowWidth(1024); }

  Fonts fonts;
  std::vector<scene::PixelRect> invalidated;
  FadingNote note{fonts, [this](const scene::PixelRect& area) { invalidated.push_back(area); }};
};

TEST_F(FadingNoteTest, StandsInTheTopRightCornerAndFollowsTheWindowsWidth) {
  note.Show("Screenshot saved as ~/Pictures/Starzap/starzap.png", 0);
  ASSERT_EQ(invalidated.size(), 1u);
  const scene::PixelRect frame = note.Frame();
  EXPECT_EQ(invalidated[0], frame);
  EXPECT_EQ(frame.x + frame.w, 1024 - 8);
  EXPECT_EQ(frame.y, 8);
  note.SetWindowWidth(800);
  EXPECT_EQ(note.Frame().x + note.Frame().w, 800 - 8);
}

TEST_F(FadingNoteTest, StaysWholeThenFadesInStepsAndGoes) {
  note.Show("text", 1000);
  invalidated.clear();
  ASSERT_EQ(note.NextChangeAt(), 5000);
  note.Update(4999);
  EXPECT_TRUE(invalidated.empty());

  // Each step redraws the note's place once; a late update takes the step due then.
  std::int64_t now = 5000;
  int steps = 0;
  while (note.Showing()) {
    ASSERT_LT(steps, 20);
    ASSERT_EQ(note.NextChangeAt(), now);
    note.Update(now);
    ++steps;
    EXPECT_EQ(invalidated.size(), static_cast<std::size_t>(steps));
    now = note.Showing() ? *note.NextChangeAt() : now;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(note.NextChangeAt(), std::nullopt);
  EXPECT_LT(now, 6000);

  note.Show("again", 10000);
  note.Update(20000);
  EXPECT_FALSE(note.Showing()) << "long after, at once gone";
}

// The replay's caption: centred at the top, whole until it is replaced or hidden.
TEST_F(FadingNoteTest, ASteadyCaptionStaysCentredUntilHidden) {
  FadingNote caption{fonts, [](const scene::PixelRect&) {}, FadingNote::Place::kTopCentre};
  caption.SetWindowWidth(1024);
  caption.ShowSteady("Replay");
  const scene::PixelRect frame = caption.Frame();
  EXPECT_LE(std::abs(frame.x + frame.w / 2 - 512), 1);
  EXPECT_EQ(frame.y, 8);
  EXPECT_EQ(caption.NextChangeAt(), std::nullopt);
  caption.Update(24 * 3600 * 1000);
  EXPECT_TRUE(caption.Showing());
  caption.SetWindowWidth(800);
  EXPECT_LE(std::abs(caption.Frame().x + caption.Frame().w / 2 - 400), 1);
  // A fading note shown in its place fades as any other.
  caption.Show("Screenshot saved", 0);
  caption.Update(60000);
  EXPECT_FALSE(caption.Showing());
}

// A notice of the player's files runs long: it is wrapped to half the window and stays whole
// long enough to be read.
TEST_F(FadingNoteTest, ALongTextIsWrappedAndStaysLonger) {
  note.Show("text", 0);
  const scene::PixelRect one_line = note.Frame();
  std::string text;
  while (text.size() < 200) text += "word ";
  note.Show(text, 0);
  EXPECT_LE(note.Frame().w, 1024 / 2);
  EXPECT_GE(note.Frame().h, 2 * one_line.h - 12) << "two lines or more";
  EXPECT_EQ(note.NextChangeAt(), 200 * 60);
}

TEST_F(FadingNoteTest, DrawsOnlyInsideTheAreaAndFaintsAsItFades) {
  note.Show("text", 0);
  const scene::PixelRect frame = note.Frame();
  SurfacePtr screen = testing::Offscreen(1024, 768, 0xFFFFFF);
  note.DrawOver(screen.get(), {frame.x, frame.y, 2, frame.h});
  const Uint32 whole = testing::PixelAt(screen.get(), frame.x + 1, frame.y + 1);
  EXPECT_LT(whole, 0x808080u) << "the dark plate over white";
  EXPECT_EQ(testing::PixelAt(screen.get(), frame.x + 3, frame.y + 1), 0xFFFFFFu);

  note.Update(4000 + 5 * 80);  // half way through the fade
  SDL_FillRect(screen.get(), nullptr, 0xFFFFFF);
  note.DrawOver(screen.get(), frame);
  const Uint32 half = testing::PixelAt(screen.get(), frame.x + 1, frame.y + 1);
  EXPECT_GT(half & 0xFF, whole & 0xFF);
  EXPECT_LT(half, 0xFFFFFFu);
}

}  // namespace
}  // namespace platform
