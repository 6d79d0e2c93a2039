// One row per comfort setting: its key, how its value is read, and its default.
#include "events/comfort.h"

#include <charconv>
#include <vector>

#include "events/printable.h"

namespace events {
namespace {

struct Setting {
  const char* key;
  // Sets the field from the value; gives what is wrong with the value, or nothing.
  std::function<std::string(Comfort&, const std::string&, const KeyNameCheck&)> set;
  // The default, as the settings file would write it.
  std::string (*fallback)(Comfort&);
};

std::string OnOff(bool& field, const std::string& value) {
  if (value != "on" && value != "off") return "is on or off";
  field = value == "on";
  return {};
}

std::string Percent(int& field, const std::string& value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [at, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || at != end || number < 0 || number > 100) return "is 0 to 100";
  field = number;
  return {};
}

std::string Size(std::optional<WindowSize>& field, const std::string& value) {
  const std::optional<WindowSize> size = ParseWindowSize(value);
  if (!size) return "is a size such as 800x600";
  field = size;
  return {};
}

std::string KeyName(std::string& field, const std::string& value, const KeyNameCheck& check) {
  if (std::string fault = check(value); !fault.empty()) return fault;
  field = value;
  return {};
}

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      {"calm",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) { return OnOff(c.calm, v); },
       [](Comfort& c) { return std::string(c.calm ? "on" : "off"); }},
      {"pause_on_focus_loss",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) {
         return OnOff(c.pause_on_focus_loss, v);
       },
       [](Comfort& c) { return std::string(c.pause_on_focus_loss ? "on" : "off"); }},
      {"play_again",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) { return OnOff(c.play_again, v); },
       [](Comfort& c) { return std::string(c.play_again ? "on" : "off"); }},
      {"full_screen",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) {
         return OnOff(c.full_screen, v);
       },
       [](Comfort& c) { return std::string(c.full_screen ? "on" : "off"); }},
      {"window_size",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) { return Size(c.window, v); },
       [](Comfort& c) {
         const WindowSize size = c.window.value_or(WindowSize{800, 600});
         return std::to_string(size.width) + "x" + std::to_string(size.height);
       }},
      {"music_volume",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) {
         return Percent(c.music_volume, v);
       },
       [](Comfort& c) { return std::to_string(c.music_volume); }},
      {"effects_volume",
       [](Comfort& c, const std::string& v, const KeyNameCheck&) {
         return Percent(c.effects_volume, v);
       },
       [](Comfort& c) { return std::to_string(c.effects_volume); }},
      {"key_left",
       [](Comfort& c, const std::string& v, const KeyNameCheck& k) {
         return KeyName(c.key_left, v, k);
       },
       [](Comfort& c) { return c.key_left; }},
      {"key_right",
       [](Comfort& c, const std::string& v, const KeyNameCheck& k) {
         return KeyName(c.key_right, v, k);
       },
       [](Comfort& c) { return c.key_right; }},
      {"key_fire",
       [](Comfort& c, const std::string& v, const KeyNameCheck& k) {
         return KeyName(c.key_fire, v, k);
       },
       [](Comfort& c) { return c.key_fire; }},
  };
  return settings;
}

const Setting* Find(std::string_view key) {
  for (const Setting& setting : Settings()) {
    if (key == setting.key) return &setting;
  }
  return nullptr;
}

// The whole text as a number, or nothing.
std::optional<int> Number(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || at != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  constexpr int kMaxSide = 16384;
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = Number(text.substr(0, x));
  const std::optional<int> height = Number(text.substr(x + 1));
  const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kMaxSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{*width, *height};
}

bool IsComfortKey(std::string_view key) {
  return Find(key) != nullptr;
}

std::vector<std::string> ComfortDefaults() {
  Comfort defaults;
  std::vector<std::string> lines;
  for (const Setting& setting : Settings()) {
    lines.push_back(std::string(setting.key) + " = " + setting.fallback(defaults));
  }
  return lines;
}

std::string SetComfort(Comfort& comfort, std::string_view key, std::string_view value,
                       const KeyNameCheck& check_key) {
  const Setting* setting = Find(key);
  if (!setting) return Printable(key) + ": no such setting";
  const std::string fault = setting->set(comfort, std::string(value), check_key);
  if (fault.empty()) return {};
  // The value goes to the terminal, and so does the key check's echo of it.
  return Printable(std::string(key) + " = " + std::string(value) + ": " + fault + "; " +
                   setting->fallback(comfort) + " used");
}

}  // namespace events
