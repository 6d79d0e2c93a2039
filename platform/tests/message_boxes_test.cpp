// The in-window message box: nesting, and which keys and clicks close which box.
#include "platform/message_boxes.h"

#include <gtest/gtest.h>

#include "platform/tests/sdl_fixture.h"

namespace platform {
namespace {

// Opens boxes and follows them through the areas MessageBoxes reports for redrawing. Open returns
// only an id, so the tests read a box's position from the last rectangle in invalidated and aim
// their clicks by it. Boxes stack: keys and clicks go to the top one, and an id can still be asked
// about after its box has closed. The font engine is registered during static initialization, so
// it is ready before the fixture makes its Fonts.
const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

class MessageBoxesTest : public ::testing::Test {
 protected:
  // The size comes before the first Open, because boxes are centred in the window.
  MessageBoxesTest() { boxes.SetWindowSize(1024, 768); }

  Fonts fonts;
  // Declared before boxes, whose callback appends to it, so that it exists for as long as boxes
  // does.
  std::vector<scene::PixelRect> invalidated;
  MessageBoxes boxes{fonts, [this](const scene::PixelRect& area) { invalidated.push_back(area); }};
};

TEST_F(MessageBoxesTest, OpensCentredAndRedrawsWhereItWasWhenClosed) {
  const int box = boxes.Open("Game Over! Your Score is -26! n00b!", "Game Ovar!");
  ASSERT_EQ(invalidated.size(), 1u);
  const scene::PixelRect frame = invalidated[0];
  // Dividing by 2.0 keeps the half pixel of an odd width; the tolerance of 1 takes up the
  // rounding.
  EXPECT_NEAR(frame.x + frame.w / 2.0, 512, 1);
  EXPECT_NEAR(frame.y + frame.h / 2.0, 384, 1);
  EXPECT_TRUE(boxes.IsOpen(box));
  boxes.KeyDown(SDLK_RETURN, false);
  EXPECT_FALSE(boxes.IsOpen(box));
  ASSERT_EQ(invalidated.size(), 2u);
  EXPECT_EQ(invalidated[1], frame);
}

// What keeps taking clicks in see-through mode follows the open boxes' frames.
TEST_F(MessageBoxesTest, TellsWhenTheFramesChangeAndWhereTheyAre) {
  std::vector<std::vector<scene::PixelRect>> told;
  // Takes a copy of the frames inside the callback, so the checks below also show that the list is
  // already up to date when the change is told.
  boxes.OnFramesChanged([&] { told.push_back(boxes.Frames()); });
  boxes.SetWindowSize(1024, 768);  // no box open: nothing to tell
  EXPECT_TRUE(told.empty());

  boxes.Open("first", "Game Ovar!");
  boxes.Open("second", "Game Ovar!");
  ASSERT_EQ(told.size(), 2u);
  ASSERT_EQ(told[1].size(), 2u);
  // Frames come in the order of opening, the top box last.
  EXPECT_EQ(told[1][0], invalidated[0]);
  EXPECT_EQ(told[1][1], invalidated[1]);

  boxes.SetWindowSize(800, 600);  // the open boxes move to the new centre
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NEAR(told[2][1].x + told[2][1].w / 2.0, 400, 1);

  boxes.KeyDown(SDLK_RETURN, false);
  boxes.KeyDown(SDLK_RETURN, false);
  // Two openings, one resize and two closings make five calls.
  ASSERT_EQ(told.size(), 5u);
  EXPECT_EQ(told[3].size(), 1u);
  EXPECT_TRUE(told[4].empty());
}

TEST_F(MessageBoxesTest, OnlyTheTopBoxTakesInput) {
  const int first = boxes.Open("first", "Game Ovar!");
  const int second = boxes.Open("second", "Game Ovar!");
  // One key press closes one box: the box underneath stays open until it gets a press of its own.
  boxes.KeyDown(SDLK_KP_ENTER, false);
  EXPECT_TRUE(boxes.IsOpen(first));
  EXPECT_FALSE(boxes.IsOpen(second));
  boxes.KeyDown(SDLK_RETURN, false);
  EXPECT_FALSE(boxes.IsOpen(first));
  EXPECT_FALSE(boxes.AnyOpen());
}

// Enter, keypad Enter and Escape answer OK as soon as they go down; only Escape is told apart.
TEST_F(MessageBoxesTest, EnterAndEscapeCloseAtOnce) {
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE}) {
    const int box = boxes.Open("text", "title");
    EXPECT_FALSE(boxes.Escaped(box)) << "still open";
    boxes.KeyDown(key, false);
    EXPECT_FALSE(boxes.IsOpen(box)) << SDL_GetKeyName(key);
    // Asked after the box has closed, so its answer has to outlive it.
    EXPECT_EQ(boxes.Escaped(box), key == SDLK_ESCAPE) << SDL_GetKeyName(key);
  }
}

TEST_F(MessageBoxesTest, CloseAllClosesEveryBoxAndRedrawsWhereEachWas) {
  const int under = boxes.Open("text", "title");
  const int over = boxes.Open("text", "title");
  // Drops the two areas reported on opening, so that the count below is of closings alone.
  invalidated.clear();
  boxes.CloseAll();
  EXPECT_FALSE(boxes.IsOpen(under));
  EXPECT_FALSE(boxes.IsOpen(over));
  EXPECT_FALSE(boxes.AnyOpen());
  EXPECT_EQ(invalidated.size(), 2u);
}

// The second argument of KeyDown marks a repeat. Without that distinction, a key held down as the
// box appears would close it before it could be read.
TEST_F(MessageBoxesTest, HeldKeysAndOtherKeysDoNotClose) {
  const int box = boxes.Open("text", "title");
  // Repeats of keys held since before the box opened.
  boxes.KeyDown(SDLK_RETURN, true);
  boxes.KeyDown(SDLK_ESCAPE, true);
  boxes.KeyDown(SDLK_LEFT, false);
  boxes.KeyDown(SDLK_F11, false);
  boxes.KeyUp(SDLK_SPACE);  // released, but never pressed while the box was open
  EXPECT_TRUE(boxes.IsOpen(box));
}

TEST_F(MessageBoxesTest, SpaceClosesOnReleaseAsAButtonDoes) {
  const int box = boxes.Open("text", "title");
  // The press only readies the button and the release answers. The release alone, as in the test
  // before, does nothing.
  boxes.KeyDown(SDLK_SPACE, false);
  EXPECT_TRUE(boxes.IsOpen(box));
  boxes.KeyUp(SDLK_SPACE);
  EXPECT_FALSE(boxes.IsOpen(box));
  EXPECT_FALSE(boxes.Escaped(box));
}

TEST_F(MessageBoxesTest, AClickClosesOnlyWhenPressedAndReleasedOnOk) {
  const int box = boxes.Open("text", "title");
  const scene::PixelRect frame = invalidated.back();
  // OK sits centred near the bottom of the box.
  const int ok_x = frame.x + frame.w / 2, ok_y = frame.y + frame.h - 20;
  // This point lies inside the frame but off the OK button.
  boxes.ButtonDown(frame.x + 5, frame.y + 30);
  boxes.ButtonUp(ok_x, ok_y);
  EXPECT_TRUE(boxes.IsOpen(box)) << "pressed beside the button";
  // The other way round: a press on OK is given up when the button is let go elsewhere, and the
  // next full click must still work.
  boxes.ButtonDown(ok_x, ok_y);
  boxes.ButtonUp(frame.x + 5, frame.y + 30);
  EXPECT_TRUE(boxes.IsOpen(box)) << "released beside the button";
  boxes.ButtonDown(ok_x, ok_y);
  boxes.ButtonUp(ok_x, ok_y);
  EXPECT_FALSE(boxes.IsOpen(box));
}

TEST_F(MessageBoxesTest, DrawsOverTheSceneOnlyInsideTheArea) {
  boxes.Open("text", "title");
  const scene::PixelRect frame = invalidated.back();
  // The surface starts out all 0, so a pixel other than 0 is one the box has painted.
  SurfacePtr screen = testing::Offscreen(1024, 768, 0);
  // Only the left half of the frame is asked for. The box covers the right half too, but its
  // pixels there must stay 0.
  boxes.DrawOver(screen.get(), {frame.x, frame.y, frame.w / 2, frame.h});
  EXPECT_NE(testing::PixelAt(screen.get(), frame.x + 5, frame.y + frame.h / 2), 0u);
  EXPECT_EQ(testing::PixelAt(screen.get(), frame.x + frame.w - 5, frame.y + frame.h / 2), 0u);
  EXPECT_EQ(testing::PixelAt(screen.get(), frame.x - 1, frame.y), 0u);
}

TEST_F(MessageBoxesTest, AnOpenBoxMovesToTheCentreOfAResizedWindowAndTakesClicksThere) {
  const int box = boxes.Open("Game Over! Your Score is -26! n00b!", "Game Ovar!");
  // A copy, because further reports may make invalidated grow and move its elements.
  const scene::PixelRect before = invalidated.back();
  boxes.SetWindowSize(800, 600);
  SurfacePtr screen = testing::Offscreen(800, 600, 0);
  boxes.DrawOver(screen.get(), {0, 0, 800, 600});
  // The box keeps its size and is centred anew: half of 800 is 400 and half of 600 is 300.
  const int left = 400 - before.w / 2, top = 300 - before.h / 2;
  EXPECT_NE(testing::PixelAt(screen.get(), left + 1, top + 1), 0u);
  // Two pixels out rather than one, which leaves room for the rounding of an odd size.
  EXPECT_EQ(testing::PixelAt(screen.get(), left - 2, top + before.h / 2), 0u);
  EXPECT_EQ(testing::PixelAt(screen.get(), left + before.w + 1, top + before.h / 2), 0u);
  // OK, where it now stands.
  const int ok_x = 400, ok_y = top + before.h - 20;
  boxes.ButtonDown(ok_x, ok_y);
  boxes.ButtonUp(ok_x, ok_y);
  EXPECT_FALSE(boxes.IsOpen(box));
}

TEST_F(MessageBoxesTest, AtTwiceTheResolutionTheBoxIsTwiceAsLarge) {
  // 7.5 twips to the pixel is half the standard 15, so the same length takes twice the pixels.
  const Fonts sharp_fonts(7.5f);
  std::vector<scene::PixelRect> sharp_invalidated;
  MessageBoxes sharp{sharp_fonts,
                     [&](const scene::PixelRect& area) { sharp_invalidated.push_back(area); }};
  // The window is doubled as well, which puts the expected centre at 1024, 768.
  sharp.SetWindowSize(2048, 1536);
  boxes.Open("Game Over! Your Score is -26! n00b!", "Game Ovar!");
  sharp.Open("Game Over! Your Score is -26! n00b!", "Game Ovar!");
  const scene::PixelRect standard = invalidated.back(), twice = sharp_invalidated.back();
  // Text does not scale to the exact pixel, so a few pixels of difference are allowed.
  EXPECT_NEAR(twice.w, 2 * standard.w, 4);
  EXPECT_NEAR(twice.h, 2 * standard.h, 4);
  EXPECT_NEAR(twice.x + twice.w / 2.0, 1024, 1);
  EXPECT_NEAR(twice.y + twice.h / 2.0, 768, 1);
}

// The game-over box with the best games on its field, the longest rank among them.
constexpr const char* kBestGamesBox =
    "Game Over! Your Score is 1050! DOOD THIS IS MAD! TAKE A SCREENSHOT!!\n"
    "A new best! Your best on a field of 1024x768:\n"
    "1. 1050 \u00b7 DOOD THIS IS MAD! TAKE A SCREENSHOT! \u00b7 2026-12-14 12:40  \u2190 this "
    "game\n"
    "2. 1040 \u00b7 DOOD THIS IS MAD! TAKE A SCREENSHOT! \u00b7 2026-12-14 12:40\n"
    "3. 990 \u00b7 dood u play this WAY too much! \u00b7 2026-12-14 12:40\n"
    "4. 750 \u00b7 OMFG j00r teh 1337 K0rV1Nx! \u00b7 2026-12-14 12:40\n"
    "5. 550 \u00b7 1337!!11~ Your Unbeatable! \u00b7 2026-12-14 12:40";

TEST_F(MessageBoxesTest, EachLineOfTheBestGamesStaysOneLine) {
  boxes.Open("short", "Game Ovar!");
  boxes.Open(kBestGamesBox, "Game Ovar!");
  // Taking away the height of a box with one line leaves only what the further lines add. The text
  // has six line breaks and so seven lines, which makes six line heights; a broken line would add
  // a seventh.
  const int one_line = invalidated[0].h, lines = invalidated[1].h - one_line;
  EXPECT_EQ(lines, 6 * fonts.LineHeight({8, false})) << "a line was broken in two";
}

// At twice the resolution the widest box would not fit an 800x600 window: its lines break
// there instead.
TEST_F(MessageBoxesTest, TheBoxStaysInsideASmallWindowAtAnyScale) {
  const Fonts sharp_fonts(7.5f);
  std::vector<scene::PixelRect> frames;
  MessageBoxes sharp{sharp_fonts, [&](const scene::PixelRect& area) { frames.push_back(area); }};
  // Set before the opening, since the lines can be broken to fit only if the width is known by
  // then.
  sharp.SetWindowSize(800, 600);
  sharp.Open(kBestGamesBox, "Game Ovar!");
  ASSERT_EQ(frames.size(), 1u);
  // Both edges are checked in each direction, as a centred box that is too large sticks out on
  // both sides.
  EXPECT_GE(frames[0].x, 0);
  EXPECT_LE(frames[0].x + frames[0].w, 800);
  EXPECT_GE(frames[0].y, 0);
  EXPECT_LE(frames[0].y + frames[0].h, 600);
}

}  // namespace
}  // namespace platform
