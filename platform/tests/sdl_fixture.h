// Shared set-up for the platform's headless tests: the font engine, and offscreen surfaces.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace platform::testing {

// Starts the font engine for the whole test program.
class FontEngine : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

inline SurfacePtr Offscreen(int w, int h, Uint32 fill) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888));
  SDL_FillRect(surface.get(), nullptr, fill);
  return surface;
}

inline Uint32 PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
}

}  // namespace platform::testing
