// Twips to whole pixels for drawing, and scene colours in SDL's terms.
#pragma once

#include <SDL.h>

#include <cmath>

#include "scene/geometry.h"

namespace platform {

// Where an object lands on the screen: its corner and its size each rounded to whole pixels,
// so a moving object keeps its size. Drawing is clipped to the damage extent, which the
// rounding may overshoot by one pixel.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

inline int ToPixel(float twips, float twips_per_pixel) {
  return static_cast<int>(std::lround(twips / twips_per_pixel));
}

inline PixelBox Place(float left, float top, float width, float height, float twips_per_pixel) {
  return {ToPixel(left, twips_per_pixel), ToPixel(top, twips_per_pixel),
          ToPixel(width, twips_per_pixel), ToPixel(height, twips_per_pixel)};
}

// A length given in pixels of a 96-dpi screen, in pixels of this one.
inline int ScreenPixels(int standard_pixels, float twips_per_pixel) {
  return ToPixel(static_cast<float>(standard_pixels) * scene::kStandardTwipsPerPixel,
                 twips_per_pixel);
}

inline SDL_Rect ToSdl(const scene::PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

inline SDL_Color ToSdlColour(scene::Colour c) {
  return {static_cast<Uint8>(scene::RedOf(c)), static_cast<Uint8>(scene::GreenOf(c)),
          static_cast<Uint8>(scene::BlueOf(c)), 255};
}

inline Uint32 MapColour(const SDL_Surface* surface, scene::Colour c) {
  return SDL_MapRGB(surface->format, static_cast<Uint8>(scene::RedOf(c)),
                    static_cast<Uint8>(scene::GreenOf(c)), static_cast<Uint8>(scene::BlueOf(c)));
}

}  // namespace platform
