// Reads the desktop's user-dirs.dirs the way xdg-user-dir does, with ~/Pictures as the fallback.
#include "store/pictures_folder.h"

#include <sstream>

#include "store/file_io.h"

namespace store {
namespace {

// Looks for the pictures folder in order: the user-dirs.dirs text as read by PicturesDirIn, then
// the environment, then a fixed name under home. Usable judges the first two, and an empty path
// from it sends the search on to the next source.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// An absolute folder other than home itself; empty otherwise.
std::filesystem::path Usable(const std::string& value, const std::filesystem::path& home) {
  const std::filesystem::path folder(value);
  if (!folder.is_absolute()) return {};
  // Joining with an empty name ends both sides in a slash, so /home/ann and /home/ann/ compare
  // equal.
  if ((folder / "").lexically_normal() == (home / "").lexically_normal()) return {};
  return folder;
}

}  // namespace

std::string PicturesDirIn(const std::string& user_dirs, const std::string& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::istringstream lines(user_dirs);
  std::string line, found;
  // The file is sourced by a shell, so the last setting wins.
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    if (value.size() >= 2 && value.front() == '"') {
      // Whatever follows the last quote is dropped. If the opening quote is the only one, end is 0
      // and the value is empty.
      const std::size_t end = value.find_last_of('"');
      value = end > 0 ? value.substr(1, end - 1) : std::string();
    }
    // Done before the backslashes are undone, so an escaped \$HOME stays as plain text. With home
    // /home/ann, $HOME/Pics becomes /home/ann/Pics.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Skips the backslash and keeps the character after it; a lone one at the very end is kept.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    // Assigned even when empty, so a later empty setting cancels an earlier one.
    found = unescaped;
  }
  return found;
}

std::optional<std::filesystem::path> PicturesFolder(const Environment& env) {
  const char* home_value = env("HOME");
  if (!home_value || !*home_value || !std::filesystem::path(home_value).is_absolute()) {
    return std::nullopt;
  }
  const std::filesystem::path home(home_value);
  const char* config_value = env("XDG_CONFIG_HOME");
  const std::filesystem::path config =
      config_value && *config_value && std::filesystem::path(config_value).is_absolute()
          ? std::filesystem::path(config_value)
          : home / ".config";
  const FileText user_dirs = ReadSmallFile(config / "user-dirs.dirs", kMaxUserDirsBytes);
  if (user_dirs.state == FileText::State::Read) {
    const std::string value = PicturesDirIn(user_dirs.text, home.string());
    if (!value.empty()) {
      if (std::filesystem::path folder = Usable(value, home); !folder.empty()) return folder;
    }
  }
  if (const char* from_env = env("XDG_PICTURES_DIR"); from_env && *from_env) {
    if (std::filesystem::path folder = Usable(from_env, home); !folder.empty()) return folder;
  }
  return home / "Pictures";
}

}  // namespace store
