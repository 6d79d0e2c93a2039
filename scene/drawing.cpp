// Frame composition over an abstract canvas, so the drawing rules run and test headless.
#include "scene/drawing.h"

#include "scene/form.h"

namespace scene {
namespace {

// Past this many rectangles, merging costs more than drawing a little extra.
constexpr std::size_t kMaxRectangles = 24;

}  // namespace

std::vector<PixelRect> CoalesceDamage(const std::vector<Area>& damage, const PixelRect& window) {
  std::vector<PixelRect> rects;
  for (const Area& area : damage) {
    PixelRect rect = Intersect(ToPixels(area), window);
    if (rect.Empty()) continue;
    // Absorb every rectangle the new one overlaps, repeating until it overlaps none.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < rects.size(); ++i) {
        if (Overlaps(rects[i], rect)) {
          rect = Union(rects[i], rect);
          rects[i] = rects.back();
          rects.pop_back();
          merged = true;
          break;
        }
      }
    }
    rects.push_back(rect);
  }
  if (rects.size() > kMaxRectangles) {
    PixelRect all;
    for (const PixelRect& rect : rects) all = Union(all, rect);
    rects = {all};
  }
  return rects;
}

void DrawObjects(const Form& form, Canvas& canvas, const PixelRect& area) {
  const auto& order = form.LayoutOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const SceneObject& object = **it;
    if (!object.Drawn()) continue;
    const PixelRect clip = Intersect(ToPixels(object.Extent()), area);
    if (!clip.Empty()) object.DrawOn(canvas, clip);
  }
}

void RedrawAreas(const Form& form, Canvas& canvas, std::span<const PixelRect> areas) {
  for (const PixelRect& area : areas) {
    canvas.Clear(area);
    DrawObjects(form, canvas, area);
  }
}

}  // namespace scene
