// Frame composition on a tiny pixel grid: reverse layout order, and a painted picture that
// stays only where nothing has been drawn again.
#include "scene/drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scene/form.h"
#include "scene/hit_test.h"

namespace scene {
namespace {

constexpr char kBlack = '.';
constexpr char kPainted = 'P';

// Each object fills its whole extent with the first letter of its kind; painting fills with P.
class GridCanvas : public Canvas {
 public:
  GridCanvas(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h), kBlack) {}

  void Clear(const PixelRect& area) override { Fill(area, kBlack); }
  void DrawLabel(const Label& o, const PixelRect& clip) override { Draw(o, clip, 'L'); }
  void DrawImage(const Image& o, const PixelRect& clip) override { Draw(o, clip, 'I'); }
  void DrawShape(const Shape& o, const PixelRect& clip) override { Draw(o, clip, 'S'); }
  void DrawLine(const Line& o, const PixelRect& clip) override { Draw(o, clip, 'N'); }
  void Paint(const PixelRect& area) { Fill(area, kPainted); }

  char At(int x, int y) const { return cells_[static_cast<std::size_t>(y * w_ + x)]; }
  std::vector<std::string> order;

 private:
  void Draw(const SceneObject& object, const PixelRect& clip, char mark) {
    order.push_back(object.Name());
    Fill(Intersect(ToPixels(object.Extent(), kStandardTwipsPerPixel), clip), mark);
  }
  void Fill(const PixelRect& area, char mark) {
    const PixelRect r = Intersect(area, {0, 0, w_, h_});
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) cells_[static_cast<std::size_t>(y * w_ + x)] = mark;
  }
  int w_, h_;
  std::vector<char> cells_;
};

TEST(Drawing, LaterObjectsInTheLayoutAreDrawnFirst) {
  Form form;
  GridCanvas canvas(1024, 768);
  const PixelRect everything{0, 0, 1024, 768};
  RedrawAreas(form, canvas, std::span(&everything, 1));
  std::map<std::string, std::size_t> position;
  for (std::size_t i = 0; i < canvas.order.size(); ++i) position[canvas.order[i]] = i;
  EXPECT_EQ(canvas.order.front(), "Image4");           // last in the layout: beneath everything
  EXPECT_LT(position["Image4"], position["Shape2"]);   // stars over the gas giant
  EXPECT_LT(position["Shape9"], position["Image3"]);   // but under the rocky planet
  EXPECT_LT(position["Image1"], position["Label20"]);  // the ticker passes over the ship
  EXPECT_FALSE(position.count("Image7"));              // hidden
  EXPECT_FALSE(position.count("Line1"));
}

TEST(Drawing, APaintedPictureIsWipedWhereAnObjectMoves) {
  Form form;
  GridCanvas canvas(1024, 768);
  form.TakeDamage();
  canvas.Paint({67, 67, 800, 600});
  // Shape2, a 9-pixel star at (792, 96) px, falls 100 twips.
  form.Shape2.SetTop(form.Shape2.Top() + 100);
  const std::vector<PixelRect> areas = CoalesceDamage(form.TakeDamage(), {0, 0, 1024, 768}, 15);
  RedrawAreas(form, canvas, areas);

  EXPECT_EQ(canvas.At(796, 97), kBlack);    // the star's old top rows: a black track
  EXPECT_EQ(canvas.At(796, 108), 'S');      // the star where it is now
  EXPECT_EQ(canvas.At(796, 90), kPainted);  // above the damage: still painted
  EXPECT_EQ(canvas.At(500, 500), kPainted);
}

TEST(Drawing, DamageMergesOnlyWhereNothingExtraWouldBeCleared) {
  const std::vector<Area> damage{
      {0, 0, 150, 150},        // (0, 0) 10 x 10 px
      {0, 75, 150, 225},       // the same columns, moved down 5 px: merges
      {0, 0, 150, 150},        // a repeat: absorbed
      {300, 300, 450, 450},    // overlaps nothing
      {375, 375, 525, 525},    // overlaps the last one at a corner: stays apart
      {-3000, 0, -1500, 15}};  // outside the window
  const std::vector<PixelRect> rects = CoalesceDamage(damage, {0, 0, 100, 100}, 15);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0], (PixelRect{0, 0, 10, 15}));
  EXPECT_EQ(rects[1], (PixelRect{20, 20, 10, 10}));
  EXPECT_EQ(rects[2], (PixelRect{25, 25, 10, 10}));
}

TEST(Drawing, FlickeringFrameLinesLeaveThePaintingElsewhereAlone) {
  Form form;
  GridCanvas canvas(1024, 768);
  form.TakeDamage();
  canvas.Paint({0, 0, 1024, 768});
  for (int tick = 1; tick <= 64; ++tick) {
    form.Line6.SetBorderColor(RGB(tick, 0, 0));
    form.Line9.SetBorderColor(RGB(0, tick, 0));
    form.Shape2.SetTop(form.Shape2.Top() + 75);
  }
  RedrawAreas(form, canvas, CoalesceDamage(form.TakeDamage(), {0, 0, 1024, 768}, 15));
  EXPECT_EQ(canvas.At(40, 200), kPainted);  // between the two frame lines
  EXPECT_EQ(canvas.At(700, 500), kPainted);
  EXPECT_EQ(canvas.At(796, 200), kBlack);  // the star's track
}

TEST(HitTest, TopmostVisibleLabelOrImageTakesTheMouse) {
  Form form;
  EXPECT_EQ(ObjectAt(form, 100, 1950), &form.Label10);
  // The stars and lines take no mouse input: over Shape2 the window gets it.
  EXPECT_EQ(ObjectAt(form, 11900, 1460), nullptr);
  form.Label8.SetVisible(false);
  EXPECT_EQ(ObjectAt(form, 100, 3050), nullptr);
}

}  // namespace
}  // namespace scene
