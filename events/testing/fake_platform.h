// A headless platform on a virtual clock, for driving the program in tests: keys and pointer
// set by hand, calls recorded, message boxes that stay open for a set time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/clock.h"
#include "events/handlers.h"
#include "events/platform.h"
#include "events/program.h"
#include "scene/form.h"

namespace events::testing {

struct WindowCall {
  std::string name;  // "SetWindowLongA" or "SetWindowPos"
  std::intptr_t hwnd;
  std::vector<long long> args;
};

struct ShownBox {
  std::string prompt, title;
  std::int64_t opened_at;
  std::optional<std::int64_t> closed_at;
};

class FakePlatform : public DesktopCalls, public SoundCall, public Dialogs, public InputSource {
 public:
  explicit FakePlatform(VirtualClock& clock) : clock_(clock) {}

  // --- Set by the test ---
  std::map<int, bool> held;  // virtual key -> held
  POINT cursor;
  // How long each message box stays open before the player closes it.
  std::int64_t box_open_ms = 0;
  // Whether the player closes each box with Escape rather than its OK.
  bool box_escaped = false;
  // Input the platform hands over each time the program waits, as the event loop does.
  std::function<void(Program&)> on_wait;

  // --- Recorded ---
  std::vector<std::string> sounds;  // sndPlaySoundA names, in order
  std::vector<WindowCall> window_calls;
  std::vector<ShownBox> boxes;
  std::vector<int> polled_keys;  // GetAsyncKeyState arguments, in order

  std::int16_t GetAsyncKeyState(int virtual_key) override;
  void GetCursorPos(POINT& point) override { point = cursor; }
  void SetWindowLongA(std::intptr_t hwnd, int index, long value) override;
  void SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx, int cy,
                    unsigned flags) override;
  void sndPlaySoundA(const std::string& file, unsigned flags) override;
  int Open(const std::string& prompt, const std::string& title) override;
  bool IsOpen(int box) const override;
  bool Escaped(int box) const override { return !IsOpen(box) && box_escaped; }
  // Advances the virtual clock to the deadline or to the next box closing, whichever is first.
  void WaitAndPump(Program& program, std::optional<std::int64_t> deadline_ms) override;
  void Present() override {}

 private:
  VirtualClock& clock_;
};

// Delivers every tick due up to now + ms, advancing the virtual clock tick by tick.
void RunFor(Program& program, VirtualClock& clock, std::int64_t ms);

// A whole program on the fake platform: the scene, the clock and the handlers under test.
class Harness {
 public:
  explicit Harness(const Handlers& handlers = {}, int width_px = 1024, int height_px = 768,
                   scene::Services services = {});

  // Runs start-up: Form_Load, the window shown, Resize, timers armed at time 0.
  void Start();
  void RunFor(std::int64_t ms) { testing::RunFor(program, clock, ms); }

  scene::Form form;
  VirtualClock clock;
  FakePlatform platform{clock};
  Program program;
};

}  // namespace events::testing
