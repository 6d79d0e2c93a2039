// Software drawing of labels, stretched sprites, filled circles and thick lines.
#include "platform/surface_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/pixels.h"

namespace platform {

void SurfaceCanvas::Clear(const scene::PixelRect& area) {
  SDL_SetClipRect(target_, nullptr);
  const SDL_Rect rect = ToSdl(area);
  SDL_FillRect(target_, &rect, MapColour(target_, 0));
}

void SurfaceCanvas::Blit(SDL_Surface* source, int x, int y, const scene::PixelRect& clip) {
  if (!source) return;
  const SDL_Rect clip_rect = ToSdl(clip);
  SDL_SetClipRect(target_, &clip_rect);
  SDL_Rect at{x, y, source->w, source->h};
  SDL_BlitSurface(source, nullptr, target_, &at);
}

void SurfaceCanvas::DrawLabel(const scene::Label& label, const scene::PixelRect& clip) {
  const PixelBox box =
      Place(label.Left(), label.Top(), label.Width(), label.Height(), twips_per_pixel_);
  Blit(captions_.For(label, box.w, box.h), box.x, box.y, clip);
}

void SurfaceCanvas::DrawImage(const scene::Image& image, const scene::PixelRect& clip) {
  const PixelBox box =
      Place(image.Left(), image.Top(), image.Width(), image.Height(), twips_per_pixel_);
  Blit(pictures_.Stretched(image, box.w, box.h), box.x, box.y, clip);
}

void SurfaceCanvas::DrawShape(const scene::Shape& shape, const scene::PixelRect& clip) {
  const PixelBox box =
      Place(shape.Left(), shape.Top(), shape.Width(), shape.Height(), twips_per_pixel_);
  const double radius = std::min(box.w, box.h) / 2.0;
  const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
  const SDL_Rect clip_rect = ToSdl(clip);
  SDL_SetClipRect(target_, &clip_rect);
  const Uint32 colour = MapColour(target_, shape.FillColor());
  // A pixel is filled when its centre lies inside the circle.
  for (int y = static_cast<int>(std::floor(cy - radius)); y < cy + radius; ++y) {
    const double dy = y + 0.5 - cy;
    if (dy * dy >= radius * radius) continue;
    const double half = std::sqrt(radius * radius - dy * dy);
    const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
    const int x1 = static_cast<int>(std::floor(cx + half - 0.5));
    const SDL_Rect span{x0, y, x1 - x0 + 1, 1};
    if (span.w > 0) SDL_FillRect(target_, &span, colour);
  }
}

void SurfaceCanvas::DrawLine(const scene::Line& line, const scene::PixelRect& clip) {
  const SDL_Rect clip_rect = ToSdl(clip);
  SDL_SetClipRect(target_, &clip_rect);
  const Uint32 colour = MapColour(target_, line.BorderColor());
  // BorderWidth counts pixels of a 96-dpi screen, so a line keeps its thickness in twips.
  const int pen = std::max(1, ScreenPixels(line.BorderWidth(), twips_per_pixel_));
  const float t = twips_per_pixel_;
  const double x1 = line.X1() / t, y1 = line.Y1() / t, x2 = line.X2() / t, y2 = line.Y2() / t;
  // Walk the longer axis one pixel at a time; at each step the pen covers `pen` pixels
  // across it, centred on the line.
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const double a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
  const double b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
  const long first = std::lround(std::min(a1, a2)), last = std::lround(std::max(a1, a2));
  const double slope = a2 != a1 ? (b2 - b1) / (a2 - a1) : 0.0;
  if (slope == 0.0) {
    // Upright and level lines, the only ones the game shows, are one rectangle.
    const int across = static_cast<int>(std::lround(b1 - pen / 2.0));
    const int along = static_cast<int>(first), length = static_cast<int>(last - first + 1);
    const SDL_Rect rect =
        steep ? SDL_Rect{across, along, pen, length} : SDL_Rect{along, across, length, pen};
    SDL_FillRect(target_, &rect, colour);
    return;
  }
  for (long a = first; a <= last; ++a) {
    const double b = b1 + (static_cast<double>(a) - a1) * slope;
    const int across = static_cast<int>(std::lround(b - pen / 2.0));
    const int along = static_cast<int>(a);
    const SDL_Rect rect = steep ? SDL_Rect{across, along, pen, 1} : SDL_Rect{along, across, 1, pen};
    SDL_FillRect(target_, &rect, colour);
  }
}

}  // namespace platform
