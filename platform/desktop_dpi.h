// The desktop's screen resolution, as desktops publish it when the user scales: Xft.dpi among
// the X resources.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>

namespace platform {

// The dots per inch of a screen nobody has scaled.
constexpr float kStandardDotsPerInch = 96;

// The Xft.dpi value of an X resource string ("name:\tvalue" lines), when it holds one from
// 48 to 384 (half to four times the standard).
std::optional<float> XftDpi(std::string_view resources);

// Xft.dpi as the X server holds it for the window's display; kStandardDotsPerInch where there
// is none or the window is not on X.
float DesktopDotsPerInch(SDL_Window* window);

}  // namespace platform
