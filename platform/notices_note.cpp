// The note's text of the player's files' notices.
#include "platform/notices_note.h"

#include <filesystem>

namespace platform {

std::string NoticesNote(const std::vector<std::string>& said, const char* home) {
  if (said.empty()) return {};
  std::string text = said.front();
  std::string prefix = home ? std::filesystem::path(home).lexically_normal().string() : "";
  if (!prefix.ends_with('/')) prefix += '/';
  // A home at the root would make every path one under it.
  if (prefix != "/") {
    for (std::size_t at = 0; (at = text.find(prefix, at)) != std::string::npos; at += 2) {
      text.replace(at, prefix.size(), "~/");
    }
  }
  if (said.size() > 1) {
    text += " (and " + std::to_string(said.size() - 1) + " more on standard error)";
  }
  return text;
}

}  // namespace platform
