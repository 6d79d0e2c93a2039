// A program with only the keyboard and beam handlers, the ship stood on the bottom edge.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "events/testing/fake_platform.h"
#include "game/player/beam_timeout.h"
#include "game/player/firing.h"

namespace game {

// The firing handlers, with the effect names start-up gives.
inline events::Handlers FiringHandlers() {
  return {.Form_KeyDown = Form_KeyDown,
          .Form_Load =
              [](events::Program& program) {
                program.vars.HitSoundFile = "bm.zunt";
                program.vars.ShotSoundFile = "zp.zunt";
              },
          .Timer1_Timer = Timer1_Timer};
}

class FiringTest : public ::testing::Test {
 protected:
  explicit FiringTest(int width_px = 1024) : h(FiringHandlers(), width_px, 768) {
    h.Start();
    form.Image1.SetTop(form.Height() - form.Image1.Height());
  }

  // One key-down event with exactly these keys held; the event's own key code is arbitrary.
  void Press(std::initializer_list<int> keys) {
    h.platform.held.clear();
    for (const int key : keys) h.platform.held[key] = true;
    h.program.KeyDown('A', 0);
  }
  void Fire() { Press({events::VK_SPACE}); }

  events::testing::Harness h;
  scene::Form& form = h.form;
};

}  // namespace game
