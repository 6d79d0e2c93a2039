// The display's colour depth, checked once the window stands.
#include "platform/colour_depth.h"

namespace platform {

// Accepts 15 bits because SDL counts only the used bits of a 5-5-5 format. An unknown format has 0
// bits and gets the wording without a number.
std::string ColourDepthProblem(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format) &&
      SDL_BITSPERPIXEL(format) >= 15) {
    return {};
  }
  const int bits = static_cast<int>(SDL_BITSPERPIXEL(format));
  return "the display has " +
         (bits > 0 ? std::to_string(bits) + "-bit colour" : std::string("no true-colour visual")) +
         "; the game needs a display of 16-bit colour or more (24 at best)";
}

}  // namespace platform
