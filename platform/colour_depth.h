// Whether the display's colours can hold the game's pictures.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Empty if the window's pixels hold true colour (16 bits or more), which drawing needs; else
// the display's depth in words. Palette displays have no surface SDL can draw the game into.
std::string ColourDepthProblem(SDL_Window* window);

}  // namespace platform
