// Everything the game needs of the platform, in one place: the desktop's calls, the sound
// call, modal message boxes and the event loop, and the scene's own parts (text sizes,
// painting, the window's control, the music). The SDL layer implements them for play, the
// journal's replay and the tests implement them headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scene/services.h"

namespace events {

class Program;

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

constexpr int VK_SPACE = 0x20;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_LEFT = 0x25;
constexpr int VK_RIGHT = 0x27;
constexpr int GWL_EXSTYLE = -20;
constexpr long WS_EX_TRANSPARENT = 0x20;
constexpr std::intptr_t HWND_NOTOPMOST = -2;
constexpr unsigned SWP_NOSIZE = 0x1;
constexpr unsigned SWP_NOMOVE = 0x2;
constexpr unsigned SWP_FRAMECHANGED = 0x20;
constexpr unsigned SND_ASYNC = 1;

// The four calls the game makes directly to the desktop's window system.
class DesktopCalls {
 public:
  virtual ~DesktopCalls() = default;
  // Nonzero while the key is held at the moment of the call.
  virtual std::int16_t GetAsyncKeyState(int virtual_key) = 0;
  // The pointer's position in screen pixels.
  virtual void GetCursorPos(POINT& point) = 0;
  virtual void SetWindowLongA(std::intptr_t hwnd, int index, long value) = 0;
  virtual void SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx,
                            int cy, unsigned flags) = 0;
};

// Plays an effect file asynchronously; an empty name plays nothing, a bad file is ignored.
class SoundCall {
 public:
  virtual ~SoundCall() = default;
  virtual void sndPlaySoundA(const std::string& file, unsigned flags) = 0;
};

// Modal message boxes with one OK button. While one is open, keys and clicks go to it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual int Open(const std::string& prompt, const std::string& title) = 0;
  virtual bool IsOpen(int box) const = 0;
  // Whether a closed box was closed with Escape rather than its OK: the two answer the box
  // alike, and only play_again tells them apart. Boxes that cannot tell say no.
  virtual bool Escaped(int /*box*/) const { return false; }
};

// Where the program's input comes from and its frames go: the SDL event loop in play, the
// journal in a replay (on that same loop when shown in the window), the fake in tests.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Waits for input or until the deadline (none: until input comes), then hands what came to
  // the program.
  virtual void WaitAndPump(Program& program, std::optional<std::int64_t> deadline_ms) = 0;
  // Brings the screen up to date, if anything changed and the display is ready for it.
  virtual void Present() = 0;
};

// The parts one program runs on. The program only borrows them, and attaches the scene's parts
// to its form; a scene part left out is absent, and the scene runs without it (headless). Who
// owns them: in play, platform::GamePlatform owns every one (main puts the journal's recorder
// in front of the desktop and the boxes, and holds the music until the switches are set); in a
// replay, events::JournalReplay stands in for all but the sound and the scene's parts; in tests,
// events::testing::FakePlatform.
struct Platform {
  DesktopCalls& desktop;
  SoundCall& sound;
  Dialogs& dialogs;
  InputSource& loop;
  scene::Services scene = {};
};

}  // namespace events
