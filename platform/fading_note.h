// A line of text the platform shows over the field's top right corner for a few seconds and
// then fades out: how the window tells a player without a terminal what it did (where a
// screenshot went). It is no object of the scene and never covers a message box. A steady one
// over the top centre says what the window shows (a replay) for as long as it does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/fonts.h"
#include "platform/surface.h"
#include "scene/geometry.h"

namespace platform {

class FadingNote {
 public:
  enum class Place { kTopRight, kTopCentre };

  // invalidate is told every area whose look the note changed.
  FadingNote(const Fonts& fonts, std::function<void(const scene::PixelRect&)> invalidate,
             Place place = Place::kTopRight)
      : fonts_(fonts), invalidate_(std::move(invalidate)), place_(place) {}

  // Replaces any note shown; it stays whole for a few seconds from now_ms, more for a long
  // text, which is wrapped to lines.
  void Show(const std::string& text, std::int64_t now_ms);
  // Replaces any note shown with one that stays whole until hidden or replaced.
  void ShowSteady(const std::string& text);
  void Hide();
  // The note keeps to its place at the top of a window this wide.
  void SetWindowWidth(int w);
  // When its look changes next (a step of the fade, or gone); none while nothing shows.
  std::optional<std::int64_t> NextChangeAt() const;
  // Steps the fade to now_ms.
  void Update(std::int64_t now_ms);
  bool Showing() const { return look_ != nullptr; }
  const std::string& Text() const { return text_; }
  scene::PixelRect Frame() const { return frame_; }

  // Draws the part of the note that lies in area, over what is there.
  void DrawOver(SDL_Surface* target, const scene::PixelRect& area) const;

 private:
  // Draws the text on its plate; false if it cannot be drawn.
  bool Render(const std::string& text);
  // The step of the fade at a time: 0 whole, up to kFadeSteps gone.
  int StepAt(std::int64_t now_ms) const;

  const Fonts& fonts_;
  std::function<void(const scene::PixelRect&)> invalidate_;
  Place place_;
  bool steady_ = false;
  std::string text_;
  SurfacePtr look_;
  scene::PixelRect frame_{};
  std::int64_t shown_at_ = 0;
  std::int64_t whole_ms_ = 0;
  int step_ = 0;
  int window_w_ = 0;
};

}  // namespace platform
