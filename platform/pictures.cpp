// Picture loading and the per-size stretch cache. Pictures stay as loaded (a GIF as 8-bit
// indexes, a JPEG as 24-bit colour), the smallest they come; only the stretched copies of the
// sprites are ARGB8888, their transparent colour turned into alpha.
#include "platform/pictures.h"

#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

namespace platform {
namespace {

SurfacePtr Load(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    std::fprintf(stderr, "starzap: cannot load picture %s: %s\n", path.c_str(), IMG_GetError());
  }
  return loaded;
}

// Nearest-neighbour stretch of an indexed picture straight from its palette, the transparent
// index becoming alpha 0: no full-size colour copy of a large picture is ever made.
// Not SDL_BlitScaled: it refuses an 8-bit source, and a converted copy samples other pixels.
void StretchIndexed(SDL_Surface* source, SDL_Surface* target) {
  Uint32 key = 0;
  const bool keyed = SDL_GetColorKey(source, &key) == 0;
  const SDL_Palette* palette = source->format->palette;
  // Each index's target pixel, mapped once rather than once for every pixel; an index past the
  // palette's end is black.
  std::array<Uint32, 256> colours;
  colours.fill(SDL_MapRGBA(target->format, 0, 0, 0, 255));
  for (int index = 0; index < palette->ncolors && index < 256; ++index) {
    const SDL_Color c = palette->colors[index];
    colours[index] = SDL_MapRGBA(target->format, c.r, c.g, c.b, 255);
  }
  if (keyed && key < colours.size()) colours[key] = 0;
  for (int y = 0; y < target->h; ++y) {
    const int sy = static_cast<int>(static_cast<long>(y) * source->h / target->h);
    const auto* in = static_cast<const Uint8*>(source->pixels) + sy * source->pitch;
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
    for (int x = 0; x < target->w; ++x)
      out[x] = colours[in[static_cast<long>(x) * source->w / target->w]];
  }
}

// Any other picture: converted (keeping a transparent colour as alpha), then stretched.
void StretchConverted(SDL_Surface* source, SDL_Surface* target) {
  SurfacePtr converted(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return;
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(converted.get(), nullptr, target, nullptr);
}

}  // namespace

std::set<std::string> PictureFiles(const scene::Form& form) {
  std::set<std::string> files;
  for (const scene::SceneObject* object : form.LayoutOrder()) {
    if (const auto* image = dynamic_cast<const scene::Image*>(object)) {
      if (!image->GetPicture().file.empty()) files.insert(image->GetPicture().file);
    }
  }
  return files;
}

std::vector<std::string> MissingPictures(const scene::Form& form, const std::string& folder) {
  std::vector<std::string> missing;
  for (const std::string& file : PictureFiles(form)) {
    const std::string path = folder + file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || ::access(path.c_str(), R_OK) != 0) {
      missing.push_back(file);
    }
  }
  return missing;
}

void Pictures::Preload(const scene::Form& form) {
  std::set<std::string> files = PictureFiles(form);
  // The loaders set up their decoders on first use; done here, the two threads never race
  // to do it.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  preloaded_ = std::async(std::launch::async, [folder = folder_, files = std::move(files)] {
    Decoded decoded;
    for (const std::string& file : files) decoded.emplace(file, Load(folder + file));
    // SDL keeps an error buffer for each thread that set an error; this one ends here.
    SDL_TLSCleanup();
    return decoded;
  });
}

SDL_Surface* Pictures::Original(const std::string& file) {
  if (preloaded_.valid()) originals_.merge(preloaded_.get());
  auto it = originals_.find(file);
  if (it == originals_.end()) it = originals_.emplace(file, Load(folder_ + file)).first;
  return it->second.get();
}

void Pictures::Release(const std::string& file) {
  const auto it = originals_.find(file);
  // A failed load stays known, so that its warning is given once.
  if (it != originals_.end() && it->second) originals_.erase(it);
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
  if (original->format->BitsPerPixel == 8 && original->format->palette) {
    StretchIndexed(original, scaled.get());
  } else {
    StretchConverted(original, scaled.get());
  }
  SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
  entry->w = w;
  entry->h = h;
  entry->surface = std::move(scaled);
  return entry->surface.get();
}

}  // namespace platform
