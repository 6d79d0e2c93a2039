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

inline int ToPixel(float twips) {
  return static_cast<int>(std::lround(twips / static_cast<float>(scene::kTwipsPerPixel)));
}

inline PixelBox Place(float left, float top, float width, float height) {
  return {ToPixel(left), ToPixel(top), ToPixel(width), ToPixel(height)};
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
