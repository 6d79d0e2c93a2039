// Drawing onto an offscreen surface: stretched sprites with their transparent colour, circles,
// thick lines, clipping, and captions rendered once per change.
#include "platform/surface_canvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/tests/sdl_fixture.h"
#include "scene/form.h"

namespace platform {
namespace {

using testing::Offscreen;
using testing::PixelAt;

// Runs at static initialisation, so SDL_ttf is started before any fixture here opens a font.
// GoogleTest deletes the environment.
const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

// A 4 x 2 GIF: the left half red, the right half its transparent colour (index 0, black).
constexpr unsigned char kHalfRedGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x4c, 0x00, 0x86, 0x05, 0x00, 0x3b};

constexpr Uint32 kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000;

// Member order matters: the folder's name comes before the pictures that take it, and pictures and
// captions before the canvas that uses them. The constructor's body runs after all of them, so
// ship.gif is written when pictures already exists, but before a test draws.
class SurfaceCanvasTest : public ::testing::Test {
 protected:
  SurfaceCanvasTest() {
    std::filesystem::create_directories(folder_);
    // The player's ship Image1 takes its picture from ship.gif.
    std::ofstream(folder_ / "ship.gif", std::ios::binary)
        .write(reinterpret_cast<const char*>(kHalfRedGif), sizeof kHalfRedGif);
    canvas.SetTarget(target.get());
  }
  ~SurfaceCanvasTest() override { std::filesystem::remove_all(folder_); }

  // The process id keeps test programs running at the same time out of each other's folder, which
  // the destructor deletes.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("starzap-canvas-" + std::to_string(getpid()));
  scene::Form form;
  Fonts fonts;
  Pictures pictures{folder_.string() + "/"};
  CaptionCache captions{fonts};
  // 15 twips to the pixel, which is why the tests write a position of n pixels as n * 15.
  SurfaceCanvas canvas{pictures, captions, 15};
  SurfacePtr target = Offscreen(100, 100, kWhite);
};

TEST_F(SurfaceCanvasTest, StretchesSpritesAndLetTheirTransparentColourShowThrough) {
  scene::Image& ship = form.Image1;
  ship.SetLeft(10 * 15);
  ship.SetTop(10 * 15);
  ship.SetWidth(40 * 15);
  ship.SetHeight(20 * 15);
  // The 4 x 2 picture grows tenfold to 40 x 20 pixels at (10, 10). Its red half fills x 10 to 29
  // and y 10 to 29, its transparent half x 30 to 49, so the points below sit on either side of
  // each edge.
  canvas.DrawImage(ship, {0, 0, 100, 100});
  EXPECT_EQ(PixelAt(target.get(), 10, 10), kRed);
  EXPECT_EQ(PixelAt(target.get(), 29, 29), kRed);
  EXPECT_EQ(PixelAt(target.get(), 30, 10), kWhite) << "transparent half drawn";
  EXPECT_EQ(PixelAt(target.get(), 9, 10), kWhite) << "drawn outside its rectangle";
  EXPECT_EQ(PixelAt(target.get(), 10, 30), kWhite) << "drawn outside its rectangle";
}

TEST_F(SurfaceCanvasTest, DrawsOnlyInsideTheClip) {
  form.Image1.SetLeft(0);
  form.Image1.SetTop(0);
  // The clip takes in pixels 0 to 4 each way: (4, 4) is the last one inside, and (5, 4) and (4, 5)
  // are the first beyond it. All three lie in the red half, so only the clip can keep the last two
  // white.
  canvas.DrawImage(form.Image1, {0, 0, 5, 5});
  EXPECT_EQ(PixelAt(target.get(), 4, 4), kRed);
  EXPECT_EQ(PixelAt(target.get(), 5, 4), kWhite);
  EXPECT_EQ(PixelAt(target.get(), 4, 5), kWhite);
}

TEST_F(SurfaceCanvasTest, StretchesEachSizeOnce) {
  SDL_Surface* first = pictures.Stretched(form.Image1, 40, 20);
  ASSERT_NE(first, nullptr);
  // The same pointer means that the stretched surface was kept and handed out again.
  EXPECT_EQ(pictures.Stretched(form.Image1, 40, 20), first);
  // One pixel wider has to be a surface of its own. The first is not touched after this call, so
  // nothing here relies on it still being alive.
  SDL_Surface* other = pictures.Stretched(form.Image1, 41, 20);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->w, 41);
}

TEST_F(SurfaceCanvasTest, MissingPictureDrawsNothing) {
  form.Image2.SetLeft(0);  // enemy.gif is not in the folder
  form.Image2.SetTop(0);
  canvas.DrawImage(form.Image2, {0, 0, 100, 100});
  EXPECT_EQ(PixelAt(target.get(), 5, 5), kWhite);
}

TEST_F(SurfaceCanvasTest, StarIsAFilledCircleAcrossTheSmallerSide) {
  scene::Shape& star = form.Shape9;  // 135 x 135 twips: 9 pixels, white
  star.SetLeft(20 * 15);
  star.SetTop(30 * 15);
  // The star is white, as the fixture's target is, so it needs a black ground to be seen.
  SDL_FillRect(target.get(), nullptr, kBlack);
  canvas.DrawShape(star, {0, 0, 100, 100});
  int middle_row = 0;
  // The star's box spans x 20 to 28 and y 30 to 38, which makes row 34 its middle. The scan starts
  // and ends outside the box, so a star drawn too wide fails as well as one too narrow.
  for (int x = 15; x < 35; ++x) middle_row += PixelAt(target.get(), x, 34) == kWhite;
  EXPECT_EQ(middle_row, 9);
  EXPECT_EQ(PixelAt(target.get(), 24, 30), kWhite);  // top middle
  EXPECT_EQ(PixelAt(target.get(), 20, 30), kBlack);  // the box's corners stay empty
  EXPECT_EQ(PixelAt(target.get(), 28, 38), kBlack);
}

TEST_F(SurfaceCanvasTest, LinesAreTheirBorderWidthThick) {
  SDL_FillRect(target.get(), nullptr, kBlack);
  scene::Line& frame_top = form.Line10;  // 2 pixels, blue, level
  frame_top.SetY1(50 * 15);
  frame_top.SetY2(50 * 15);
  canvas.DrawLine(frame_top, {0, 0, 100, 100});
  int thickness = 0;
  // Counts across rows 45 to 54, so the thickness is checked without fixing which rows around 50
  // the line takes.
  for (int y = 45; y < 55; ++y) thickness += PixelAt(target.get(), 40, y) != kBlack;
  EXPECT_EQ(thickness, 2);

  scene::Line& streak = form.Line3;  // 1 pixel, white, upright at x 72
  streak.SetY1(10 * 15);
  streak.SetY2(40 * 15);
  canvas.DrawLine(streak, {0, 0, 100, 100});
  int width = 0;
  for (int x = 65; x < 80; ++x) width += PixelAt(target.get(), x, 20) == kWhite;
  EXPECT_EQ(width, 1);
  // The streak starts at pixel 10, so row 9 is the first above it.
  EXPECT_EQ(PixelAt(target.get(), 72, 9), kBlack) << "drawn past its end";
}

TEST_F(SurfaceCanvasTest, CaptionIsRenderedOncePerChange) {
  scene::Label& score = form.Label1;
  canvas.DrawLabel(score, {0, 0, 100, 100});
  canvas.DrawLabel(score, {0, 0, 100, 100});
  // One pixel to the right: a new position alone must not cost a new rendering.
  score.SetLeft(score.Left() + 15);
  canvas.DrawLabel(score, {0, 0, 100, 100});
  EXPECT_EQ(captions.RenderCount(), 1u) << "redrawn or moved without a new caption";
  score.SetCaption("10");
  canvas.DrawLabel(score, {0, 0, 100, 100});
  EXPECT_EQ(captions.RenderCount(), 2u);
}

TEST_F(SurfaceCanvasTest, LabelBackgroundIsTransparent) {
  scene::Label& score = form.Label1;  // bright green "0" at (40, 0), 41 x 17 pixels
  canvas.DrawLabel(score, {0, 0, 100, 100});
  int green = 0, white = 0;
  for (int y = 0; y < 17; ++y) {
    for (int x = 40; x < 81; ++x) {
      const Uint32 pixel = PixelAt(target.get(), x, y);
      const Uint32 red = pixel >> 16, green_part = (pixel >> 8) & 0xFF;
      // Counts strong green only. Smoothed edge pixels, part green and part white, may fall in
      // neither count.
      green += green_part > 200 && red < 100;
      white += pixel == kWhite;
    }
  }
  EXPECT_GT(green, 5);
  // The label has 41 * 17 = 697 pixels, and more than 348 must still be white. A filled background
  // would leave far fewer.
  EXPECT_GT(white, 41 * 17 / 2);
}

// At 7.5 twips to the pixel (192 dpi) the same scene covers twice the pixels each way.
class SharpCanvasTest : public SurfaceCanvasTest {
 protected:
  // The inherited canvas still draws on target at 15 twips to the pixel, so one test can draw the
  // same form at both scales.
  SharpCanvasTest() { sharp.SetTarget(large.get()); }

  // Pixels of the colour along a row or a column of the large target.
  int Row(int y, int x0, int x1, Uint32 colour) const {
    // Counts from x0 up to but not including x1, as Column does from y0 to y1.
    int n = 0;
    for (int x = x0; x < x1; ++x) n += PixelAt(large.get(), x, y) == colour;
    return n;
  }
  int Column(int x, int y0, int y1, Uint32 colour) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += PixelAt(large.get(), x, y) == colour;
    return n;
  }

  // Fonts and captions are separate for this scale, while the form and the pictures are shared
  // with the base fixture.
  Fonts sharp_fonts{7.5f};
  CaptionCache sharp_captions{sharp_fonts};
  SurfaceCanvas sharp{pictures, sharp_captions, 7.5f};
  SurfacePtr large = Offscreen(200, 200, kBlack);
};

TEST_F(SharpCanvasTest, SpritesStarsAndLinesCoverTwiceThePixels) {
  scene::Image& ship = form.Image1;
  ship.SetLeft(10 * 15);
  ship.SetTop(10 * 15);
  ship.SetWidth(40 * 15);
  ship.SetHeight(20 * 15);
  // At 7.5 twips to the pixel, 150 twips is 20 pixels and 600 x 300 is 80 x 40. The red half
  // therefore spans 20 to 59 both ways, and row 30 and column 30 each cross 40 red pixels.
  sharp.DrawImage(ship, {0, 0, 200, 200});
  EXPECT_EQ(Row(30, 0, 200, kRed), 40) << "the red half of an 80-pixel sprite";
  EXPECT_EQ(Column(30, 0, 200, kRed), 40);
  EXPECT_EQ(PixelAt(large.get(), 20, 20), kRed);
  EXPECT_EQ(PixelAt(large.get(), 19, 20), kBlack);

  scene::Shape& star = form.Shape9;  // 135 twips: 18 pixels here
  star.SetLeft(20 * 15);
  star.SetTop(60 * 15);
  // The star's box starts at (40, 120) and is 18 pixels wide, so row 129 and column 49 run through
  // its middle, where the circle is widest.
  sharp.DrawShape(star, {0, 0, 200, 200});
  EXPECT_EQ(Row(129, 30, 90, kWhite), 18);
  EXPECT_EQ(Column(49, 110, 150, kWhite), 18);

  scene::Line& frame_top = form.Line10;  // 2 standard pixels: 4 here
  frame_top.SetY1(90 * 15);
  frame_top.SetY2(90 * 15);
  sharp.DrawLine(frame_top, {0, 0, 200, 200});
  // 1350 twips is pixel 180, and the scan leaves ten pixels on either side of it.
  EXPECT_EQ(Column(10, 170, 190, 0x0000FF), 4);

  scene::Line& streak = form.Line3;  // 1 standard pixel, upright at 1080 twips: 144 here
  streak.SetY1(10 * 15);
  streak.SetY2(40 * 15);
  sharp.DrawLine(streak, {0, 0, 200, 200});
  EXPECT_EQ(Row(50, 130, 160, kWhite), 2);
  EXPECT_EQ(Column(144, 0, 100, kWhite), 61) << "from pixel 20 to 80, both ends included";
}

TEST_F(SharpCanvasTest, CaptionsAreRenderedAtTwiceTheSizeNotStretched) {
  scene::Label& score = form.Label1;  // bright green "0" at (600, 0) twips, 615 x 255
  // On black, any green in a pixel comes from the caption; white would pass the test for green
  // below.
  SDL_FillRect(target.get(), nullptr, kBlack);
  canvas.DrawLabel(score, {0, 0, 100, 100});
  sharp.DrawLabel(score, {0, 0, 200, 200});
  // Measures the glyph's height as the number of rows holding at least one pixel with green above
  // 60, a bound low enough to take in part of the smoothed edge.
  const auto green_rows = [](const SDL_Surface* s, int x0, int x1, int h) {
    int rows = 0;
    for (int y = 0; y < h; ++y) {
      bool any = false;
      for (int x = x0; x < x1; ++x) {
        const Uint32 pixel = PixelAt(s, x, y);
        any = any || ((pixel >> 8) & 0xFF) > 60;
      }
      rows += any;
    }
    return rows;
  };
  const int standard = green_rows(target.get(), 40, 81, 17);
  // The label's 600, 615 and 255 twips are 40, 41 and 17 pixels on the standard canvas, and 80, 82
  // and 34 here.
  const int twice = green_rows(large.get(), 80, 162, 34);
  // A glyph of hardly any rows would make the comparison below say little.
  ASSERT_GT(standard, 4);
  // Rounding may shift the height by a row: 10 standard rows allow 19 to 21 here.
  EXPECT_GE(twice, 2 * standard - 1);
  EXPECT_LE(twice, 2 * standard + 1);
  // Rendered, not stretched: the edges are smooth, so half-covered pixels are found on the
  // glyph's outline, where a doubled image would have its pixels in 2 x 2 blocks.
  int blocks_broken = 0;
  // Steps through 2 x 2 blocks from (80, 0), the label's corner, where a doubled image's blocks
  // would begin too. A block counts as broken if its top left pixel differs from the one to its
  // right or the one below.
  for (int y = 0; y + 1 < 34; y += 2) {
    for (int x = 80; x + 1 < 162; x += 2) {
      const Uint32 a = PixelAt(large.get(), x, y);
      blocks_broken += a != PixelAt(large.get(), x + 1, y) || a != PixelAt(large.get(), x, y + 1);
    }
  }
  EXPECT_GT(blocks_broken, 3);
}

}  // namespace
}  // namespace platform
