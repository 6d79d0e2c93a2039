// The modal message box, drawn by the game inside its own window so that timers go on while
// it is open: a title bar, the wrapped message and one OK button. Boxes nest; the last
// opened lies on top and takes the keys and clicks.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/platform.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "scene/geometry.h"

namespace platform {

class MessageBoxes : public events::Dialogs {
 public:
  // invalidate is told every area whose look a box changed (opened there, or gone).
  MessageBoxes(const Fonts& fonts, std::function<void(const scene::PixelRect&)> invalidate)
      : fonts_(fonts), invalidate_(std::move(invalidate)) {}

  int Open(const std::string& prompt, const std::string& title) override;
  bool IsOpen(int box) const override;
  bool Escaped(int box) const override { return escaped_.contains(box); }
  bool AnyOpen() const { return !open_.empty(); }
  // Another game starts: a box the last one left under its game-over box (the score's, with
  // the enemy's over it) goes with it.
  void CloseAll();
  // Boxes open centred in a window of this size, and those open move to its new centre.
  void SetWindowSize(int w, int h);
  // The frames of the open boxes, in the window, and who is told when they change.
  std::vector<scene::PixelRect> Frames() const;
  void OnFramesChanged(std::function<void()> changed) { frames_changed_ = std::move(changed); }

  // Input for the top box. Enter and Escape close it at once; Space, a pad and the mouse close
  // it on release, as a pressed button does; held-key repeats do nothing.
  void KeyDown(SDL_Keycode key, bool repeat);
  void KeyUp(SDL_Keycode key);
  // A pad's confirm button (south or Start) presses OK, which closes the box on release.
  void PadDown();
  void PadUp();
  void ButtonDown(int x, int y);
  void ButtonUp(int x, int y);

  // Draws the part of every open box that lies in area, the bottom box first.
  void DrawOver(SDL_Surface* target, const scene::PixelRect& area) const;

 private:
  struct Box {
    int id;
    scene::PixelRect frame;   // in the window
    scene::PixelRect button;  // in the window
    SurfacePtr look;
    bool space_pressed = false;
    bool mouse_pressed = false;
    bool pad_pressed = false;
  };
  SurfacePtr Render(const std::string& prompt, const std::string& title, Box& box) const;
  // Escape tells which key closed it.
  void CloseTop(bool escape = false);

  const Fonts& fonts_;
  std::function<void(const scene::PixelRect&)> invalidate_;
  std::function<void()> frames_changed_;
  std::vector<Box> open_;
  std::set<int> escaped_;
  int next_id_ = 0;
  int window_w_ = 0, window_h_ = 0;
};

}  // namespace platform
