// Each label's text rendered once per caption: a transparent surface of the label's size.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/surface.h"
#include "scene/objects.h"

namespace platform {

class CaptionCache {
 public:
  explicit CaptionCache(const Fonts& fonts) : fonts_(fonts) {}

  // The label's text laid out in its rectangle of w x h pixels; rendered again only when the
  // caption or that size changed since. Nullptr for an empty caption or an empty label.
  SDL_Surface* For(const scene::Label& label, int w, int h);
  // How many captions have been rendered so far.
  std::size_t RenderCount() const { return renders_; }

 private:
  struct Entry {
    const scene::Label* label;
    std::string caption;
    int w, h;
    SurfacePtr surface;
  };
  SurfacePtr Render(const scene::Label& label, int w, int h) const;

  const Fonts& fonts_;
  std::vector<Entry> entries_;
  std::size_t renders_ = 0;
};

}  // namespace platform
