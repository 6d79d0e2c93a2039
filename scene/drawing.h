// How a frame is drawn: the damaged areas are cleared to black, which is also what erases the
// painted picture there, and the objects meeting them are drawn, last in the layout first.
#pragma once

#include <span>
#include <vector>

#include "scene/geometry.h"

namespace scene {

class Form;
class Label;
class Image;
class Shape;
class Line;

// The surface a frame draws on; the presentation layer implements it. Every call draws only
// inside clip.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Clear(const PixelRect& area) = 0;
  virtual void DrawLabel(const Label& label, const PixelRect& clip) = 0;
  virtual void DrawImage(const Image& image, const PixelRect& clip) = 0;
  virtual void DrawShape(const Shape& shape, const PixelRect& clip) = 0;
  virtual void DrawLine(const Line& line, const PixelRect& clip) = 0;
};

// Turns recorded damage into rectangles inside the window, merging only where the merged
// rectangle covers nothing more than its parts (a star's old and new place, say).
std::vector<PixelRect> CoalesceDamage(const std::vector<Area>& damage, const PixelRect& window,
                                      float twips_per_pixel);

// Draws the drawn objects that meet the area, last in the layout first, over what is there.
void DrawObjects(const Form& form, Canvas& canvas, const PixelRect& area);

// Clears each area to black and draws the objects over it.
void RedrawAreas(const Form& form, Canvas& canvas, std::span<const PixelRect> areas);

}  // namespace scene
