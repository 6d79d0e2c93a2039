// Parsing and rewriting the settings file line by line.
#include "store/settings_format.h"

namespace store {
namespace {

constexpr std::string_view kSettingsName = "starzap-settings";

bool IsKey(std::string_view key) {
  if (key.empty() || key.size() > 40) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// A line's key, or empty for a comment, a blank or a line that is not `key = value`.
std::string KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Trim(line.substr(0, equals));
  return IsKey(key) ? std::string(key) : std::string();
}

}  // namespace

SettingsText ParseSettings(const std::string& text) {
  SettingsText settings;
  // Text a person wrote has no NUL: such a file is something else saved under this name.
  if (text.find('\0') != std::string::npos) {
    settings.fault = "binary data, not text";
    return settings;
  }
  // Some editors start a file with a byte order mark; it is no part of the first line.
  std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0, line_number = 0;
  while (start < text.size()) {
    ++line_number;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    const auto bad = [&](const std::string& what) {
      settings.bad_lines.push_back("line " + std::to_string(line_number) + ": " + what);
    };
    if (line_number == 1 && Trim(line).starts_with(kSettingsName)) {
      // This version's line, or another's: either way rewritten as this version's.
      if (Trim(line) != kSettingsHeader) {
        bad("\"" + std::string(Trim(line)) + "\" is another version's; read as \"" +
            kSettingsHeader + "\"");
      }
      continue;
    }
    settings.lines.emplace_back(line);
    const std::string_view content = Trim(line);
    if (content.empty() || content[0] == '#') continue;
    if (line.size() > kSettingsMaxLine) {
      bad("longer than " + std::to_string(kSettingsMaxLine) + " characters");
      continue;
    }
    const std::string key = KeyOf(content);
    if (key.empty()) {
      bad("not a setting such as \"music = off\"");
      continue;
    }
    const std::string_view value = Trim(content.substr(content.find('=') + 1));
    settings.values[key] = {std::string(value), line_number};
  }
  return settings;
}

std::string SettingsTemplate(const std::vector<std::string>& defaults) {
  std::string text =
      std::string(kSettingsHeader) +
      "\n"
      "# Starzap's settings. Lines starting with # are comments: each setting below\n"
      "# is shown with its default. Remove the # before one and change its value to\n"
      "# set it; `starzap --help` and `man starzap` say what each one does.\n";
  for (const std::string& line : defaults) text += "# " + line + "\n";
  return text;
}

std::string FormatSettings(const SettingsText& settings,
                           const std::map<std::string, std::string>& set) {
  std::vector<std::string> lines = settings.lines;
  if (lines.empty()) {
    lines.push_back("# Starzap's settings. Lines starting with # are comments.");
  }
  for (const auto& [key, value] : set) {
    const std::string line = key + " = " + value;
    // The last line of a key is the one that counts when read, so it is the one rewritten.
    bool found = false;
    for (auto it = lines.rbegin(); it != lines.rend() && !found; ++it) {
      const std::string_view content = Trim(*it);
      if (!content.empty() && content[0] != '#' && KeyOf(content) == key) {
        *it = line;
        found = true;
      }
    }
    if (!found) lines.push_back(line);
  }
  std::string text = std::string(kSettingsHeader) + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace store
