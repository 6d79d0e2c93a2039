// Folding of pending input: one pending KeyDown per held key, one pending mouse move, and a
// pad's Start kept in its place.
#include "events/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/menu.h"
#include "events/testing/fake_platform.h"

namespace events {
namespace {

std::vector<std::int16_t> keys;
std::vector<float> moves;

TEST(InputQueue, RepeatsOfAHeldKeyAndMouseMovesFoldWhileBusy) {
  keys.clear();
  moves.clear();
  Handlers h;
  h.Form_KeyDown = [](Program&, std::int16_t key, std::int16_t) { keys.push_back(key); };
  h.Form_MouseMove = [](Program&, std::int16_t, std::int16_t, float x, float) {
    moves.push_back(x);
  };
  testing::Harness harness(h);
  harness.Start();

  InputQueue queue;
  queue.KeyDown(VK_SPACE, 0, false);
  queue.KeyDown(VK_SPACE, 0, true);
  queue.KeyDown(VK_SPACE, 0, true);
  queue.MouseMove(0, 0, 11900, 1460);
  queue.KeyDown(VK_LEFT, 0, true);
  queue.MouseMove(0, 0, 11910, 1460);
  queue.KeyDown(VK_SPACE, 0, false);  // a fresh press is never folded
  queue.DeliverTo(harness.program);

  EXPECT_EQ(keys, (std::vector<std::int16_t>{VK_SPACE, VK_LEFT, VK_SPACE}));
  EXPECT_EQ(moves, (std::vector<float>{11910}));
  EXPECT_TRUE(queue.Empty());
}

std::vector<std::string> trail;

TEST(InputQueue, PauseCommandsKeepTheirPlaceAndAreNeverFolded) {
  trail.clear();
  Handlers h;
  h.Form_KeyDown = [](Program&, std::int16_t key, std::int16_t) {
    trail.push_back("key " + std::to_string(key));
  };
  h.Label4_Click = [](Program&) { trail.push_back("exit"); };
  h.Label10_Click = [](Program&) { trail.push_back("pause"); };
  const MenuCommand menu[]{{&scene::Form::Label4, &Handlers::Label4_Click, false},
                           {&scene::Form::Label10, &Handlers::Label10_Click, true}};
  h.menu = menu;
  testing::Harness harness(h);
  harness.Start();

  InputQueue queue;
  queue.KeyDown(VK_SPACE, 0, false);
  queue.PauseCommand();
  queue.KeyDown(VK_LEFT, 0, false);
  queue.PauseCommand();
  queue.DeliverTo(harness.program);

  EXPECT_EQ(trail, (std::vector<std::string>{"key 32", "pause", "key 37", "pause"}));
}

TEST(InputQueue, APauseIfRunningLooksAtTheSwitchWhenDelivered) {
  trail.clear();
  Handlers h;
  // Flips the caption as the game's pause switch does.
  h.Label10_Click = [](Program& program) {
    scene::Label& label = program.form.Label10;
    trail.push_back(label.Caption());
    label.SetCaption(label.Caption() == "Pause Game" ? "Resume Game" : "Pause Game");
  };
  const MenuCommand menu[]{{&scene::Form::Label10, &Handlers::Label10_Click, true}};
  h.menu = menu;
  testing::Harness harness(h);
  harness.Start();

  InputQueue queue;
  // Two losses of focus in one batch pause once; a paused game is never resumed by one.
  queue.PauseIfRunning();
  queue.PauseIfRunning();
  queue.DeliverTo(harness.program);
  EXPECT_EQ(harness.program.form.Label10.Caption(), "Resume Game");
  queue.PauseCommand();
  queue.PauseIfRunning();
  queue.DeliverTo(harness.program);
  EXPECT_EQ(trail, (std::vector<std::string>{"Pause Game", "Resume Game", "Pause Game"}));
  EXPECT_EQ(harness.program.form.Label10.Caption(), "Resume Game");
}

}  // namespace
}  // namespace events
