// Settings from their `key = value` text: good values set the field, anything else is named and
// leaves the default.
#include "events/settings.h"

#include <gtest/gtest.h>

namespace events {
namespace {

// Knows two key names, and keeps Escape for quitting.
std::string TwoKeys(const std::string& name) {
  // Empty text accepts the name; any other text is the reason for refusing it and ends up in
  // SetComfort's message. Escape is tested first so that it gets its own reason instead of "is no
  // key name".
  if (name == "Escape") return "Escape is kept for quitting";
  return name == "A" || name == "Left Ctrl" ? "" : "'" + name + "' is no key name";
}

// A refusal ends by naming the default in use, so a default changed here also changes the messages
// expected further down.
TEST(Settings, DefaultsPlayAsEver) {
  const Comfort comfort;
  EXPECT_FALSE(comfort.calm);
  EXPECT_FALSE(comfort.pause_on_focus_loss);
  EXPECT_FALSE(comfort.play_again);
  EXPECT_EQ(comfort.music_volume, 100);
  EXPECT_EQ(comfort.effects_volume, 100);
  EXPECT_EQ(comfort.key_left, "Left");
  EXPECT_EQ(comfort.key_right, "Right");
  EXPECT_EQ(comfort.key_fire, "Space");
  EXPECT_TRUE(comfort.full_screen);
  EXPECT_EQ(comfort.window_size, (WindowSize{800, 600}));
}

TEST(Settings, GoodValuesSetTheirField) {
  Comfort comfort;
  // One Comfort takes all nine values, so a key that wrote to another's field can show in the
  // checks below. key_right is left out and must stay Right. 0 and 100 are the two ends of the
  // volume range, and both are accepted.
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"calm", "on"},
           {"pause_on_focus_loss", "on"},
           {"play_again", "on"},
           {"music_volume", "0"},
           {"effects_volume", "100"},
           {"key_left", "A"},
           {"key_fire", "Left Ctrl"},
           {"full_screen", "off"},
           {"window_size", "1280x720"},
       }) {
    EXPECT_EQ(SetComfort(comfort, key, value, TwoKeys), "") << key;
  }
  EXPECT_TRUE(comfort.calm);
  EXPECT_TRUE(comfort.pause_on_focus_loss);
  EXPECT_TRUE(comfort.play_again);
  EXPECT_EQ(comfort.music_volume, 0);
  EXPECT_EQ(comfort.effects_volume, 100);
  EXPECT_EQ(comfort.key_left, "A");
  EXPECT_EQ(comfort.key_right, "Right");
  EXPECT_EQ(comfort.key_fire, "Left Ctrl");
  EXPECT_FALSE(comfort.full_screen);
  EXPECT_EQ(comfort.window_size, (WindowSize{1280, 720}));
  // calm starts as off, so only setting it back from on proves that the value off is really
  // stored.
  EXPECT_EQ(SetComfort(comfort, "calm", "off", TwoKeys), "");
  EXPECT_FALSE(comfort.calm);
}

TEST(Settings, BadValuesAreNamedAndTheDefaultKept) {
  // A refusal gives the key, the value, the reason and the default used; an unknown key gets only
  // its name. 50% shows that trailing text is not dropped, and 99999999999 is more than a 32-bit
  // integer holds. TwoKeys puts the name into its reason with the bytes it was given, yet both
  // places must come out escaped.
  const struct {
    const char* key;
    const char* value;
    const char* said;
  } cases[] = {
      {"calm", "yes", "calm = yes: is on or off; off used"},
      {"calm", "ON", "calm = ON: is on or off; off used"},
      {"music_volume", "101", "music_volume = 101: is 0 to 100; 100 used"},
      {"music_volume", "-1", "music_volume = -1: is 0 to 100; 100 used"},
      {"effects_volume", "50%", "effects_volume = 50%: is 0 to 100; 100 used"},
      {"effects_volume", "", "effects_volume = : is 0 to 100; 100 used"},
      {"music_volume", "99999999999", "music_volume = 99999999999: is 0 to 100; 100 used"},
      {"key_right", "Hyper", "key_right = Hyper: 'Hyper' is no key name; Right used"},
      {"key_fire", "Escape", "key_fire = Escape: Escape is kept for quitting; Space used"},
      {"window_size", "800X600", "window_size = 800X600: is a size such as 800x600; 800x600 used"},
      {"window_size", "0x600", "window_size = 0x600: is a size such as 800x600; 800x600 used"},
      {"full_screen", "1", "full_screen = 1: is on or off; on used"},
      {"volume", "5", "volume: no such setting"},
      // A terminal's title escape and a line break come out as text, not acted on.
      {"key_fire", "\x1b]2;X\x07",
       "key_fire = \\x1b]2;X\\x07: '\\x1b]2;X\\x07' is no key name; Space used"},
      {"calm", "on\roff", "calm = on\\x0doff: is on or off; off used"},
  };
  for (const auto& c : cases) {
    // Each case starts from fresh defaults, so a field changed by one bad value is reported for
    // that case alone.
    Comfort comfort;
    EXPECT_EQ(SetComfort(comfort, c.key, c.value, TwoKeys), c.said);
    EXPECT_EQ(comfort.calm, Comfort().calm);
    EXPECT_EQ(comfort.music_volume, 100);
    EXPECT_EQ(comfort.effects_volume, 100);
    EXPECT_EQ(comfort.key_right, "Right");
    EXPECT_EQ(comfort.key_fire, "Space");
    EXPECT_TRUE(comfort.full_screen);
    EXPECT_EQ(comfort.window_size, (WindowSize{800, 600}));
  }
}

// What the first start's template lists, in its order.
TEST(Settings, TheDefaultsAreListedAsTheyWouldBeWritten) {
  // Vectors are compared element by element, so a setting that is added, moved or given another
  // default changes this list.
  EXPECT_EQ(
      SettingDefaults(),
      (std::vector<std::string>{"calm = off", "pause_on_focus_loss = off", "play_again = off",
                                "full_screen = on", "window_size = 800x600", "music_volume = 100",
                                "effects_volume = 100", "key_left = Left", "key_right = Right",
                                "key_fire = Space", "music = on", "effects = on", "planets = on"}));
}

TEST(Settings, KeysAreFoundWholeAndMenuSwitchesAreSetOnlyByTheirClick) {
  EXPECT_NE(FindSetting("key_left"), nullptr);
  EXPECT_EQ(FindSetting("Calm"), nullptr);
  // A trailing space is not trimmed here, so the key has to be passed without it.
  EXPECT_EQ(FindSetting("calm "), nullptr);
  // ASSERT ends the test on a null pointer, which the next line would dereference.
  ASSERT_NE(FindSetting("music"), nullptr);
  EXPECT_TRUE(IsMenuSwitch(*FindSetting("music")));
  EXPECT_FALSE(IsMenuSwitch(*FindSetting("full_screen")));
  Comfort comfort;
  // music is found by FindSetting, yet SetComfort refuses it even with the well-formed value off,
  // and the message names on as the value in use.
  EXPECT_EQ(SetComfort(comfort, "music", "off", TwoKeys),
            "music = off: is set by its menu switch; on used");
  EXPECT_EQ(KeyOf(&Comfort::play_again), "play_again");
}

// F11 keeps the window's mode and size, and nothing the player gave for this run only.
TEST(Settings, OnlyTheWindowsSettingsAreWrittenBackFromTheValues) {
  // All four fields set here differ from their defaults, but only the two window settings may come
  // back: calm and a volume of 20 stay out. The values return as text in the form SetComfort
  // reads, such as 1024x768.
  Comfort comfort;
  comfort.calm = true;
  comfort.music_volume = 20;
  comfort.full_screen = false;
  comfort.window_size = {1024, 768};
  EXPECT_EQ(WrittenBack(comfort), (std::map<std::string, std::string>{
                                      {"full_screen", "off"}, {"window_size", "1024x768"}}));
}

}  // namespace
}  // namespace events
