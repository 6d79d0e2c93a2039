// Draws scene objects onto an SDL surface: the window's framebuffer in play, any surface in
// tests. Every call draws only inside its clip.
#pragma once

#include "platform/caption_cache.h"
#include "platform/pictures.h"
#include "scene/drawing.h"

namespace platform {

class SurfaceCanvas : public scene::Canvas {
 public:
  SurfaceCanvas(Pictures& pictures, CaptionCache& captions, float twips_per_pixel)
      : pictures_(pictures), captions_(captions), twips_per_pixel_(twips_per_pixel) {}

  void SetTarget(SDL_Surface* target) { target_ = target; }

  void Clear(const scene::PixelRect& area) override;
  void DrawLabel(const scene::Label& label, const scene::PixelRect& clip) override;
  void DrawImage(const scene::Image& image, const scene::PixelRect& clip) override;
  void DrawShape(const scene::Shape& shape, const scene::PixelRect& clip) override;
  void DrawLine(const scene::Line& line, const scene::PixelRect& clip) override;

 private:
  void Blit(SDL_Surface* source, int x, int y, const scene::PixelRect& clip);

  Pictures& pictures_;
  CaptionCache& captions_;
  float twips_per_pixel_;
  SDL_Surface* target_ = nullptr;
};

}  // namespace platform
