// Picture loading and the per-size stretch cache. Everything is held as ARGB8888: sprites
// blend their transparent pixels away, opaque pictures are copied as they are.
#include "platform/pictures.h"

#include <SDL_image.h>

#include <cstdio>

namespace platform {
namespace {

SurfacePtr Load(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    std::fprintf(stderr, "starzap: cannot load picture %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
  }
  const bool see_through = SDL_HasColorKey(loaded.get()) || loaded->format->Amask != 0;
  // Converting a colour-keyed picture to a format with alpha makes the key colour transparent.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (converted) {
    SDL_SetSurfaceBlendMode(converted.get(),
                            see_through ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  return converted;
}

}  // namespace

SDL_Surface* Pictures::Original(const std::string& file) {
  auto it = originals_.find(file);
  if (it == originals_.end()) it = originals_.emplace(file, Load(folder_ + file)).first;
  return it->second.get();
}

SDL_Surface* Pictures::Stretched(const scene::Image& image, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  Stretch* entry = nullptr;
  for (Stretch& stretch : stretched_) {
    if (stretch.image == &image) entry = &stretch;
  }
  if (!entry) entry = &stretched_.emplace_back(Stretch{&image, 0, 0, nullptr});
  if (entry->surface && entry->w == w && entry->h == h) return entry->surface.get();

  entry->surface.reset();
  SDL_Surface* original = Original(image.GetPicture().file);
  if (!original) return nullptr;
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scaled) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(original, &mode);
  // A plain copy while stretching, so the alpha is carried over rather than blended.
  SDL_SetSurfaceBlendMode(original, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(original, nullptr, scaled.get(), nullptr);
  SDL_SetSurfaceBlendMode(original, mode);
  SDL_SetSurfaceBlendMode(scaled.get(), mode);
  entry->w = w;
  entry->h = h;
  entry->surface = std::move(scaled);
  return entry->surface.get();
}

}  // namespace platform
