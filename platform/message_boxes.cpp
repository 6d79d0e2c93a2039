// Layout, look and input of the in-window message boxes.
#include "platform/message_boxes.h"

#include <SDL.h>

#include <algorithm>

#include "platform/caption_layout.h"
#include "platform/pixels.h"

namespace platform {
namespace {

// Keeps a stack of open message boxes, each drawn once into its own surface when it opens and only
// copied to the target afterwards. Opening a box lays it out and draws it, then reports its area
// and the changed frames; closing removes it first and then reports the same way. Input goes to
// the last box in open_, and the press flags live in that box, so a release counts only where its
// press was seen.
constexpr scene::Font kTextFont{8, false};
constexpr scene::Font kTitleFont{8, true};
constexpr int kPadding = 12;
constexpr int kTitleHeight = 18;
// Wide enough for a line of the best games with the longest rank; narrower if the window is.
constexpr int kMaxTextWidth = 480;
constexpr int kMinWidth = 160;
constexpr int kButtonW = 75, kButtonH = 23;

constexpr scene::Colour kFace = scene::RGB(212, 208, 200);
constexpr scene::Colour kLight = scene::RGB(255, 255, 255);
constexpr scene::Colour kShadow = scene::RGB(128, 128, 128);
constexpr scene::Colour kDark = scene::RGB(64, 64, 64);
constexpr scene::Colour kTitleBar = scene::RGB(10, 36, 106);
constexpr scene::Colour kText = scene::RGB(0, 0, 0);

bool Inside(const scene::PixelRect& r, int x, int y) {
  // The right and bottom edges are outside: a button at x 100, 75 wide, takes 100 to 174.
  const SDL_Point point{x, y};
  const SDL_Rect rect{r.x, r.y, r.w, r.h};
  return SDL_PointInRect(&point, &rect);
}

void Fill(SDL_Surface* s, int x, int y, int w, int h, scene::Colour c) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, MapColour(s, c));
}

// A raised 3-D edge: light on the top and left, shadow and dark on the bottom and right.
void Bevel(SDL_Surface* s, int x, int y, int w, int h) {
  // Each fill covers all but a one-pixel edge of what lies beneath, so the order matters. For 75
  // by 23, dark keeps column 74 and row 22, light keeps column 0 and row 0, shadow keeps column 73
  // and row 21 inside them, and the face fills the remaining 72 by 20.
  Fill(s, x, y, w, h, kDark);
  Fill(s, x, y, w - 1, h - 1, kLight);
  Fill(s, x + 1, y + 1, w - 2, h - 2, kShadow);
  Fill(s, x + 1, y + 1, w - 3, h - 3, kFace);
}

void Text(SDL_Surface* s, TTF_Font* face, const std::string& text, int x, int y,
          scene::Colour colour) {
  // Without a font or a rendered surface the text is left out, and the box still opens and can be
  // answered.
  if (!face || text.empty()) return;
  SurfacePtr rendered(TTF_RenderUTF8_Blended(face, text.c_str(), ToSdlColour(colour)));
  if (!rendered) return;
  SDL_Rect at{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, s, &at);
}

}  // namespace

int MessageBoxes::Open(const std::string& prompt, const std::string& title) {
  Box& box = open_.emplace_back();
  // Ids count up and aren't handed out again when a box closes, so IsOpen and Escaped can still be
  // asked about a closed one.
  box.id = next_id_++;
  // Render also sets box.frame and box.button, so it must run before the frame is invalidated.
  box.look = Render(prompt, title, box);
  invalidate_(box.frame);
  if (frames_changed_) frames_changed_();
  return box.id;
}

std::vector<scene::PixelRect> MessageBoxes::Frames() const {
  std::vector<scene::PixelRect> frames;
  for (const Box& box : open_) frames.push_back(box.frame);
  return frames;
}

bool MessageBoxes::IsOpen(int box) const {
  return std::any_of(open_.begin(), open_.end(), [box](const Box& b) { return b.id == box; });
}

void MessageBoxes::SetWindowSize(int w, int h) {
  window_w_ = w;
  window_h_ = h;
  // Open boxes stay centred when the window is resized.
  for (Box& box : open_) {
    // The shift is worked out from the new size, not added to earlier shifts, so rounding doesn't
    // build up. A box 240 wide in a window going from 640 to 800 moves from x 200 to 280, and its
    // button moves by the same 80.
    const int dx = (w - box.frame.w) / 2 - box.frame.x, dy = (h - box.frame.h) / 2 - box.frame.y;
    box.frame.x += dx;
    box.frame.y += dy;
    box.button.x += dx;
    box.button.y += dy;
  }
  if (!open_.empty() && frames_changed_) frames_changed_();
}

SurfacePtr MessageBoxes::Render(const std::string& prompt, const std::string& title,
                                Box& box) const {
  // The box's measures are for a 96-dpi screen; its text comes at the screen's own size.
  const auto px = [this](int standard) { return ScreenPixels(standard, fonts_.TwipsPerPixel()); };
  const int padding = px(kPadding), title_height = px(kTitleHeight);
  const int button_w = px(kButtonW), button_h = px(kButtonH), edge = px(3);
  const int line_height = fonts_.LineHeight(kTextFont);
  // Two of the four paddings are the box's own, and two stay free beside it: at 96 dpi a 400-pixel
  // window leaves 400 - 48 = 352 for text. Before a window size is set, the full width applies.
  const int max_text_w =
      window_w_ > 0 ? std::min(px(kMaxTextWidth), window_w_ - 4 * padding) : px(kMaxTextWidth);
  const auto lines = WrapLines(
      prompt, max_text_w, [&](std::string_view line) { return fonts_.TextWidth(kTextFont, line); });
  int text_w = 0;
  for (const std::string& line : lines)
    text_w = std::max(text_w, fonts_.TextWidth(kTextFont, line));
  const int title_w = fonts_.TextWidth(kTitleFont, title) + 2 * padding;
  const int w = std::max({text_w + 2 * padding, title_w, px(kMinWidth)});
  const int text_h = static_cast<int>(lines.size()) * line_height;
  const int h = title_height + padding + text_h + padding + button_h + padding;
  box.frame = {(window_w_ - w) / 2, (window_h_ - h) / 2, w, h};
  const int button_x = (w - button_w) / 2, button_y = h - padding - button_h;
  // Clicks are tested in window coordinates, whereas the drawing below uses button_x and button_y
  // within the box's own surface.
  box.button = {box.frame.x + button_x, box.frame.y + button_y, button_w, button_h};

  SurfacePtr look(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // The frame and button are already set, so a box without a surface still takes input; DrawOver
  // skips it.
  if (!look) return nullptr;
  SDL_Surface* s = look.get();
  Bevel(s, 0, 0, w, h);
  Fill(s, edge, edge, w - 2 * edge, title_height, kTitleBar);
  Text(s, fonts_.Face(kTitleFont), title, edge + px(4), edge + px(2), kLight);
  int y = title_height + padding;
  for (const std::string& line : lines) {
    Text(s, fonts_.Face(kTextFont), line, padding, y, kText);
    y += line_height;
  }
  // The default button wears a black outline.
  Fill(s, button_x - 1, button_y - 1, button_w + 2, button_h + 2, kText);
  // Covers all but the outermost pixel of the black rectangle, which remains as the outline, so it
  // must come second.
  Bevel(s, button_x, button_y, button_w, button_h);
  const int ok_w = fonts_.TextWidth(kTextFont, "OK");
  Text(s, fonts_.Face(kTextFont), "OK", button_x + (button_w - ok_w) / 2,
       button_y + (button_h - line_height) / 2, kText);
  // A surface with alpha blends by default; this makes DrawOver's blit copy the pixels as they
  // are.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return look;
}

void MessageBoxes::CloseTop(bool escape) {
  // Copied because pop_back destroys the box. There must be an open box; callers check that first.
  // The callbacks come last, so Frames no longer lists this one when they run.
  const scene::PixelRect frame = open_.back().frame;
  if (escape) escaped_.insert(open_.back().id);
  open_.pop_back();
  invalidate_(frame);
  if (frames_changed_) frames_changed_();
}

// Closes from the top down without marking any box as escaped.
void MessageBoxes::CloseAll() {
  while (!open_.empty()) CloseTop();
}

void MessageBoxes::KeyDown(SDL_Keycode key, bool repeat) {
  // Ignoring repeats keeps a held Enter from closing one nested box after another.
  if (open_.empty() || repeat) return;
  // Escape answers a box with one button as its OK, as a desktop's own box does.
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    CloseTop(key == SDLK_ESCAPE);
  } else if (key == SDLK_SPACE) {
    open_.back().space_pressed = true;
  }
}

void MessageBoxes::KeyUp(SDL_Keycode key) {
  // Space must have gone down while this box was on top; letting go of a Space held since before
  // it opened does nothing.
  if (open_.empty() || key != SDLK_SPACE || !open_.back().space_pressed) return;
  CloseTop();
}

void MessageBoxes::PadDown() {
  if (!open_.empty()) open_.back().pad_pressed = true;
}

void MessageBoxes::PadUp() {
  // As with Space, the release of a press made before the box opened leaves it open.
  if (!open_.empty() && open_.back().pad_pressed) CloseTop();
}

void MessageBoxes::ButtonDown(int x, int y) {
  if (!open_.empty()) open_.back().mouse_pressed = Inside(open_.back().button, x, y);
}

void MessageBoxes::ButtonUp(int x, int y) {
  if (open_.empty()) return;
  Box& top = open_.back();
  const bool click = top.mouse_pressed && Inside(top.button, x, y);
  // Cleared before CloseTop, which destroys the box top refers to. Letting go outside the button
  // cancels the click.
  top.mouse_pressed = false;
  if (click) CloseTop();
}

void MessageBoxes::DrawOver(SDL_Surface* target, const scene::PixelRect& area) const {
  const SDL_Rect clip = ToSdl(area);
  SDL_SetClipRect(target, &clip);
  for (const Box& box : open_) {
    if (!box.look || !scene::Overlaps(box.frame, area)) continue;
    // SDL writes the clipped rectangle back into its destination argument, so the blit gets a
    // local one.
    SDL_Rect at = ToSdl(box.frame);
    SDL_BlitSurface(box.look.get(), nullptr, target, &at);
  }
}

}  // namespace platform
