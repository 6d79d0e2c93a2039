// The see-through window mode: the nearest this desktop has to a transparent, click-through
// window.
#pragma once

#include <SDL.h>

#include <vector>

#include "events/menu.h"
#include "scene/form.h"
#include "scene/geometry.h"

namespace platform {

// The menu column, in whole pixels from the window's left edge, read from the scene as it is
// now: the part of the window that keeps taking clicks in see-through mode.
int MenuColumnPx(const scene::Form& form, events::Menu menu);

// On: the window is drawn partly transparent (where a compositor shows it) and, on X11,
// clicks pass through it everywhere but the clickable areas (window pixels). Off: opaque again
// and taking clicks. Where the desktop offers neither, nothing visible changes and nothing
// fails; standard error says so once.
void SetSeeThrough(SDL_Window* window, bool on, const std::vector<scene::PixelRect>& clickable);

}  // namespace platform
