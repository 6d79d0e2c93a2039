// The scene's object records: labels, images, shapes, lines, timers and media players.
// Plain properties with the few rules a write must follow (damage, Change, error 380).
#pragma once

#include <functional>
#include <string>

#include "scene/geometry.h"
#include "scene/services.h"

namespace scene {

class Form;
class Canvas;

class SceneObject {
 public:
  // Joins the form's drawing order, behind every object constructed before it.
  SceneObject(Form& form, const char* name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  virtual ~SceneObject() = default;

  const char* Name() const { return name_; }
  // True for an object that is drawn now: drawable and visible.
  virtual bool Drawn() const { return false; }
  // The twips the object covers when drawn.
  virtual Area Extent() const { return {}; }
  virtual void DrawOn(Canvas&, const PixelRect&) const {}

 protected:
  Form& form_;

 private:
  const char* name_;
};

class Drawable : public SceneObject {
 public:
  Drawable(Form& form, const char* name, bool visible)
      : SceneObject(form, name), visible_(visible) {}

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Drawn() const override { return visible_; }

 protected:
  // Records what a change touched: where the object was before it and where it is now.
  void Touched(const Area& before);

 private:
  bool visible_;
};

// An object that covers a rectangle: a label, an image or a shape.
class Boxed : public Drawable {
 public:
  Boxed(Form& form, const char* name, bool visible, float left, float top, float width,
        float height)
      : Drawable(form, name, visible), left_(left), top_(top), width_(width), height_(height) {}

  float Left() const { return left_; }
  void SetLeft(float left) { Move(left_, left); }
  float Top() const { return top_; }
  void SetTop(float top) { Move(top_, top); }
  float Width() const { return width_; }
  float Height() const { return height_; }

  Area Extent() const override { return {left_, top_, left_ + width_, top_ + height_}; }

 protected:
  // Writes one of the four edges' values, recording the redraw if it changed.
  void Move(float& field, float value);

  float left_, top_, width_, height_;
};

enum class Alignment { kLeft, kCentre };

struct LabelLayout {
  std::string caption;
  Colour fore_colour = 0;
  float left = 0, top = 0, width = 0, height = 0;
  Alignment alignment = Alignment::kLeft;
  Font font;
  bool auto_size = false;
};

class Label : public Boxed {
 public:
  Label(Form& form, const char* name, const LabelLayout& layout);

  const std::string& Caption() const { return caption_; }
  // Raises Change at once, inside the write.
  void SetCaption(const std::string& caption);
  Colour ForeColor() const { return fore_colour_; }
  Alignment TextAlignment() const { return alignment_; }
  const Font& TextFont() const { return font_; }

  void SetChangeHandler(std::function<void()> handler) { change_ = std::move(handler); }
  // Sizes an AutoSize label to its caption once a measurer is attached.
  void FitToCaption();

  void DrawOn(Canvas& canvas, const PixelRect& clip) const override;

 private:
  std::string caption_;
  Colour fore_colour_;
  Alignment alignment_;
  Font font_;
  bool auto_size_;
  std::function<void()> change_;
};

class Image : public Boxed {
 public:
  Image(Form& form, const char* name, Picture picture, float left, float top, float width,
        float height, bool visible);

  const Picture& GetPicture() const { return picture_; }
  // A negative size is an invalid property value and leaves the size as it was.
  void SetWidth(float width);
  void SetHeight(float height);

  void DrawOn(Canvas& canvas, const PixelRect& clip) const override;

 private:
  Picture picture_;
};

// A filled circle with no outline: a star.
class Shape : public Boxed {
 public:
  Shape(Form& form, const char* name, Colour fill, float left, float top, float width,
        float height);

  Colour FillColor() const { return fill_; }

  void DrawOn(Canvas& canvas, const PixelRect& clip) const override;

 private:
  Colour fill_;
};

class Line : public Drawable {
 public:
  Line(Form& form, const char* name, Colour colour, float x1, float y1, float x2, float y2,
       int border_width, bool visible);

  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }
  void SetX1(float v);
  void SetY1(float v);
  void SetX2(float v);
  void SetY2(float v);
  Colour BorderColor() const { return colour_; }
  void SetBorderColor(Colour colour);
  int BorderWidth() const { return border_width_; }

  Area Extent() const override;
  void DrawOn(Canvas& canvas, const PixelRect& clip) const override;

 private:
  void SetEnd(float& end, float v);

  Colour colour_;
  float x1_, y1_, x2_, y2_;
  int border_width_;
};

class Timer : public SceneObject {
 public:
  Timer(Form& form, const char* name, int interval_ms, bool enabled)
      : SceneObject(form, name), interval_(interval_ms), enabled_(enabled) {}

  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  // Setting the value it already has changes nothing: a running timer is not restarted.
  void SetEnabled(bool enabled);
  void SetListener(TimerListener* listener) { listener_ = listener; }

 private:
  int interval_;
  bool enabled_;
  TimerListener* listener_ = nullptr;
};

// A hidden sound player; what it plays is up to the engine the platform attaches.
class MediaPlayer : public SceneObject {
 public:
  MediaPlayer(Form& form, const char* name, std::string file_name, int play_count)
      : SceneObject(form, name), file_name_(std::move(file_name)), play_count_(play_count) {}

  const std::string& FileName() const { return file_name_; }
  // Opens the file and starts playing it at once, play-count times in a row.
  void SetFileName(const std::string& file_name);
  void Play();
  void Stop();
  bool PauseFlag() const { return paused_; }
  void SetPauseFlag(bool paused);

  void SetEngine(MediaEngine* engine) { engine_ = engine; }

 private:
  std::string file_name_;
  int play_count_;
  bool paused_ = false;
  MediaEngine* engine_ = nullptr;
};

}  // namespace scene
