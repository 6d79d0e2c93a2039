// The settings file's text: values read as text with their lines, bad lines named, and a rewrite
// that keeps every line a person wrote.
#include "store/settings_format.h"

#include <gtest/gtest.h>

namespace store {
namespace {

using namespace std::string_literals;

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
  // Spaces, tabs and a carriage return around a value are dropped, while the space inside "Left
  // Ctrl" stays. The first = ends the key, so "odd = a=b" gives "a=b", and nothing after the = is
  // an empty value, not a bad line.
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
  // A value with a space survives the round trip, and its line is replaced where it stood, so the
  // number is still 2.
  EXPECT_EQ(ParseSettings(FormatSettings(s, {{"key_fire", "Right Alt"}})).values.at("key_fire"),
            (SettingValue{"Right Alt", 2}));
}

// A file a person wrote from the README has no first line; one of another version has
// another. Both are read as this version's, and a rewrite gives them this version's line.
TEST(SettingsFormat, AFileWithoutTheFirstLineOrWithAnothersIsReadAsThisVersion) {
  struct Case {
    const char* text;
    SettingValues values;
    std::vector<std::string> bad_lines;
    const char* rewritten;  // with music = off set
  };
  const Case cases[] = {
      {"key_left = a\n",
       {{"key_left", {"a", 1}}},
       {},
       "starzap-settings 1\nkey_left = a\nmusic = off\n"},
      {"# mine\nmusic = on\n",
       {{"music", {"on", 2}}},
       {},
       "starzap-settings 1\n# mine\nmusic = off\n"},
      {"starzap-settings 7\nmusic = on\n",
       {{"music", {"on", 2}}},
       {"line 1: \"starzap-settings 7\" is another version's; read as \"starzap-settings 1\""},
       "starzap-settings 1\nmusic = off\n"},
      {"  starzap-settings 1\r\nplanets = off",
       {{"planets", {"off", 2}}},
       {},
       "starzap-settings 1\nplanets = off\nmusic = off\n"},
      {"\xEF\xBB\xBFkey_left = a\n",
       {{"key_left", {"a", 1}}},
       {},
       "starzap-settings 1\nkey_left = a\nmusic = off\n"},
      {"",
       {},
       {},
       "starzap-settings 1\n# Starzap's settings. Lines starting with # are comments.\nmusic = "
       "off\n"},
      {"music\nmusic = on\nstarzap-settings 1\n",
       {{"music", {"on", 2}}},
       {"line 1: not a setting such as \"music = off\"",
        "line 3: not a setting such as \"music = off\""},
       "starzap-settings 1\nmusic\nmusic = off\nstarzap-settings 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsText s = ParseSettings(c.text);
    EXPECT_EQ(s.fault, "");
    EXPECT_EQ(s.values, c.values);
    EXPECT_EQ(s.bad_lines, c.bad_lines);
    // One change covers both paths: music is replaced in place where the text sets it, and added
    // at the end where it does not.
    EXPECT_EQ(FormatSettings(s, {{"music", "off"}}), c.rewritten);
  }
}

TEST(SettingsFormat, OnlyAFileThatIsNoTextIsNoSettingsFile) {
  // The s suffix keeps the zero byte and what follows; as a plain literal the text would end
  // before it and read as good settings.
  const SettingsText s = ParseSettings("starzap-settings 1\nmusic = off\n\0\x7f"s);
  EXPECT_EQ(s.fault, "binary data, not text");
  // The good music line before the damage is dropped too, so a faulty file never applies in part.
  EXPECT_TRUE(s.values.empty());
}

// The template sets nothing, names nothing bad, and shows each default a person can uncomment.
TEST(SettingsFormat, ATemplateListsEachDefaultCommentedOut) {
  const std::string text = SettingsTemplate({"calm = off", "key_left = Left"});
  EXPECT_TRUE(text.starts_with("starzap-settings 1\n#")) << text;
  EXPECT_TRUE(text.ends_with("\n# calm = off\n# key_left = Left\n")) << text;
  const SettingsText s = ParseSettings(text);
  EXPECT_TRUE(s.values.empty());
  EXPECT_TRUE(s.bad_lines.empty());
  std::string uncommented = text;
  // Taking out the two characters "# " is all a person has to do to turn a default into a setting.
  uncommented.replace(uncommented.find("# key_left"), 2, "");
  EXPECT_EQ(ParseSettings(uncommented).values.at("key_left").text, "Left");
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
  // Only the last line changes. Rewriting the first instead would leave "music = off" below it,
  // and the next read would still give off.
  EXPECT_EQ(FormatSettings(s, {{"music", "on"}}), "starzap-settings 1\nmusic = on\nmusic = on\n");
}

TEST(SettingsFormat, ANewFileGetsItsHeaderAndAComment) {
  // An empty SettingsText stands for having no file yet.
  const std::string text = FormatSettings({}, {{"effects", "off"}});
  EXPECT_TRUE(text.starts_with("starzap-settings 1\n# ")) << text;
  EXPECT_TRUE(text.ends_with("\neffects = off\n")) << text;
  EXPECT_EQ(ParseSettings(text).values.at("effects").text, "off");
}

}  // namespace
}  // namespace store
