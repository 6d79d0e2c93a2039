// The settings file's text: sound lines read, bad ones named, and a rewrite that keeps every
// line a person wrote.
#include "store/settings_format.h"

#include <gtest/gtest.h>

namespace store {
namespace {

TEST(SettingsFormat, ReadsValuesAndNamesEachBadLine) {
  const SettingsText s = ParseSettings(
      "starzap-settings 1\n"
      "# mine\n"
      "music = off\n"
      "  planets=on  \n"
      "music loud\n"
      "effects = maybe\n"
      "\n"
      "Music = on\n"
      "future-key = on\n"
      "music = on\n");
  EXPECT_EQ(s.fault, "");
  EXPECT_EQ(s.values, (std::map<std::string, bool>{
                          {"music", true}, {"planets", true}, {"future-key", true}}));
  EXPECT_EQ(s.bad_lines,
            (std::vector<std::string>{"line 5: not a setting such as \"music = off\"",
                                      "line 6: \"effects\" is on or off",
                                      "line 8: not a setting such as \"music = off\""}));
}

TEST(SettingsFormat, AFileOfAnotherVersionOrNoneIsNoSettingsFile) {
  for (const char* text : {"", "starzap-settings 2\nmusic = off\n", "music = off\n"}) {
    const SettingsText s = ParseSettings(text);
    EXPECT_TRUE(s.fault.starts_with("line 1: ")) << text;
    EXPECT_TRUE(s.values.empty()) << text;
  }
}

TEST(SettingsFormat, ARewriteKeepsCommentsUnknownKeysAndBadLines) {
  const SettingsText s = ParseSettings(
      "starzap-settings 1\n"
      "# music at night is too loud\n"
      "music = on\n"
      "colour = blue\n"
      "volume = 11\n");
  EXPECT_EQ(FormatSettings(s, {{"music", false}, {"planets", false}}),
            "starzap-settings 1\n"
            "# music at night is too loud\n"
            "music = off\n"
            "colour = blue\n"
            "volume = 11\n"
            "planets = off\n");
}

TEST(SettingsFormat, TheLastOfTwoLinesForAKeyIsTheOneThatCountsAndIsRewritten) {
  const SettingsText s = ParseSettings("starzap-settings 1\nmusic = on\nmusic = off\n");
  EXPECT_FALSE(s.values.at("music"));
  EXPECT_EQ(FormatSettings(s, {{"music", true}}), "starzap-settings 1\nmusic = on\nmusic = on\n");
}

TEST(SettingsFormat, ANewFileGetsItsHeaderAndAComment) {
  const std::string text = FormatSettings({}, {{"effects", false}});
  EXPECT_TRUE(text.starts_with("starzap-settings 1\n# ")) << text;
  EXPECT_TRUE(text.ends_with("\neffects = off\n")) << text;
  EXPECT_EQ(ParseSettings(text).values, (std::map<std::string, bool>{{"effects", false}}));
}

}  // namespace
}  // namespace store
