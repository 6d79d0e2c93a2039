// What the game asks of the X server itself, where SDL offers no call. Each function works on
// the window only when it is on X11 and otherwise does nothing and says so by its result
// (false, nullopt, 0), so that the caller keeps SDL's way or a default on Wayland and elsewhere.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scene/geometry.h"

namespace platform::x11 {

// The name and class the desktop matches the window to its menu entry by (WM_CLASS).
bool SetClassHint(SDL_Window* window, const char* name_and_class);

// Every size of the icon (ARGB8888, smallest first) in _NET_WM_ICON.
bool SetIcons(SDL_Window* window, const std::vector<SDL_Surface*>& icons);

// The resource string the X server keeps on its root window (xrdb), as it stood when SDL
// connected.
std::optional<std::string> ResourceString(SDL_Window* window);
// The value of one resource in such a string, matched as X clients match it: a later line
// overrides an earlier one, and wildcard lines apply.
std::optional<std::string> Resource(const std::string& resources, const char* name,
                                    const char* class_name);

struct AutoRepeat {
  unsigned delay_ms;
  unsigned interval_ms;
};
// The core keyboard's auto-repeat delay and interval.
std::optional<AutoRepeat> KeyboardAutoRepeat(SDL_Window* window);

// Where the pointer is on the screen, asked of the server at this moment.
std::optional<SDL_Point> PointerOnScreen(SDL_Window* window);

// Only the areas given (window pixels) take pointer input; elsewhere it falls through to what
// is below. False also where the server has no shape extension.
bool SetInputRegion(SDL_Window* window, const std::vector<scene::PixelRect>& areas);
// The whole window takes pointer input again.
bool ClearInputRegion(SDL_Window* window);

// Sleeps until the server has input for the program or timeout_ns passed (none: no limit), to
// the microsecond; whether input came. Nullopt where the window is not on X11.
std::optional<bool> WaitForInput(SDL_Window* window, std::optional<std::int64_t> timeout_ns);

// Full screen or not, as the window manager keeps it (_NET_WM_STATE_FULLSCREEN): for a window
// not yet mapped, the state it is mapped in; for a mapped one, a request that nobody waits on.
bool SetFullScreen(SDL_Window* window, bool full_screen);

// Asks for the window to be mapped and raised, without waiting for the window manager to do it.
// False, asking nothing, where no window manager runs.
bool RequestMap(SDL_Window* window);

// Takes the window off the screen at once (unmapped and withdrawn from the window manager),
// without waiting for anyone's answer.
bool Withdraw(SDL_Window* window);

// The window's X id.
std::intptr_t WindowId(SDL_Window* window);
// The part of the window with that id an exposure message says was uncovered.
std::optional<scene::PixelRect> ExposedArea(const SDL_SysWMmsg& message, std::intptr_t window_id);

}  // namespace platform::x11
