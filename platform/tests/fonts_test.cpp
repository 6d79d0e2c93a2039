// The chosen face keeps every caption the game can show inside its label, as the layout was
// made for "MS Sans Serif".
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include "platform/caption_layout.h"
#include "platform/tests/sdl_fixture.h"
#include "scene/form.h"

namespace platform {
namespace {

const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

TEST(Fonts, EveryCaptionFitsItsLabel) {
  scene::Form form;
  const Fonts fonts;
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
    const int width = static_cast<int>(c.label.Width()) / scene::kTwipsPerPixel;
    const int height = static_cast<int>(c.label.Height()) / scene::kTwipsPerPixel;
    for (const std::string& caption : c.captions) {
      const auto lines = WrapLines(ShownText(caption), width, [&](std::string_view line) {
        return fonts.TextWidth(font, line);
      });
      for (const std::string& line : lines) {
        EXPECT_LE(fonts.TextWidth(font, line), width) << c.label.Name() << ": " << line;
      }
      // Every line starts inside the label; only a descender may be cut at its bottom.
      const int lines_height = static_cast<int>(lines.size()) * fonts.LineHeight(font);
      EXPECT_LE(lines_height, height + 1) << c.label.Name() << ": " << caption;
    }
  }
}

TEST(Fonts, MeasuresTheRankAsTheLayoutSizedIt) {
  const Fonts fonts;
  const scene::TextSize size = fonts.Measure("n00b", scene::Font{});
  EXPECT_GT(size.width, 0);
  EXPECT_LE(size.width, 360);
  EXPECT_EQ(size.height, 195);
  // "&&" takes the room of one "&".
  EXPECT_EQ(fonts.Measure("a&&b", scene::Font{}).width,
            fonts.TextWidth(scene::Font{}, "a&b") * scene::kTwipsPerPixel);
}

}  // namespace
}  // namespace platform
