// A whole game on the fake platform, with a recording music engine and window control, and
// clicks delivered the way the player makes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/testing/fake_platform.h"
#include "game/game.h"
#include "scene/errors.h"

namespace game::testing {

// Records what a media player asks of its engine; every call fails while `failing` is set.
class RecordingEngine : public scene::MediaEngine {
 public:
  std::vector<std::string> calls;
  bool failing = false;

  void Open(const std::string& file, int play_count) override {
    Record("Open " + file + " " + std::to_string(play_count));
  }
  void Play() override { Record("Play"); }
  void Stop() override { Record("Stop"); }
  void SetPaused(bool paused) override { Record(paused ? "Pause" : "Unpause"); }

 private:
  void Record(const std::string& call) {
    calls.push_back(call);
    if (failing) throw scene::RuntimeError(440, "Automation error");
  }
};

// Records state and visibility changes; each read of the handle gives a new value, so a test
// can tell a handle read afresh from one read once and reused.
class RecordingWindow : public scene::WindowControl {
 public:
  std::vector<scene::WindowState> states;
  std::vector<bool> visibility;
  mutable std::intptr_t next_handle = 0x1000;

  void SetWindowState(scene::WindowState state) override { states.push_back(state); }
  void SetVisible(bool visible) override { visibility.push_back(visible); }
  std::intptr_t NativeHandle() const override { return next_handle++; }
};

struct Game {
  explicit Game(const events::Handlers& handlers = GameHandlers())
      : h(handlers, 1024, 768, {.window = &window, .music = &music}) {
    // The game gives this player no file and no engine; the tests watch what it is asked.
    h.form.MediaPlayer1.SetEngine(&silent);
    h.Start();
  }

  // Presses and releases the mouse button over the middle of the label.
  void Click(const scene::Label& label) {
    const float x = label.Left() + label.Width() / 2;
    const float y = label.Top() + label.Height() / 2;
    h.program.MouseDown(x, y);
    h.program.MouseUp(x, y);
  }

  RecordingEngine silent, music;
  RecordingWindow window;
  events::testing::Harness h;
};

}  // namespace game::testing
