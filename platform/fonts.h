// The label faces: Liberation Sans standing in for "MS Sans Serif", opened on first use at
// the screen's resolution, and the text measurer the scene sizes AutoSize labels with.
#pragma once

#include <SDL_ttf.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/font_files.h"
#include "scene/geometry.h"
#include "scene/services.h"

namespace platform {

class Fonts : public scene::TextMeasurer {
 public:
  // Faces are rendered for a screen of this many twips to the pixel (1440 / its dpi), so
  // text keeps its size in twips and is drawn sharp at any scale. The face files are looked up
  // from now on; pass files started earlier to overlap the lookup with other start-up work.
  explicit Fonts(float twips_per_pixel = scene::kStandardTwipsPerPixel,
                 FontFiles files = FontFiles());
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts() override;

  // The face for a scene font, or nullptr when there is no font at all; one warning names
  // the package to install when the caption family is missing.
  TTF_Font* Face(const scene::Font& font) const;
  // Distance from one line's top to the next's, in pixels.
  int LineHeight(const scene::Font& font) const;
  int TextWidth(const scene::Font& font, std::string_view text) const;
  float TwipsPerPixel() const { return twips_per_pixel_; }

  scene::TextSize Measure(const std::string& caption, const scene::Font& font) const override;

 private:
  float twips_per_pixel_;
  mutable FontFiles files_;
  mutable std::vector<std::pair<scene::Font, TTF_Font*>> open_;
};

}  // namespace platform
