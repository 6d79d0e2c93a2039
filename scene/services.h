// What the scene asks of the layer that presents it: text sizes, painting, the window itself,
// sound players and the timer service. Each is optional; a scene without them runs headless.
#pragma once

#include <string>

#include "scene/geometry.h"

namespace scene {

struct Font {
  int points = 8;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct Picture {
  std::string file;  // under the game's assets folder
  int width_px = 0;
  int height_px = 0;
};

struct TextSize {
  float width = 0, height = 0;  // twips
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size of the text set on one line ("&&" counted as one "&").
  virtual TextSize Measure(const std::string& caption, const Font& font) const = 0;
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Paints the picture at its own size onto the window's surface, beneath all objects.
  virtual void PaintPicture(const Picture& picture, float x, float y) = 0;
};

class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void SetWindowState(int state) = 0;  // 0 normal, 1 minimized, 2 maximized
  virtual void SetVisible(bool visible) = 0;
  virtual std::intptr_t NativeHandle() const = 0;
};

class MediaEngine {
 public:
  virtual ~MediaEngine() = default;
  // Opens the file and plays it play_count times in a row.
  virtual void Open(const std::string& file, int play_count) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool paused) = 0;
};

class Timer;
class TimerListener {
 public:
  virtual ~TimerListener() = default;
  // Called after Enabled really changed.
  virtual void TimerSwitched(Timer& timer) = 0;
};

}  // namespace scene
