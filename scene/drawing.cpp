// Frame composition over an abstract canvas, so the drawing rules run and test headless.
#include "scene/drawing.h"

#include "scene/form.h"

namespace scene {
namespace {

// True when the two rectangles together are exactly a rectangle: one holds the other, or they
// share a side's span and touch or overlap. Merging them then clears nothing extra.
bool UnionIsExact(const PixelRect& a, const PixelRect& b) {
  const PixelRect both = Union(a, b);
  if (both == a || both == b) return true;
  const bool same_columns = a.x == b.x && a.w == b.w;
  const bool same_rows = a.y == b.y && a.h == b.h;
  const bool touch_vertically = a.y <= b.y + b.h && b.y <= a.y + a.h;
  const bool touch_horizontally = a.x <= b.x + b.w && b.x <= a.x + a.w;
  return (same_columns && touch_vertically) || (same_rows && touch_horizontally);
}

// A drawn object and the pixels it covers.
struct Placed {
  const SceneObject* object;
  PixelRect pixels;
};

// The drawn objects, last in the layout first, placed once for all the areas of a pass.
std::vector<Placed> PlaceDrawn(const Form& form) {
  std::vector<Placed> placed;
  const auto& order = form.LayoutOrder();
  placed.reserve(order.size());
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const SceneObject& object = **it;
    if (object.Drawn())
      placed.push_back({&object, ToPixels(object.Extent(), form.TwipsPerPixel())});
  }
  return placed;
}

void DrawPlaced(std::span<const Placed> placed, Canvas& canvas, const PixelRect& area) {
  for (const Placed& each : placed) {
    const PixelRect clip = Intersect(each.pixels, area);
    if (!clip.Empty()) each.object->DrawOn(canvas, clip);
  }
}

}  // namespace

std::vector<PixelRect> CoalesceDamage(const std::vector<Area>& damage, const PixelRect& window,
                                      float twips_per_pixel) {
  std::vector<PixelRect> rects;
  for (const Area& area : damage) {
    PixelRect rect = Intersect(ToPixels(area, twips_per_pixel), window);
    if (rect.Empty()) continue;
    // Only exact merges: a bounding box would also wipe painting nothing touched.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < rects.size(); ++i) {
        if (UnionIsExact(rects[i], rect)) {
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
  return rects;
}

void DrawObjects(const Form& form, Canvas& canvas, const PixelRect& area) {
  DrawPlaced(PlaceDrawn(form), canvas, area);
}

void RedrawAreas(const Form& form, Canvas& canvas, std::span<const PixelRect> areas) {
  if (areas.empty()) return;
  const std::vector<Placed> placed = PlaceDrawn(form);
  for (const PixelRect& area : areas) {
    canvas.Clear(area);
    DrawPlaced(placed, canvas, area);
  }
}

}  // namespace scene
