// The window Form1 and its 74 objects, declared in layout order: the first lies on top.
#pragma once

#include <functional>
#include <vector>

#include "scene/objects.h"
#include "scene/services.h"

namespace scene {

class Form {
  // Every object joins this list as it is constructed, so it must come before them: the order
  // of the declarations below is the drawing order, written nowhere else.
  std::vector<SceneObject*> layout_;
  friend class SceneObject;

 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Outer size in twips; the window has no border, so also its drawing area.
  float Width() const { return width_; }
  float Height() const { return height_; }
  // Set by the presentation layer from the window's size in pixels.
  void SetSizeInPixels(int width_px, int height_px);
  // Twips to a screen pixel: 1440 / the screen's dots per inch. Set once, before the size.
  float TwipsPerPixel() const { return twips_per_pixel_; }
  void SetTwipsPerPixel(float twips_per_pixel) { twips_per_pixel_ = twips_per_pixel; }

  int WindowState() const { return window_state_; }
  // Raises Resize at once, inside the write, as the window system does.
  void SetWindowState(int state);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  std::intptr_t hWnd() const { return window_ ? window_->NativeHandle() : 0; }
  void PaintPicture(const Picture& picture, float x, float y);

  // The objects in layout order, timers and players included.
  const std::vector<SceneObject*>& LayoutOrder() const { return layout_; }
  // The timers, in layout order.
  std::vector<Timer*> Timers() const;

  // Areas touched by property writes since the last TakeDamage.
  void RecordDamage(const Area& area);
  std::vector<Area> TakeDamage();
  bool HasDamage() const { return !damage_.empty(); }

  // Replaces every service at once; the labels that size themselves are fitted again.
  void Attach(const Services& services);
  const TextMeasurer* Measurer() const { return measurer_; }
  void SetResizeHandler(std::function<void()> handler) { resize_ = std::move(handler); }

  // clang-format off
  Timer Timer24, Timer23, Timer22, Timer21, Timer20, Timer19, Timer18, Timer17, Timer16, Timer15,
        Timer14, Timer13, Timer12, Timer11, Timer10, Timer9, Timer8, Timer7, Timer6, Timer5,
        Timer4, Timer3, Timer2, Timer1;
  Label Label23, Label22, Label21;
  Image Image7;
  Label Label20;
  Line Line10, Line7, Line9, Line6;
  Label Label19, Label18, Label17, Label16, Label15, Label14, Label13, Label12, Label10, Label9,
        Label8, Label5, Label4, Label3;
  MediaPlayer MediaPlayer2;
  Label Label2, Label1;
  MediaPlayer MediaPlayer1;
  Line Line3, Line8;
  Image Image1, Image2;
  Label Label11;
  Image Image6, Image5, Image3;
  Label Label7, Label6;
  Line Line5, Line4, Line2;
  Shape Shape9, Shape8, Shape7, Shape6, Shape5;
  Line Line1;
  Shape Shape3, Shape4, Shape2;
  Image Image4;
  // clang-format on

 private:
  float width_ = 12780, height_ = 9585;
  float twips_per_pixel_ = kStandardTwipsPerPixel;
  int window_state_ = 2;
  bool visible_ = false;
  std::vector<Area> damage_;
  const TextMeasurer* measurer_ = nullptr;
  Painter* painter_ = nullptr;
  WindowControl* window_ = nullptr;
  std::function<void()> resize_;
};

}  // namespace scene
