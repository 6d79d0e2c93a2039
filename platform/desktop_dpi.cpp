// Reads Xft.dpi from the resource string the X server keeps on its root window.
#include "platform/desktop_dpi.h"

#include <charconv>
#include <string>

#include "platform/x11.h"

namespace platform {
namespace {

// Works out the desktop's dots per inch: DesktopDotsPerInch fetches the resource string for the
// window, XftDpi picks out and parses the value, and a failure at either step ends in the standard
// resolution.
constexpr float kMinDpi = 48, kMaxDpi = 384;
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  // Text of blanks only comes back empty, which from_chars then rejects as no number.
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<float> XftDpi(std::string_view resources) {
  const std::optional<std::string> found =
      x11::Resource(std::string(resources), "Xft.dpi", "Xft.Dpi");
  if (!found) return std::nullopt;
  const std::string_view value = Trimmed(*found);
  float number = 0;
  const auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must fill the whole value: "120" passes, while "120x" stops at the "x" and is
  // refused.
  if (error != std::errc() || at != value.data() + value.size()) return std::nullopt;
  if (number < kMinDpi || number > kMaxDpi) return std::nullopt;
  return number;
}

float DesktopDotsPerInch(SDL_Window* window) {
  const std::optional<std::string> resources = x11::ResourceString(window);
  if (!resources) return kStandardDotsPerInch;
  return XftDpi(*resources).value_or(kStandardDotsPerInch);
}

}  // namespace platform
