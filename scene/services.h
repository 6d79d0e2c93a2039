// What the scene asks of the layer that presents it: text sizes, painting, the window itself,
// sound players and the timer service. Each is optional; a scene without them runs headless.
// The bundle the game hands its program is events::Platform; the scene cannot see it.
#pragma once

#include <cstdint>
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

// The values of the form's WindowState property.
enum class WindowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// The scene's hold on the window that shows it.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void SetWindowState(WindowState state) = 0;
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

// What the form asks of the layer that presents it, attached in one go; a part left null is
// absent. MediaPlayer1 is never given a file, so only MediaPlayer2 gets an engine.
struct Services {
  const TextMeasurer* text = nullptr;
  Painter* painter = nullptr;
  WindowControl* window = nullptr;
  MediaEngine* music = nullptr;  // MediaPlayer2's
};

class Timer;
class TimerListener {
 public:
  virtual ~TimerListener() = default;
  // Called after Enabled really changed.
  virtual void TimerSwitched(Timer& timer) = 0;
};

}  // namespace scene
