// Frame composition onto the window surface, the refresh cap and PaintPicture.
#include "platform/presenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/pixels.h"
#include "platform/warnings.h"
#include "scene/drawing.h"

namespace platform {
namespace {

constexpr int kFallbackRefreshHz = 60;

// The window's surface, or nullptr; a window that cannot be drawn is said once, not left blank
// in silence.
SDL_Surface* WindowSurface(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    const char* why = SDL_GetError();
    Warnings().Once("surface", std::string("cannot draw into the window: ") +
                                   (*why ? why : "the video driver gives it no surface"));
  }
  return surface;
}

std::int64_t RefreshPeriodMs(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = kFallbackRefreshHz;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  return (1000 + hz - 1) / hz;  // rounded up: never faster than the display
}

scene::Area ToTwips(const scene::PixelRect& r, float t) {
  return {r.x * t, r.y * t, (r.x + r.w) * t, (r.y + r.h) * t};
}

}  // namespace

Presenter::Presenter(Window& window, scene::Form& form, Pictures& pictures, CaptionCache& captions)
    : window_(window),
      form_(form),
      pictures_(pictures),
      canvas_(pictures, captions, form.TwipsPerPixel()),
      frame_ms_(RefreshPeriodMs(window.Handle())) {}

bool Presenter::Pending() const {
  return NeedsDrawing() || repush_all_;
}

bool Presenter::NeedsDrawing() const {
  return redraw_all_ || form_.HasDamage() || !invalidated_.empty();
}

void Presenter::Present(std::int64_t now_ms, bool answers_input) {
  if (!Pending() || (now_ms < next_frame_at_ && !answers_input)) return;
  SDL_Surface* surface = WindowSurface(window_.Handle());
  if (!surface) return;
  std::vector<scene::PixelRect> rects = DrawPending(surface);
  if (std::exchange(repush_all_, false)) rects = {{0, 0, surface->w, surface->h}};
  Push(rects);
  next_frame_at_ = now_ms + frame_ms_;
}

std::vector<scene::PixelRect> Presenter::DrawPending(SDL_Surface* surface) {
  canvas_.SetTarget(surface);
  const scene::PixelRect whole{0, 0, surface->w, surface->h};
  std::vector<scene::Area> damage = form_.TakeDamage();
  for (const scene::PixelRect& area : invalidated_)
    damage.push_back(ToTwips(area, form_.TwipsPerPixel()));
  invalidated_.clear();
  std::vector<scene::PixelRect> rects;
  if (redraw_all_) {
    rects = {whole};
    redraw_all_ = false;
  } else {
    rects = scene::CoalesceDamage(damage, whole, form_.TwipsPerPixel());
  }
  scene::RedrawAreas(form_, canvas_, rects);
  for (const scene::PixelRect& rect : rects) DrawOverlays(surface, rect);
  if (!rects.empty()) last_paint_.reset();
  return rects;
}

void Presenter::DrawOverlays(SDL_Surface* surface, const scene::PixelRect& area) const {
  if (note_) note_->DrawOver(surface, area);
  if (caption_) caption_->DrawOver(surface, area);
  if (boxes_) boxes_->DrawOver(surface, area);
}

SurfacePtr Presenter::Snapshot() {
  SDL_Surface* surface = WindowSurface(window_.Handle());
  if (!surface) return nullptr;
  // The note says what the last screenshot did; it is no part of the next one.
  if (note_) note_->Hide();
  Push(DrawPending(surface));
  return SurfacePtr(SDL_DuplicateSurface(surface));
}

void Presenter::Push(const std::vector<scene::PixelRect>& rects) {
  if (rects.empty()) return;
  std::vector<SDL_Rect> sdl_rects;
  sdl_rects.reserve(rects.size());
  for (const scene::PixelRect& rect : rects) sdl_rects.push_back(ToSdl(rect));
  window_.FinishShowing();
  SDL_UpdateWindowSurfaceRects(window_.Handle(), sdl_rects.data(),
                               static_cast<int>(sdl_rects.size()));
  ++frames_pushed_;
  if (first_frame_) std::exchange(first_frame_, nullptr)();
}

void Presenter::PaintPicture(const scene::Picture& picture, float x, float y) {
  // The same paint again with nothing changed since leaves the same pixels: a burst of resizes
  // at one instant (a journal can hold 100,000) costs one paint, not one each. A push of the
  // whole window still to come (after an exposure) changes no pixel.
  const Paint paint{picture.file, x, y};
  if (!NeedsDrawing() && last_paint_ == paint) return;
  SDL_Surface* surface = WindowSurface(window_.Handle());
  if (!surface) return;
  // What was pending happened before the painting, so it is drawn beneath it now.
  std::vector<scene::PixelRect> rects = DrawPending(surface);
  if (SDL_Surface* source = pictures_.Original(picture.file)) {
    // The picture's own size is its pixels on a 96-dpi screen; elsewhere it is stretched to
    // the same twips.
    const float t = form_.TwipsPerPixel();
    const scene::PixelRect at{ToPixel(x, t), ToPixel(y, t), ScreenPixels(source->w, t),
                              ScreenPixels(source->h, t)};
    const scene::PixelRect area = scene::Intersect(at, {0, 0, surface->w, surface->h});
    if (!area.Empty()) {
      SDL_SetClipRect(surface, nullptr);
      SDL_Rect dst = ToSdl(at);
      SDL_BlitScaled(source, nullptr, surface, &dst);
      scene::DrawObjects(form_, canvas_, area);
      DrawOverlays(surface, area);
      // Pushed once: the window's whole redraw already holds it.
      if (std::none_of(rects.begin(), rects.end(),
                       [&](const scene::PixelRect& rect) { return scene::Contains(rect, area); })) {
        rects.push_back(area);
      }
    }
    // The window keeps what was painted, not the picture: its decoded pixels would sit idle
    // until the next paint, which loads it again.
    pictures_.Release(picture.file);
  }
  Push(rects);
  last_paint_ = paint;
  painted_ = Painted{picture, x, y};
}

void Presenter::RedrawAllWithPicture() {
  RedrawAll();
  if (const std::optional<Painted> painted = painted_) {
    PaintPicture(painted->picture, painted->x, painted->y);
  }
}

}  // namespace platform
