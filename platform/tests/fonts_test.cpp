// The chosen face keeps every caption the game can show inside its label, as the layout was
// made for "MS Sans Serif".
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include "platform/caption_layout.h"
#include "platform/tests/sdl_fixture.h"
#include "scene/form.h"

namespace platform {
namespace {

// Measures captions with the loaded face and compares them with the room the form's labels give.
// Label sizes are in twips, so each test turns them into pixels with the same twips-per-pixel
// figure its Fonts was made with. Measure answers in twips and TextWidth and LineHeight in pixels,
// which is why some checks convert. The font engine is registered during static initialization, so
// it is set up before the first test makes a Fonts, and GoogleTest owns it from then on.
const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

// At 96 dpi and at the resolutions desktops scale to: 144 and 192 dpi.
class FontsAtResolution : public ::testing::TestWithParam<float> {};

TEST_P(FontsAtResolution, EveryCaptionFitsItsLabel) {
  scene::Form form;
  const float twips_per_pixel = GetParam();
  const Fonts fonts(twips_per_pixel);
  const struct {
    const scene::Label& label;
    std::vector<std::string> captions;
  } cases[] = {
      {form.Label2, {"Score :"}},
      {form.Label13, {"Shots Fired :"}},
      {form.Label14, {"Hits :"}},
      {form.Label15, {"Misses :"}},
      {form.Label16, {"Total :"}},
      {form.Label10, {"Pause Game", "Resume Game"}},
      {form.Label3, {"Turn Music Off", "Turn Music On"}},
      {form.Label9, {"Turn Effects Off", "Turn Effects On"}},
      {form.Label8, {"Turn Planets Off", "Turn Planets On"}},
      {form.Label21, {"Transparent Mode (Still Buggy)", "Disable Transparent Mode"}},
      {form.Label22, {"Enable Mouse Mode", "Disable Mouse Mode"}},
      {form.Label12, {"Minimize"}},
      {form.Label4, {"Exit"}},
      {form.Label20, {"Left && Right Keys to move, Space bar to fire."}},
  };
  for (const auto& c : cases) {
    const scene::Font& font = c.label.TextFont();
    // The casts drop the fraction, so the room is not overstated: 1000 twips at 15 to the pixel
    // count as 66 pixels, not 67.
    const int width = static_cast<int>(c.label.Width() / twips_per_pixel);
    const int height = static_cast<int>(c.label.Height() / twips_per_pixel);
    for (const std::string& caption : c.captions) {
      // Lines are broken with the same font and resolution that measure them below.
      const auto lines = WrapLines(ShownText(caption), width, [&](std::string_view line) {
        return fonts.TextWidth(font, line);
      });
      for (const std::string& line : lines) {
        EXPECT_LE(fonts.TextWidth(font, line), width) << c.label.Name() << ": " << line;
      }
      // Every line starts inside the label; only a descender may be cut at its bottom.
      const int lines_height = static_cast<int>(lines.size()) * fonts.LineHeight(font);
      // The extra pixel makes up for the fraction lost when the height was cut to whole pixels.
      EXPECT_LE(lines_height, height + 1) << c.label.Name() << ": " << caption;
    }
  }
}

// The values are twips per pixel. With 1440 twips to the inch, 1440 / 96 = 15, 1440 / 144 = 10 and
// 1440 / 192 = 7.5.
INSTANTIATE_TEST_SUITE_P(Dpi, FontsAtResolution, ::testing::Values(15.0f, 10.0f, 7.5f));

TEST(Fonts, MeasuresTheRankAsTheLayoutSizedIt) {
  const Fonts fonts;
  const scene::TextSize size = fonts.Measure("n00b", scene::Font{});
  EXPECT_GT(size.width, 0);
  EXPECT_LE(size.width, 360);
  // 195 twips are one line of 13 pixels at 15 twips each.
  EXPECT_EQ(size.height, 195);
  // "&&" takes the room of one "&".
  EXPECT_EQ(fonts.Measure("a&&b", scene::Font{}).width, fonts.TextWidth(scene::Font{}, "a&b") * 15);
}

TEST(Fonts, AtTwiceTheResolutionTextIsTwiceAsLargeInPixelsAndAsLargeInTwips) {
  const Fonts standard;
  const Fonts sharp(7.5f);
  for (const scene::Font font : {scene::Font{8, false}, scene::Font{18, true}}) {
    // Line heights are whole pixels, so doubling may miss by one.
    EXPECT_NEAR(sharp.LineHeight(font), 2 * standard.LineHeight(font), 1) << font.points;
    const scene::TextSize a = standard.Measure("Turn Planets Off", font);
    const scene::TextSize b = sharp.Measure("Turn Planets Off", font);
    EXPECT_NEAR(b.width, a.width, 0.03 * a.width) << font.points;
    // 15 twips are one pixel at the standard resolution.
    EXPECT_NEAR(b.height, a.height, 15) << font.points;
  }
}

}  // namespace
}  // namespace platform
