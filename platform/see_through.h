// The see-through window mode: the nearest this desktop has to a transparent, click-through
// window.
#pragma once

#include <SDL.h>

namespace platform {

// On: the window is drawn partly transparent (where a compositor shows it) and, on X11,
// clicks pass through it everywhere but the menu column. Off: opaque again and taking clicks.
// Where the desktop offers neither, nothing visible changes and nothing fails.
void SetSeeThrough(SDL_Window* window, bool on);

}  // namespace platform
