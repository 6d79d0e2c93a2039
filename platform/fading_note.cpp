// The note's look, place and fade.
#include "platform/fading_note.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/pixels.h"

namespace platform {
namespace {

// Renders a text once onto a dark plate, then fades that finished surface by lowering its alpha in
// steps. A note is showing exactly while look_ is non-null. Time comes from the caller:
// NextChangeAt gives the moment for the next Update, which advances step_ and invalidates the
// frame, and DrawOver blends the surface at that step's strength.
constexpr scene::Font kNoteFont{8, false};
constexpr int kMargin = 8, kPadding = 6;  // pixels of a 96-dpi screen
// Whole for long enough to be read: a few seconds, more for a long text.
constexpr std::int64_t kWholeMs = 4000, kWholeMsPerCharacter = 60;
constexpr std::int64_t kFadeStepMs = 80;
constexpr int kFadeSteps = 10;
constexpr Uint8 kPlateAlpha = 190;

}  // namespace

bool FadingNote::Render(const std::string& text) {
  // Must run while frame_ still holds the old note's place, so that area gets redrawn. If
  // rendering then fails, nothing shows.
  Hide();
  text_ = text;
  TTF_Font* face = fonts_.Face(kNoteFont);
  if (!face) return false;
  const int padding = ScreenPixels(kPadding, fonts_.TwipsPerPixel());
  // A long text is wrapped to half the window, so that most of the field stays in sight.
  const int wrap = std::max(window_w_ / 2 - 2 * padding, 200);
  SurfacePtr rendered(
      TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap));
  if (!rendered) return false;
  const int w = rendered->w + 2 * padding, h = rendered->h + 2 * padding;
  look_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!look_) return false;
  // A dark plate keeps the text readable over stars and planets.
  SDL_FillRect(look_.get(), nullptr, SDL_MapRGBA(look_->format, 0, 0, 0, kPlateAlpha));
  SDL_Rect at{padding, padding, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, look_.get(), &at);
  SDL_SetSurfaceBlendMode(look_.get(), SDL_BLENDMODE_BLEND);
  step_ = 0;
  frame_ = {0, 0, w, h};
  SetWindowWidth(window_w_);
  invalidate_(frame_);
  return true;
}

void FadingNote::Show(const std::string& text, std::int64_t now_ms) {
  if (!Render(text)) return;
  steady_ = false;
  shown_at_ = now_ms;
  // size() counts UTF-8 bytes: 100 give 6000 ms, while up to 66 stay at the 4000 ms minimum.
  whole_ms_ = std::max<std::int64_t>(kWholeMs, kWholeMsPerCharacter * text.size());
}

void FadingNote::ShowSteady(const std::string& text) {
  if (Render(text)) steady_ = true;
}

void FadingNote::Hide() {
  if (!look_) return;
  look_.reset();
  invalidate_(frame_);
}

void FadingNote::SetWindowWidth(int w) {
  window_w_ = w;
  if (!look_) return;
  const int margin = ScreenPixels(kMargin, fonts_.TwipsPerPixel());
  // The lower bound of 0 keeps a too-wide note's left edge in the window.
  frame_.x = place_ == Place::kTopCentre ? std::max(0, (w - frame_.w) / 2)
                                         : std::max(0, w - margin - frame_.w);
  frame_.y = margin;
}

int FadingNote::StepAt(std::int64_t now_ms) const {
  const std::int64_t fading = now_ms - shown_at_ - whole_ms_;
  if (fading < 0) return 0;
  // The first step starts as soon as the whole time ends: 0 ms gives 1, 80 gives 2, and 720 gives
  // 10, gone.
  return static_cast<int>(std::min<std::int64_t>(kFadeSteps, fading / kFadeStepMs + 1));
}

std::optional<std::int64_t> FadingNote::NextChangeAt() const {
  if (!look_ || steady_) return std::nullopt;
  // Matches StepAt: at this moment it returns step_ + 1.
  return shown_at_ + whole_ms_ + step_ * kFadeStepMs;
}

void FadingNote::Update(std::int64_t now_ms) {
  if (!look_ || steady_) return;
  const int step = StepAt(now_ms);
  if (step == step_) return;
  step_ = step;
  if (step == kFadeSteps) return Hide();
  invalidate_(frame_);
}

void FadingNote::DrawOver(SDL_Surface* target, const scene::PixelRect& area) const {
  if (!look_ || !scene::Overlaps(frame_, area)) return;
  const SDL_Rect clip = ToSdl(area);
  // Blending outside the area would lay the translucent plate over itself again.
  SDL_SetClipRect(target, &clip);
  // Multiplies the plate's own alpha; step 5 gives 127.
  SDL_SetSurfaceAlphaMod(look_.get(), static_cast<Uint8>(255 * (kFadeSteps - step_) / kFadeSteps));
  SDL_Rect at = ToSdl(frame_);
  SDL_BlitSurface(look_.get(), nullptr, target, &at);
}

}  // namespace platform
