// Every setting of the player's, one row each: its key in the settings file, what its value
// is (which says how it is read and written), its default, whether the game writes it back,
// its option for one run and its help line. The settings file, the command line, the first
// start's template, --help and the documents' test all read these rows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "events/comfort.h"
#include "scene/form.h"

namespace events {

// What a setting's value is, and where it goes.
struct OnOff {
  bool Comfort::*field;
};
struct Percent {  // 0 to 100
  int Comfort::*field;
};
struct Size {  // "WxH", each side from 1 to 16384
  WindowSize Comfort::*field;
};
struct KeyName {  // as SDL names keys, checked by the platform
  std::string Comfort::*field;
};
// A menu switch the game remembers, on or off: its label, and its caption while its thing is
// on. Its value is the label's caption, set by a click as the player's would be; its default is
// the caption the menu starts with.
struct MenuSwitch {
  scene::Label scene::Form::*label;
  const char* on_caption;
  bool IsOn(const scene::Form& form) const { return (form.*label).Caption() == on_caption; }
};

struct Setting {
  const char* key;
  std::variant<OnOff, Percent, Size, KeyName, MenuSwitch> value;
  // The game writes the player's change of it back to the settings file.
  bool written_back;
  const char* option;      // the option that sets it for one run; "": none
  const char* value_name;  // the option's value ("N"); "": the option turns the setting on
  const char* help;        // what the option does, for --help
};

// The rows, in the order the first start's template lists them.
std::span<const Setting> Settings();
const Setting* FindSetting(std::string_view key);
bool IsMenuSwitch(const Setting& setting);
// The key of the on/off setting held in this field.
std::string KeyOf(bool Comfort::*field);

// Says what is wrong with a key name for a key of the game's (unknown, or kept for something
// else), or nothing when it will do.
using KeyNameCheck = std::function<std::string(const std::string& name)>;

// "WxH" with each side from 1 to 16384, or nothing.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
std::string WindowSizeText(WindowSize size);
// An on/off value as the settings file writes it, and back.
std::string OnOffText(bool on);
std::optional<bool> ParseOnOff(std::string_view text);

// The setting's default, as the settings file would write it.
std::string DefaultValue(const Setting& setting);
// Every setting with its default, "key = value" each.
std::vector<std::string> SettingDefaults();

// Sets one setting from its `key = value` text (a menu switch will not do). A value that will not
// do leaves the value before and gives a line naming the key, the value (control characters
// escaped) and the value kept; a good one gives nothing.
std::string SetComfort(Comfort& comfort, std::string_view key, std::string_view value,
                       const KeyNameCheck& check_key);
// The settings the game writes back that are no menu switch, as the settings file writes them.
std::map<std::string, std::string> WrittenBack(const Comfort& comfort);

}  // namespace events
