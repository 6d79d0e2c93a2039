// The settings file's text: values read as text with their lines, bad lines named, and a rewrite
// that keeps every line a person wrote.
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
  EXPECT_EQ(s.values, (SettingValues{{"music", {"on", 10}},
                                     {"planets", {"on", 4}},
                                     {"effects", {"maybe", 6}},
                                     {"future-key", {"on", 9}}}));
  EXPECT_EQ(s.bad_lines,
            (std::vector<std::string>{"line 5: not a setting such as \"music = off\"",
                                      "line 8: not a setting such as \"music = off\""}));
}

TEST(SettingsFormat, ValuesAreKeptAsWrittenInsideTheirSpaces) {
  const SettingsText s = ParseSettings(
      "starzap-settings 1\n"
      "key_fire =  Left Ctrl \t\n"
      "window_size=1280x720\r\n"
      "odd = a=b\n"
      "empty =\n");
  EXPECT_EQ(s.values, (SettingValues{{"key_fire", {"Left Ctrl", 2}},
                                     {"window_size", {"1280x720", 3}},
                                     {"odd", {"a=b", 4}},
                                     {"empty", {"", 5}}}));
  EXPECT_EQ(ParseSettings(FormatSettings(s, {{"key_fire", "Right Alt"}})).values.at("key_fire"),
            (SettingValue{"Right Alt", 2}));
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
  EXPECT_EQ(FormatSettings(s, {{"music", "off"}, {"planets", "off"}}),
            "starzap-settings 1\n"
            "# music at night is too loud\n"
            "music = off\n"
            "colour = blue\n"
            "volume = 11\n"
            "planets = off\n");
}

TEST(SettingsFormat, TheLastOfTwoLinesForAKeyIsTheOneThatCountsAndIsRewritten) {
  const SettingsText s = ParseSettings("starzap-settings 1\nmusic = on\nmusic = off\n");
  EXPECT_EQ(s.values.at("music"), (SettingValue{"off", 3}));
  EXPECT_EQ(FormatSettings(s, {{"music", "on"}}), "starzap-settings 1\nmusic = on\nmusic = on\n");
}

TEST(SettingsFormat, ANewFileGetsItsHeaderAndAComment) {
  const std::string text = FormatSettings({}, {{"effects", "off"}});
  EXPECT_TRUE(text.starts_with("starzap-settings 1\n# ")) << text;
  EXPECT_TRUE(text.ends_with("\neffects = off\n")) << text;
  EXPECT_EQ(ParseSettings(text).values.at("effects").text, "off");
}

}  // namespace
}  // namespace store
