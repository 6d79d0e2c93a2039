// Brings the window up to date: the window's own software framebuffer is the retained
// surface, and each frame redraws and pushes only the damaged rectangles. What timers animate
// is drawn at most once per display refresh; what the player just did is drawn at once. Also
// paints the background picture for the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fading_note.h"
#include "platform/message_boxes.h"
#include "platform/surface_canvas.h"
#include "platform/window.h"
#include "scene/form.h"

namespace platform {

class Presenter : public scene::Painter {
 public:
  Presenter(Window& window, scene::Form& form, Pictures& pictures, CaptionCache& captions);

  // Message boxes lie on top of everything the scene draws; the note and the caption lie over
  // the scene and under the boxes.
  void SetBoxes(const MessageBoxes* boxes) { boxes_ = boxes; }
  void SetNote(FadingNote* note) { note_ = note; }
  void SetCaption(const FadingNote* caption) { caption_ = caption; }

  // The whole window is cleared to black and drawn again on the next frame; the painted
  // picture is gone (shown, uncovered, resized).
  void RedrawAll() { redraw_all_ = true; }
  // The same, with the last painted picture painted again beneath the scene: for a window whose
  // game will not paint it again (a replay keeps its journal's size at a resize).
  void RedrawAllWithPicture();
  // Something drawn over the scene changed there (a message box opened or closed).
  void Invalidate(const scene::PixelRect& area) { invalidated_.push_back(area); }
  // The window system lost the window's pixels but the framebuffer still holds them (the
  // exposure after a show): they are pushed again as they are, the painted picture included.
  void RepushAll() { repush_all_ = true; }

  bool Pending() const;
  // The earliest time the next frame may be drawn.
  std::int64_t NextFrameAt() const { return next_frame_at_; }
  // The shortest time between two frames: one refresh of the display.
  std::int64_t FrameMs() const { return frame_ms_; }
  // Draws and pushes a frame if anything changed and the refresh rate allows one now; a frame
  // answering input is never held back, and the cap counts on from it.
  void Present(std::int64_t now_ms, bool answers_input);
  std::uint64_t FramesPushed() const { return frames_pushed_; }
  // A copy of the window's picture as the player sees it now, without the note; nullptr when
  // there is none (SDL says why). What was pending is drawn and pushed first.
  SurfacePtr Snapshot();
  // Called once, right after the first frame reached the screen.
  void OnFirstFrame(std::function<void()> first_frame) { first_frame_ = std::move(first_frame); }

  void PaintPicture(const scene::Picture& picture, float x, float y) override;

 private:
  // Whether anything is to be drawn into the framebuffer, beside pushing it.
  bool NeedsDrawing() const;
  // Redraws everything pending into the framebuffer; gives the rectangles it drew.
  std::vector<scene::PixelRect> DrawPending(SDL_Surface* surface);
  // What the platform draws over the scene in an area: the note and caption, then the boxes.
  void DrawOverlays(SDL_Surface* surface, const scene::PixelRect& area) const;
  void Push(const std::vector<scene::PixelRect>& rects);

  Window& window_;
  scene::Form& form_;
  Pictures& pictures_;
  SurfaceCanvas canvas_;
  const MessageBoxes* boxes_ = nullptr;
  FadingNote* note_ = nullptr;
  const FadingNote* caption_ = nullptr;
  std::int64_t frame_ms_;
  std::int64_t next_frame_at_ = 0;
  bool redraw_all_ = true;
  bool repush_all_ = false;
  std::uint64_t frames_pushed_ = 0;
  std::vector<scene::PixelRect> invalidated_;
  std::function<void()> first_frame_;
  // The last paint, while the framebuffer still holds exactly what it left.
  struct Paint {
    std::string file;
    float x, y;
    bool operator==(const Paint&) const = default;
  };
  std::optional<Paint> last_paint_;
  // The last picture painted, whatever was drawn since.
  struct Painted {
    scene::Picture picture;
    float x, y;
  };
  std::optional<Painted> painted_;
};

}  // namespace platform
