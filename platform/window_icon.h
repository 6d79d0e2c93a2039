// The window's icon, offered in every size the game ships so that task bars and window
// switchers need not blow up the smallest.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

// Sets the icon from the picture files given (smallest first); files that cannot be read are
// named on standard error and left out.
void SetWindowIcon(SDL_Window* window, const std::vector<std::string>& files);

}  // namespace platform
