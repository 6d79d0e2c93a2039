// The window's own properties and the damage log the presentation layer drains each frame.
#include "scene/form.h"

#include <utility>

namespace scene {

void Form::SetSizeInPixels(int width_px, int height_px) {
  width_ = static_cast<float>(width_px * twips_per_pixel_);
  height_ = static_cast<float>(height_px * twips_per_pixel_);
}

void Form::SetWindowState(int state) {
  window_state_ = state;
  if (window_) window_->SetWindowState(state);
  if (resize_) resize_();
}

void Form::SetVisible(bool visible) {
  visible_ = visible;
  if (window_) window_->SetVisible(visible);
}

void Form::PaintPicture(const Picture& picture, float x, float y) {
  if (painter_) painter_->PaintPicture(picture, x, y);
}

std::array<Timer*, 24> Form::Timers() {
  return {&Timer1,  &Timer2,  &Timer3,  &Timer4,  &Timer5,  &Timer6,  &Timer7,  &Timer8,
          &Timer9,  &Timer10, &Timer11, &Timer12, &Timer13, &Timer14, &Timer15, &Timer16,
          &Timer17, &Timer18, &Timer19, &Timer20, &Timer21, &Timer22, &Timer23, &Timer24};
}

void Form::RecordDamage(const Area& area) {
  if (!area.Empty()) damage_.push_back(area);
}

std::vector<Area> Form::TakeDamage() {
  return std::exchange(damage_, {});
}

void Form::AttachTextMeasurer(const TextMeasurer* measurer) {
  measurer_ = measurer;
  for (SceneObject* object : layout_) {
    if (auto* label = dynamic_cast<Label*>(object)) label->FitToCaption();
  }
}

}  // namespace scene
