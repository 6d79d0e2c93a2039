// The settings file: versioned text a person can edit, `key = value` lines and comments.
//
//   starzap-settings 1
//   # Starzap's settings. Lines starting with # are comments.
//   music = off
//   music_volume = 50
//
// Every line is kept as written, so comments and keys of other versions survive a rewrite;
// a line that is no `key = value` is named and ignored. A file a person wrote without the
// first line, or with another version's, is read as this version's and gets this version's
// line at the next rewrite. Only a file that is no text at all is refused whole. Values are
// kept as text: what each one may be is for the layer that uses it to say.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace store {

inline constexpr const char* kSettingsHeader = "starzap-settings 1";
inline constexpr std::size_t kSettingsMaxBytes = 64 * 1024;
inline constexpr std::size_t kSettingsMaxLine = 200;

struct SettingValue {
  std::string text;
  std::size_t line = 0;  // where it was read, to name it when it will not do
  bool operator==(const SettingValue&) const = default;
};
using SettingValues = std::map<std::string, SettingValue>;

struct SettingsText {
  std::vector<std::string> lines;  // every line but the header, as written
  SettingValues values;
  std::vector<std::string> bad_lines;  // "line N: what is wrong"
  std::string fault;                   // the whole file is no settings file
};

SettingsText ParseSettings(const std::string& text);
// The settings with these values set: a key's line is rewritten in place, a new key appended.
std::string FormatSettings(const SettingsText& settings,
                           const std::map<std::string, std::string>& set);
// A settings file that sets nothing: every `key = default` line given, commented out, for a
// person to edit.
std::string SettingsTemplate(const std::vector<std::string>& defaults);

}  // namespace store
