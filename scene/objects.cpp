// Property writes of the scene objects: each records the area it touches.
#include "scene/objects.h"

#include "scene/drawing.h"
#include "scene/errors.h"
#include "scene/form.h"

namespace scene {
namespace {

// Writes a value and reports whether anything changed; equal writes redraw nothing.
template <typename T>
bool Assign(T& field, const T& value) {
  // Equality is decided by the type's own ==, and the caller uses the result to decide whether
  // damage is due.
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

SceneObject::SceneObject(Form& form, const char* name) : form_(form), name_(name) {
  // Runs before the derived parts exist, so only the address may be used here. The form keeps that
  // bare address, so an object has to stay where it was built.
  form.layout_.push_back(this);
}

// Showing and hiding both change what is seen in the same area, so one record serves either way.
// Touched would not do: it records nothing while the object is hidden.
void Drawable::SetVisible(bool visible) {
  if (visible_ == visible) return;
  const Area extent = Extent();
  form_.RecordDamage(extent);
  visible_ = visible;
}

// Call it after the new value is stored, because Extent() is asked again for the present place. A
// hidden object records nothing; SetVisible records its place when it is shown.
void Drawable::Touched(const Area& before) {
  if (!visible_) return;
  form_.RecordDamage(before);
  form_.RecordDamage(Extent());
}

// The field has to be one of this object's own, since Extent() reads it: the old area must be
// taken before the write. A visible object going from top 1440 to 2000 records both places.
void Boxed::Move(float& field, float value) {
  const Area before = Extent();
  if (Assign(field, value)) Touched(before);
}

Label::Label(Form& form, const char* name, const LabelLayout& layout)
    : Boxed(form, name, true, layout.left, layout.top, layout.width, layout.height),
      caption_(layout.caption),
      fore_colour_(layout.fore_colour),
      alignment_(layout.alignment),
      font_(layout.font),
      auto_size_(layout.auto_size) {}

// The order matters: the label is refitted before Touched, so the second area has the new size,
// and the handler runs last, when caption, size and damage are settled. A handler may write the
// caption again; an equal write ends such nesting.
void Label::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  const Area before = Extent();
  caption_ = caption;
  if (auto_size_) FitToCaption();
  Touched(before);
  if (change_) change_();
}

// Writes the size directly and records no damage, so SetCaption takes the old extent before
// calling it and reports afterwards. Left and top stay, so the label grows to the right and down.
void Label::FitToCaption() {
  const TextMeasurer* measurer = form_.Measurer();
  if (!auto_size_ || !measurer) return;
  const TextSize size = measurer->Measure(caption_, font_);
  width_ = size.width;
  height_ = size.height;
}

void Label::DrawOn(Canvas& canvas, const PixelRect& clip) const {
  canvas.DrawLabel(*this, clip);
}

Image::Image(Form& form, const char* name, Picture picture, float left, float top, float width,
             float height, bool visible)
    : Boxed(form, name, visible, left, top, width, height), picture_(std::move(picture)) {}

void Image::SetWidth(float width) {
  // Checked before Move, so a refused write records no damage either. Zero is accepted.
  if (width < 0) throw InvalidPropertyValue();
  Move(width_, width);
}

void Image::SetHeight(float height) {
  if (height < 0) throw InvalidPropertyValue();
  Move(height_, height);
}

void Image::DrawOn(Canvas& canvas, const PixelRect& clip) const {
  canvas.DrawImage(*this, clip);
}

Shape::Shape(Form& form, const char* name, Colour fill, float left, float top, float width,
             float height)
    : Boxed(form, name, true, left, top, width, height), fill_(fill) {}

void Shape::DrawOn(Canvas& canvas, const PixelRect& clip) const {
  canvas.DrawShape(*this, clip);
}

Line::Line(Form& form, const char* name, Colour colour, float x1, float y1, float x2, float y2,
           int border_width, bool visible)
    : Drawable(form, name, visible),
      colour_(colour),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      border_width_(border_width) {}

// Moving one end can shift either side of the bounding box, so the whole old and new extents are
// recorded.
void Line::SetEnd(float& end, float v) {
  const Area before = Extent();
  if (Assign(end, v)) Touched(before);
}

void Line::SetX1(float v) {
  SetEnd(x1_, v);
}
void Line::SetY1(float v) {
  SetEnd(y1_, v);
}
void Line::SetX2(float v) {
  SetEnd(x2_, v);
}
void Line::SetY2(float v) {
  SetEnd(y2_, v);
}

// The extent does not depend on colour, so a visible line records the same area twice.
void Line::SetBorderColor(Colour colour) {
  const Area before = Extent();
  if (Assign(colour_, colour)) Touched(before);
}

Area Line::Extent() const {
  // A pen of w standard pixels reaches w/2 beyond the end points; one spare screen pixel
  // covers rounding.
  const float reach =
      static_cast<float>(border_width_) / 2 * kStandardTwipsPerPixel + form_.TwipsPerPixel();
  // The ends may come in any order, hence min and max. The reach keeps a level or upright line
  // from having an empty area: width 2 with both scales at 15 gives 2 / 2 * 15 + 15 = 30 twips on
  // each side.
  return {std::min(x1_, x2_) - reach, std::min(y1_, y2_) - reach, std::max(x1_, x2_) + reach,
          std::max(y1_, y2_) + reach};
}

void Line::DrawOn(Canvas& canvas, const PixelRect& clip) const {
  canvas.DrawLine(*this, clip);
}

// The flag is stored before the listener is called, so a listener that reads Enabled() sees the
// new state.
void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (listener_) listener_->TimerSwitched(*this);
}

// Unlike a caption, an equal name is not skipped: writing the same file again opens it again.
// Without an engine only the name is kept.
void MediaPlayer::SetFileName(const std::string& file_name) {
  file_name_ = file_name;
  // Both players are stored to start playing as soon as they are given a file.
  if (engine_) engine_->Open(file_name_, play_count_);
}

void MediaPlayer::Play() {
  if (engine_) engine_->Play();
}

void MediaPlayer::Stop() {
  if (engine_) engine_->Stop();
}

// Each write is passed on, even one that repeats the present flag.
void MediaPlayer::SetPauseFlag(bool paused) {
  paused_ = paused;
  if (engine_) engine_->SetPaused(paused);
}

}  // namespace scene
