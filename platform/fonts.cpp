// Opens faces at the screen's dpi so that point sizes give the twips the layout was made for.
#include "platform/fonts.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/caption_layout.h"
#include "platform/warnings.h"
#include "scene/geometry.h"

namespace platform {
namespace {

constexpr float kTwipsPerInch = 1440;

}  // namespace

Fonts::Fonts(float twips_per_pixel, FontFiles files)
    : twips_per_pixel_(twips_per_pixel), files_(std::move(files)) {}

Fonts::~Fonts() {
  for (auto& [font, face] : open_) {
    if (face) TTF_CloseFont(face);
  }
}

TTF_Font* Fonts::Face(const scene::Font& font) const {
  for (const auto& [opened, face] : open_) {
    if (opened == font) return face;
  }
  const FontFile& file = files_.Get(font.bold);
  TTF_Font* face = nullptr;
  if (!file.path.empty()) {
    const auto dpi = static_cast<unsigned>(std::lround(kTwipsPerInch / twips_per_pixel_));
    face = TTF_OpenFontDPI(file.path.c_str(), font.points, dpi, dpi);
  }
  if (face) {
    // Light hinting keeps the advance widths unrounded, as narrow as the face was drawn.
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  }
  // One line about the captions' font, for the first face that is missing or a stand-in.
  if (!face) {
    Warnings().Once("font", std::string("no font for the captions, they stay blank (install ") +
                                kCaptionFontPackage + ")");
  } else if (!file.asked_family) {
    Warnings().Once("font", std::string(kCaptionFamily) + " not found, captions in " + file.family +
                                " may not fit (install " + kCaptionFontPackage + ")");
  }
  open_.emplace_back(font, face);
  return face;
}

int Fonts::LineHeight(const scene::Font& font) const {
  TTF_Font* face = Face(font);
  return face ? TTF_FontLineSkip(face) : 0;
}

int Fonts::TextWidth(const scene::Font& font, std::string_view text) const {
  TTF_Font* face = Face(font);
  int width = 0, height = 0;
  if (!face || text.empty()) return 0;
  TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height);
  return width;
}

scene::TextSize Fonts::Measure(const std::string& caption, const scene::Font& font) const {
  const int width = TextWidth(font, ShownText(caption));
  return {static_cast<float>(width) * twips_per_pixel_,
          static_cast<float>(LineHeight(font)) * twips_per_pixel_};
}

}  // namespace platform
