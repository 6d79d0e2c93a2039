// Caption text rules: access-key ampersands, word wrap at spaces, line breaks.
#include "platform/caption_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every character 10 pixels wide keeps the expected breaks easy to read.
int TenPerCharacter(std::string_view text) {
  return static_cast<int>(text.size()) * 10;
}

TEST(ShownText, AmpersandsShowAsTheWindowSystemShowsThem) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"Left && Right Keys to move, Space bar to fire.",
       "Left & Right Keys to move, Space bar to fire."},
      {"&Exit", "Exit"},
      {"a&&&b", "a&b"},
      {"trailing &", "trailing "},
      {"no marks", "no marks"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.caption), c.shown) << c.caption;
}

TEST(WrapLines, BreaksAtSpacesOnlyWhereTheTextIsTooWide) {
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Pause Game", 100, {"Pause Game"}},
      {"Pause Game", 99, {"Pause", "Game"}},
      {"Transparent Mode (Still Buggy)", 180, {"Transparent Mode", "(Still Buggy)"}},
      // A word wider than the line is not split; drawing cuts it at the label's edge.
      {"DOOD THIS", 30, {"DOOD", "THIS"}},
      {"Unbreakable", 30, {"Unbreakable"}},
      {"", 50, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapLines(c.text, c.width, TenPerCharacter), c.lines) << c.text << " in " << c.width;
  }
}

TEST(WrapLines, LineBreaksAlwaysBreakAndKeepEmptyLines) {
  EXPECT_EQ(WrapLines("Run-time error '6':\r\n\nOverflow", 1000, TenPerCharacter),
            (std::vector<std::string>{"Run-time error '6':", "", "Overflow"}));
}

}  // namespace
}  // namespace platform
