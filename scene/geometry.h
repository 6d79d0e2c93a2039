// Units of the scene: twips (1440 to the inch), colours as R + 256 G + 65536 B.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scene {

// Twips to a pixel on a 96-dpi screen, the one the layout was made for. A screen of another
// resolution has its own (1440 / dpi), which the form holds.
constexpr float kStandardTwipsPerPixel = 15;

using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
  return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
         65536u * static_cast<Colour>(blue);
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// A rectangle of twips; right and bottom are exclusive.
struct Area {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return !(right > left && bottom > top); }
};

// A rectangle of whole pixels; x + w and y + h are exclusive.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The pixels an area touches, rounded outward so nothing it covers is left out.
inline PixelRect ToPixels(const Area& a, float twips_per_pixel) {
  const int x0 = static_cast<int>(std::floor(a.left / twips_per_pixel));
  const int y0 = static_cast<int>(std::floor(a.top / twips_per_pixel));
  const int x1 = static_cast<int>(std::ceil(a.right / twips_per_pixel));
  const int y1 = static_cast<int>(std::ceil(a.bottom / twips_per_pixel));
  return {x0, y0, x1 - x0, y1 - y0};
}

inline PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return !Intersect(a, b).Empty();
}

inline bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return Intersect(outer, inner) == inner;
}

}  // namespace scene
