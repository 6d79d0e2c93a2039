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
  if (window_) window_->SetWindowState(static_cast<scene::WindowState>(state));
  if (resize_) resize_();
}

void Form::SetVisible(bool visible) {
  visible_ = visible;
  if (window_) window_->SetVisible(visible);
}

void Form::PaintPicture(const Picture& picture, float x, float y) {
  if (painter_) painter_->PaintPicture(picture, x, y);
}

std::vector<Timer*> Form::Timers() const {
  std::vector<Timer*> timers;
  for (SceneObject* object : layout_) {
    if (auto* timer = dynamic_cast<Timer*>(object)) timers.push_back(timer);
  }
  return timers;
}

void Form::RecordDamage(const Area& area) {
  if (!area.Empty()) damage_.push_back(area);
}

std::vector<Area> Form::TakeDamage() {
  std::vector<Area> taken = std::exchange(damage_, {});
  // The next pass touches about as much: room for it at once, not grown step by step.
  damage_.reserve(taken.size());
  return taken;
}

void Form::Attach(const Services& services) {
  measurer_ = services.text;
  painter_ = services.painter;
  window_ = services.window;
  MediaPlayer2.SetEngine(services.music);
  for (SceneObject* object : layout_) {
    if (auto* label = dynamic_cast<Label*>(object)) label->FitToCaption();
  }
}

}  // namespace scene
