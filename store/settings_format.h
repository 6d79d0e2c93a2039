// The settings file: versioned text a person can edit, `key = value` lines and comments.
//
//   starzap-settings 1
//   # Starzap's settings: each is on or off. Lines starting with # are comments.
//   music = off
//   planets = on
//
// Every line is kept as written, so comments and keys of other versions survive a rewrite;
// a line that says nothing sound is named and ignored.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace store {

inline constexpr const char* kSettingsHeader = "starzap-settings 1";
inline constexpr std::size_t kSettingsMaxBytes = 64 * 1024;
inline constexpr std::size_t kSettingsMaxLine = 200;

struct SettingsText {
  std::vector<std::string> lines;  // every line but the header, as written
  std::map<std::string, bool> values;
  std::vector<std::string> bad_lines;  // "line N: what is wrong"
  std::string fault;                   // the whole file is no settings file
};

SettingsText ParseSettings(const std::string& text);
// The settings with these values set: a key's line is rewritten in place, a new key appended.
std::string FormatSettings(const SettingsText& settings, const std::map<std::string, bool>& set);

}  // namespace store
