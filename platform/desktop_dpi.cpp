// Reads Xft.dpi from the resource string the X server keeps on its root window.
#include "platform/desktop_dpi.h"

#include <SDL_syswm.h>

#include <charconv>

namespace platform {
namespace {

constexpr float kMinDpi = 48, kMaxDpi = 384;
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<float> XftDpi(std::string_view resources) {
  std::optional<float> dpi;
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    float number = 0;
    const auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // As with any resource, a later line overrides an earlier one.
    const bool valid = error == std::errc() && at == value.data() + value.size() &&
                       number >= kMinDpi && number <= kMaxDpi;
    dpi = valid ? std::optional<float>(number) : std::nullopt;
  }
  return dpi;
}

float DesktopDotsPerInch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return kStandardDotsPerInch;
  }
  // The string as it stood when SDL connected, a moment ago.
  const char* resources = XResourceManagerString(info.info.x11.display);
  return XftDpi(resources ? resources : "").value_or(kStandardDotsPerInch);
}

}  // namespace platform
