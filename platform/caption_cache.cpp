// Renders a label's wrapped, aligned text into a surface kept until the caption changes.
#include "platform/caption_cache.h"

#include "platform/caption_layout.h"
#include "platform/pixels.h"

namespace platform {

// Finds the label's entry by address and calls Render only when the caption, width or height
// differs from what the entry holds. A change of colour, font or alignment alone returns the old
// surface. The entry owns the surface, so the pointer is good only until the same label is
// rendered again. Entries are not removed.
SDL_Surface* CaptionCache::For(const scene::Label& label, int w, int h) {
  Entry* entry = nullptr;
  for (Entry& candidate : entries_) {
    if (candidate.label == &label) entry = &candidate;
  }
  if (!entry) entry = &entries_.emplace_back(Entry{&label, {}, 0, 0, nullptr});
  // A null result is kept like any other, so a caption that could not be rendered is not tried
  // again until it or the size changes.
  if (entry->caption == label.Caption() && entry->w == w && entry->h == h) {
    return entry->surface.get();
  }
  entry->caption = label.Caption();
  entry->w = w;
  entry->h = h;
  entry->surface = Render(label, w, h);
  ++renders_;
  return entry->surface.get();
}

SurfacePtr CaptionCache::Render(const scene::Label& label, int w, int h) const {
  TTF_Font* face = fonts_.Face(label.TextFont());
  if (!face || w <= 0 || h <= 0 || label.Caption().empty()) return nullptr;
  SurfacePtr text(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!text) return nullptr;
  SDL_FillRect(text.get(), nullptr, 0);  // fully transparent
  const SDL_Color colour = ToSdlColour(label.ForeColor());
  const int line_height = fonts_.LineHeight(label.TextFont());
  const auto lines = WrapLines(ShownText(label.Caption()), w, [&](std::string_view line) {
    return fonts_.TextWidth(label.TextFont(), line);
  });
  int y = 0;
  for (const std::string& line : lines) {
    if (y >= h) break;  // the rest is cut at the label's bottom edge
    if (!line.empty()) {
      SurfacePtr rendered(TTF_RenderUTF8_Blended(face, line.c_str(), colour));
      if (rendered) {
        // With w = 100, a 60-pixel line starts at x = 20; a 130-pixel word starts at -15 and the
        // blit clips both ends.
        const int x =
            label.TextAlignment() == scene::Alignment::kCentre ? (w - rendered->w) / 2 : 0;
        SDL_Rect at{x, y, rendered->w, rendered->h};
        // Copies colour and alpha unchanged. Blending onto transparent pixels would already scale
        // the colour by alpha, and the final blend would darken the glyph edges a second time.
        SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(rendered.get(), nullptr, text.get(), &at);
      }
    }
    y += line_height;
  }
  SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
  return text;
}

}  // namespace platform
