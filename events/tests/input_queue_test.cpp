// Folding of pending input: one pending KeyDown per held key, one pending mouse move, and a
// pad's Start kept in its place; all of it posted to the program as the platform posts it.
#include "events/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "events/menu.h"
#include "events/testing/fake_platform.h"

namespace events {
namespace {

JournalEntry Key(int key_code) {
  return {.kind = JournalKind::Key, .key = key_code};
}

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

  Program& program = harness.program;
  program.Post(Key(VK_SPACE), false);
  program.Post(Key(VK_SPACE), true);
  program.Post(Key(VK_SPACE), true);
  program.Post({.kind = JournalKind::Move, .x = 11900, .y = 1460});
  program.Post(Key(VK_LEFT), true);
  program.Post({.kind = JournalKind::Move, .x = 11910, .y = 1460});
  program.Post(Key(VK_SPACE), false);  // a fresh press is never folded
  program.DeliverPending();

  EXPECT_EQ(keys, (std::vector<std::int16_t>{VK_SPACE, VK_LEFT, VK_SPACE}));
  EXPECT_EQ(moves, (std::vector<float>{11910}));
  // Nothing is left to deliver a second time.
  program.DeliverPending();
  EXPECT_EQ(keys.size(), 3u);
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

  Program& program = harness.program;
  program.Post(Key(VK_SPACE), false);
  program.Post({.kind = JournalKind::Pause});
  program.Post(Key(VK_LEFT), false);
  program.Post({.kind = JournalKind::Pause});
  program.DeliverPending();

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

  Program& program = harness.program;
  // Two losses of focus in one batch pause once; a paused game is never resumed by one.
  program.Post({.kind = JournalKind::PauseIfRunning});
  program.Post({.kind = JournalKind::PauseIfRunning});
  program.DeliverPending();
  EXPECT_EQ(harness.program.form.Label10.Caption(), "Resume Game");
  program.Post({.kind = JournalKind::Pause});
  program.Post({.kind = JournalKind::PauseIfRunning});
  program.DeliverPending();
  EXPECT_EQ(trail, (std::vector<std::string>{"Pause Game", "Resume Game", "Pause Game"}));
  EXPECT_EQ(harness.program.form.Label10.Caption(), "Resume Game");
}

// Input posted while a handler waits in a box is not the box's handler's: it is delivered once
// that handler has ended, in the order it came.
TEST(InputQueue, InputPostedUnderABoxWaitsForTheHandlerThatOpenedIt) {
  trail.clear();
  Handlers h;
  h.Form_KeyDown = [](Program& program, std::int16_t key, std::int16_t) {
    trail.push_back("key " + std::to_string(key));
    if (key != VK_SPACE) return;
    program.MsgBox("Game over", "title");
    trail.push_back("box closed");
  };
  testing::Harness harness(h);
  harness.platform.box_open_ms = 100;
  bool posted = false;
  harness.platform.on_wait = [&posted](Program& program) {
    if (!std::exchange(posted, true)) program.Post(Key(VK_LEFT));
    program.DeliverPending();
  };
  harness.Start();
  harness.program.Post(Key(VK_SPACE));
  harness.program.DeliverPending();
  EXPECT_EQ(trail, (std::vector<std::string>{"key 32", "box closed", "key 37"}));
}

}  // namespace
}  // namespace events
