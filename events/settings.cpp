// The settings' rows, and how each kind of value is read and written.
#include "events/settings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "events/printable.h"

namespace events {
namespace {

// A new setting is one row here; its field, if it has one, is in Comfort.
const std::array kSettings{
    Setting{"calm", OnOff{&Comfort::calm}, false, "--calm", "",
            "the frame changes colour at most 3 times a second"},
    Setting{"pause_on_focus_loss", OnOff{&Comfort::pause_on_focus_loss}, false,
            "--pause-on-focus-loss", "", "pause when the window loses the keyboard"},
    Setting{"play_again", OnOff{&Comfort::play_again}, false, "--play-again", "",
            "OK on the game-over box starts a new game"},
    Setting{"full_screen", OnOff{&Comfort::full_screen}, true, "", "",
            "off: a window with a title bar (F11 switches)"},
    Setting{"window_size", Size{&Comfort::window_size}, true, "", "",
            "that window's size (--window WxH for one run)"},
    Setting{"music_volume", Percent{&Comfort::music_volume}, false, "--music-volume", "N",
            "music at N percent, 0 to 100"},
    Setting{"effects_volume", Percent{&Comfort::effects_volume}, false, "--effects-volume", "N",
            "effects at N percent, 0 to 100"},
    Setting{"key_left", KeyName{&Comfort::key_left}, false, "--key-left", "KEY",
            "KEY (SDL's name, e.g. A) moves left"},
    Setting{"key_right", KeyName{&Comfort::key_right}, false, "--key-right", "KEY",
            "KEY moves right"},
    Setting{"key_fire", KeyName{&Comfort::key_fire}, false, "--key-fire", "KEY", "KEY fires"},
    Setting{"music", MenuSwitch{&scene::Form::Label3, "Turn Music Off"}, true, "--music", "on|off",
            "start with the music on or off, this run only"},
    Setting{"effects", MenuSwitch{&scene::Form::Label9, "Turn Effects Off"}, true, "--effects",
            "on|off", "start with the effects on or off, this run only"},
    Setting{"planets", MenuSwitch{&scene::Form::Label8, "Turn Planets Off"}, true, "--planets",
            "on|off", "start with the planets on or off, this run only"},
};

// The whole text as a number, or nothing.
std::optional<int> Number(std::string_view text) {
  // from_chars skips no spaces and takes no plus sign. Empty text and a number too large for int
  // give an error; "80%" stops at the percent sign, short of the end, and is refused too. A minus
  // sign is accepted, so callers check the range themselves.
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || at != end) return std::nullopt;
  return number;
}

// The value as the settings file writes it; a menu switch's as the menu starts.
std::string Format(const Setting& setting, const Comfort& comfort) {
  // One overload for each kind of value; std::visit will not compile if a kind added to the
  // variant has none here.
  struct {
    const Comfort& c;
    std::string operator()(OnOff v) const { return OnOffText(c.*v.field); }
    std::string operator()(Percent v) const { return std::to_string(c.*v.field); }
    std::string operator()(Size v) const { return WindowSizeText(c.*v.field); }
    std::string operator()(KeyName v) const { return c.*v.field; }
    std::string operator()(MenuSwitch v) const {
      // A menu switch has no field in Comfort, so its text comes from a freshly made form, built
      // once and never changed. The comfort passed in plays no part.
      static const scene::Form start;
      return OnOffText(v.IsOn(start));
    }
  } format{comfort};
  return std::visit(format, setting.value);
}

// Sets the field from the value; gives what is wrong with the value, or nothing.
std::string Set(const Setting& setting, Comfort& comfort, const std::string& value,
                const KeyNameCheck& check_key) {
  // Each overload checks the value before it assigns, so a refused value leaves the field as it
  // was. An empty string means success, and SetComfort relies on that.
  struct {
    Comfort& c;
    const std::string& value;
    const KeyNameCheck& check_key;
    std::string operator()(OnOff v) const {
      const std::optional<bool> on = ParseOnOff(value);
      if (!on) return "is on or off";
      c.*v.field = *on;
      return {};
    }
    std::string operator()(Percent v) const {
      const std::optional<int> number = Number(value);
      // Both ends are allowed: 0 and 100 are stored, -1 and 101 refused.
      if (!number || *number < 0 || *number > 100) return "is 0 to 100";
      c.*v.field = *number;
      return {};
    }
    std::string operator()(Size v) const {
      const std::optional<WindowSize> size = ParseWindowSize(value);
      if (!size) return "is a size such as " + WindowSizeText(Comfort{}.window_size);
      c.*v.field = *size;
      return {};
    }
    std::string operator()(KeyName v) const {
      // The check must hold a callable function whenever a key setting is set, since calling an
      // empty std::function throws. Its own words become the fault.
      if (std::string fault = check_key(value); !fault.empty()) return fault;
      c.*v.field = value;
      return {};
    }
    // Only a click on it sets it, so that a journal replays the same start.
    std::string operator()(MenuSwitch) const { return "is set by its menu switch"; }
  } set{comfort, value, check_key};
  return std::visit(set, setting.value);
}

}  // namespace

// The span views the constant array itself, so it and the pointers from FindSetting stay good
// while the program runs.
std::span<const Setting> Settings() {
  return kSettings;
}

const Setting* FindSetting(std::string_view key) {
  // The keys are compared as text, not as pointers, and the match is exact, capitals included. No
  // match gives null, which callers have to check.
  const auto found = std::ranges::find(kSettings, key, &Setting::key);
  return found == kSettings.end() ? nullptr : &*found;
}

bool IsMenuSwitch(const Setting& setting) {
  return std::holds_alternative<MenuSwitch>(setting.value);
}

std::string KeyOf(bool Comfort::*field) {
  for (const Setting& setting : kSettings) {
    // get_if gives null for the other kinds, so only on/off rows are compared. A field that no row
    // holds gives an empty key.
    const auto* on_off = std::get_if<OnOff>(&setting.value);
    if (on_off && on_off->field == field) return setting.key;
  }
  return {};
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  constexpr int kMaxSide = 16384;
  // Split at the first x: "800x600x2" leaves "600x2" for the height, which Number refuses. "x600"
  // fails on its empty width.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = Number(text.substr(0, x));
  const std::optional<int> height = Number(text.substr(x + 1));
  // The test for a missing number comes first, as the range checks read its value.
  const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kMaxSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{*width, *height};
}

std::string WindowSizeText(WindowSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string OnOffText(bool on) {
  return on ? "on" : "off";
}

std::optional<bool> ParseOnOff(std::string_view text) {
  // Only these two exact words count; "ON" or "on " gives nothing rather than off.
  if (text != "on" && text != "off") return std::nullopt;
  return text == "on";
}

std::string DefaultValue(const Setting& setting) {
  // A new Comfort holds the defaults, so they are stated there and not a second time in the rows.
  return Format(setting, Comfort{});
}

std::vector<std::string> SettingDefaults() {
  std::vector<std::string> lines;
  for (const Setting& setting : kSettings) {
    lines.push_back(std::string(setting.key) + " = " + DefaultValue(setting));
  }
  return lines;
}

std::string SetComfort(Comfort& comfort, std::string_view key, std::string_view value,
                       const KeyNameCheck& check_key) {
  const Setting* setting = FindSetting(key);
  // The key comes from outside and may hold control characters, so it is escaped before it is
  // shown.
  if (!setting) return Printable(key) + ": no such setting";
  const std::string fault = Set(*setting, comfort, std::string(value), check_key);
  if (fault.empty()) return {};
  // The value goes to the terminal, and so does the key check's echo of it.
  return Printable(std::string(key) + " = " + std::string(value) + ": " + fault + "; " +
                   Format(*setting, comfort) + " used");
}

std::map<std::string, std::string> WrittenBack(const Comfort& comfort) {
  std::map<std::string, std::string> values;
  for (const Setting& setting : kSettings) {
    // Menu switches are left out even though their rows are marked written back: Format would give
    // the caption the menu starts with, not the player's choice. With the present rows,
    // full_screen and window_size remain.
    if (setting.written_back && !IsMenuSwitch(setting)) {
      values[setting.key] = Format(setting, comfort);
    }
  }
  return values;
}

}  // namespace events
