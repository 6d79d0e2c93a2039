// Opens faces at 96 dpi so that point sizes give the pixel sizes the layout was made for.
#include "platform/fonts.h"

#include <cstdio>
#include <string>

#include "platform/caption_layout.h"
#include "scene/geometry.h"

namespace platform {
namespace {

constexpr int kDotsPerInch = 96;

// Liberation Sans has the widths of the classic Windows faces, so the menu captions fit their
// labels; DejaVu Sans (wider) is the fallback.
constexpr const char* kRegularFaces[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr const char* kBoldFaces[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

TTF_Font* OpenFirst(const char* const (&files)[3], int points) {
  for (const char* file : files) {
    if (TTF_Font* face = TTF_OpenFontDPI(file, points, kDotsPerInch, kDotsPerInch)) {
      // Light hinting keeps the advance widths unrounded, as narrow as the face was drawn.
      TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
      return face;
    }
  }
  return nullptr;
}

}  // namespace

Fonts::~Fonts() {
  for (auto& [font, face] : open_) {
    if (face) TTF_CloseFont(face);
  }
}

TTF_Font* Fonts::Face(const scene::Font& font) const {
  for (const auto& [opened, face] : open_) {
    if (opened == font) return face;
  }
  TTF_Font* face = OpenFirst(font.bold ? kBoldFaces : kRegularFaces, font.points);
  if (!face && !warned_) {
    std::fprintf(stderr, "starzap: no sans-serif face found (install fonts-liberation2)\n");
    warned_ = true;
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
  return {static_cast<float>(width * scene::kTwipsPerPixel),
          static_cast<float>(LineHeight(font) * scene::kTwipsPerPixel)};
}

}  // namespace platform
