// The delivery rules on a virtual clock: no pile-up, switching timers, message boxes that let
// ticks through, unloading inside nested handlers, fatal and ignored errors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "events/testing/fake_platform.h"
#include "scene/errors.h"
#include "scene/hit_test.h"

namespace events {
namespace {

using testing::Harness;

// Handlers are plain functions, so the tests record through these.
std::vector<std::string> trail;
std::vector<std::int64_t> stamps;
VirtualClock* clock_in_use = nullptr;

void Note(const char* what) {
  trail.push_back(what);
}

class Delivery : public ::testing::Test {
 protected:
  void SetUp() override {
    trail.clear();
    stamps.clear();
  }
};

// Only the timers a test names tick anything; all others are switched off before start.
void OnlyTimers(scene::Form& form, std::initializer_list<scene::Timer*> keep) {
  for (scene::Timer* timer : form.Timers()) {
    if (std::find(keep.begin(), keep.end(), timer) == keep.end()) timer->SetEnabled(false);
  }
}

TEST_F(Delivery, ALateTimerTicksOnceAndRearmsFromThatTick) {
  Handlers h;
  h.Timer3_Timer = [](Program&) {
    Note("3");
    if (trail.size() == 1) clock_in_use->Advance(500);  // the first tick runs long
  };
  h.Timer4_Timer = [](Program&) {
    Note("4");
    stamps.push_back(clock_in_use->NowMs());
  };
  Harness harness(h);
  clock_in_use = &harness.clock;
  OnlyTimers(harness.form, {&harness.form.Timer3, &harness.form.Timer4});
  harness.Start();
  harness.RunFor(100);  // Timer3 runs from 100 to 600; Timer4 waits for it
  EXPECT_EQ(trail, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{600}));
  harness.RunFor(100);  // to 700: Timer3 missed four intervals and ticks once for them
  EXPECT_EQ(trail, (std::vector<std::string>{"3", "4", "3", "3", "4"}));
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{600, 700}));
}

TEST_F(Delivery, SwitchingTimersFollowsTheirRules) {
  Handlers h;
  h.Timer1_Timer = [](Program&) { stamps.push_back(clock_in_use->NowMs()); };
  Harness harness(h);
  clock_in_use = &harness.clock;
  OnlyTimers(harness.form, {});
  harness.Start();
  scene::Timer& timer = harness.form.Timer1;

  harness.RunFor(30);
  timer.SetEnabled(true);  // fresh interval: first tick at 130
  harness.RunFor(60);
  timer.SetEnabled(true);  // already on: not restarted
  harness.RunFor(40);
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{130}));

  harness.RunFor(99);  // 229: the next is due at 230
  harness.clock.Advance(5);
  timer.SetEnabled(false);  // due, but switched off first: nothing comes
  harness.RunFor(500);
  EXPECT_EQ(stamps, (std::vector<std::int64_t>{130}));
}

TEST_F(Delivery, AHandlerSwitchingOffAnotherDueTimerStopsItsTickAtOnce) {
  Handlers h;
  h.Timer2_Timer = [](Program& p) {
    Note("2");
    p.form.Timer3.SetEnabled(false);
  };
  h.Timer3_Timer = [](Program&) { Note("3"); };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer2, &harness.form.Timer3});
  harness.Start();
  harness.RunFor(100);  // both due together; Timer2 comes first in our order
  EXPECT_EQ(trail, (std::vector<std::string>{"2"}));
}

TEST_F(Delivery, OneMillisecondTimersTickAboutSixtyFourTimesASecond) {
  Handlers h;
  h.Timer24_Timer = [](Program&) { Note("24"); };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer24});
  harness.Start();
  harness.RunFor(1000);
  EXPECT_GE(trail.size(), 60u);
  EXPECT_LE(trail.size(), 70u);
}

TEST_F(Delivery, TimersTickWhileAMessageBoxIsOpenButNotTheOneWaitingInIt) {
  Handlers h;
  h.Timer11_Timer = [](Program& p) {
    Note("box");
    p.MsgBox("text", "title");
    Note("closed");
  };
  h.Timer3_Timer = [](Program&) { Note("star"); };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer11, &harness.form.Timer3});
  harness.form.Timer11.SetEnabled(true);
  harness.platform.box_open_ms = 350;
  harness.Start();
  harness.RunFor(100);
  EXPECT_EQ(trail, (std::vector<std::string>{"star", "box", "star", "star", "star", "closed"}));
  ASSERT_EQ(harness.platform.boxes.size(), 1u);
  EXPECT_EQ(*harness.platform.boxes[0].closed_at, 450);
}

// The platform may hand over input while a handler waits in a box (input queued before the box,
// delivered once it closes): it belongs to the box, and the handler unloads before any other
// handler may run.
TEST_F(Delivery, InputHandedOverWhileAHandlerWaitsInABoxNeverReachesTheWindow) {
  Handlers h;
  h.Timer11_Timer = [](Program& p) {
    Note("box");
    p.MsgBox("Game over", "title");
    Note("closed");
    p.Unload();
  };
  h.Form_KeyDown = [](Program&, std::int16_t, std::int16_t) { Note("key"); };
  h.Form_MouseMove = [](Program&, std::int16_t, std::int16_t, float, float) { Note("move"); };
  h.Form_Resize = [](Program&) { Note("resize"); };
  h.Label10_Click = [](Program&) { Note("click"); };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer11});
  harness.form.Timer11.SetEnabled(true);
  harness.platform.box_open_ms = 200;
  harness.platform.on_wait = [](Program& p) {
    const float x = p.form.Label10.Left() + 30, y = p.form.Label10.Top() + 30;
    p.KeyDown(0x20, 0);
    p.MouseMove(0, 0, 9000, 9000);
    p.MouseDown(x, y);
    p.MouseUp(x, y);
    p.Resize();
  };
  harness.Start();
  harness.RunFor(1000);
  EXPECT_EQ(trail, (std::vector<std::string>{"resize", "box", "closed"}));
  EXPECT_TRUE(harness.program.Ended());
}

TEST_F(Delivery, UnloadInsideANestedHandlerEndsEverythingAndSkipsTheRest) {
  Handlers h;
  h.Label1_Change = [](Program& p) {
    p.MsgBox("Game over", "title");
    p.Unload();
  };
  h.Form_KeyDown = [](Program& p, std::int16_t, std::int16_t) {
    // An ignored-error region does not stop the unload from unwinding.
    scene::ResumeEach([&] { p.form.Label1.SetCaption("-26"); }, [&] { p.form.Image7.SetTop(1); });
    p.form.Image7.SetHeight(1);
  };
  h.Timer3_Timer = [](Program&) { Note("star"); };
  Harness harness(h);
  harness.Start();
  harness.program.KeyDown(0x20, 0);
  EXPECT_TRUE(harness.program.Ended());
  EXPECT_EQ(harness.form.Image7.Top(), 2160);
  EXPECT_EQ(harness.form.Image7.Height(), 6240);
  harness.RunFor(1000);
  harness.program.KeyDown(0x20, 0);
  EXPECT_TRUE(trail.empty());
  EXPECT_FALSE(harness.program.NextTickDue().has_value());
}

TEST_F(Delivery, AFatalErrorShowsItsReportThenEndsTheProgram) {
  Handlers h;
  h.Timer2_Timer = [](Program& p) {
    p.form.Image2.SetWidth(-1);
    Note("after");
  };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer2});
  harness.Start();
  harness.RunFor(100);
  ASSERT_EQ(harness.platform.boxes.size(), 1u);
  EXPECT_EQ(harness.platform.boxes[0].prompt, "Run-time error '380':\n\nInvalid property value");
  EXPECT_TRUE(harness.program.Ended());
  EXPECT_TRUE(trail.empty());
}

TEST_F(Delivery, StartUpLoadsIgnoringErrorsThenShowsAndResizesBeforeAnyTick) {
  Handlers h;
  h.Form_Load = [](Program& p) {
    Note(p.form.Visible() ? "load, shown" : "load");
    throw scene::RuntimeError(53, "File not found");
  };
  h.Form_Resize = [](Program& p) { Note(p.form.Visible() ? "resize, shown" : "resize"); };
  h.Timer24_Timer = [](Program&) { Note("tick"); };
  Harness harness(h);
  OnlyTimers(harness.form, {&harness.form.Timer24});
  harness.Start();
  EXPECT_EQ(trail, (std::vector<std::string>{"load", "resize, shown"}));
  EXPECT_TRUE(harness.platform.boxes.empty());
  EXPECT_FALSE(harness.program.Ended());
  EXPECT_EQ(harness.program.NextTickDue(), 15);  // a 1-ms timer, one service step after start
  harness.RunFor(15);
  EXPECT_EQ(trail, (std::vector<std::string>{"load", "resize, shown", "tick"}));
}

TEST_F(Delivery, ClicksGoToTheLabelPressedAndReleasedOverIt) {
  Handlers h;
  h.Label10_Click = [](Program&) { Note("pause"); };
  h.Form_MouseMove = [](Program&, std::int16_t, std::int16_t, float, float) { Note("move"); };
  Harness harness(h);
  harness.Start();
  harness.program.MouseDown(100, 2000);
  harness.program.MouseUp(100, 2100);  // still over Label10
  harness.program.MouseDown(100, 2000);
  harness.program.MouseUp(8000, 8000);           // released elsewhere: no click
  harness.program.MouseMove(0, 0, 100, 2000);    // over a label: not the window's
  harness.program.MouseMove(0, 0, 11900, 1460);  // over a star: the window's
  EXPECT_EQ(trail, (std::vector<std::string>{"pause", "move"}));
}

template <std::size_t I>
void NoteName(Program&) {
  trail.emplace_back(kPlainHandlers[I].name);
}

template <std::size_t... I>
Handlers NamingHandlers(std::index_sequence<I...>) {
  Handlers h;
  ((h.*kPlainHandlers[I].slot = NoteName<I>), ...);
  return h;
}

// Every handler of the list answers the event of the object its name gives, and only that: a
// click on each label, a change of each caption and the first interval of every timer.
TEST_F(Delivery, EachHandlerAnswersTheEventItsNameGives) {
  Harness harness(NamingHandlers(std::make_index_sequence<kPlainHandlers.size()>()));
  scene::Form& form = harness.form;
  harness.Start();
  EXPECT_EQ(trail, (std::vector<std::string>{"Form_Load", "Form_Resize"}));

  std::set<std::string> clicked, changed;
  for (scene::SceneObject* object : form.LayoutOrder()) {
    auto* label = dynamic_cast<scene::Label*>(object);
    if (!label) continue;
    trail.clear();
    label->SetCaption(label->Caption() + "!");
    for (const std::string& name : trail) {
      EXPECT_EQ(name, std::string(label->Name()) + "_Change");
      changed.insert(name);
    }
    const float x = label->Left() + 1, y = label->Top() + 1;
    if (scene::ObjectAt(form, x, y) != label) continue;  // covered there by another object
    trail.clear();
    harness.program.MouseDown(x, y);
    harness.program.MouseUp(x, y);
    for (const std::string& name : trail) {
      EXPECT_EQ(name, std::string(label->Name()) + "_Click");
      clicked.insert(name);
    }
  }
  EXPECT_EQ(clicked, (std::set<std::string>{"Label3_Click", "Label4_Click", "Label8_Click",
                                            "Label9_Click", "Label10_Click", "Label12_Click",
                                            "Label21_Click", "Label22_Click"}));
  EXPECT_EQ(changed, std::set<std::string>{"Label1_Change"});

  // Due together, the timers tick in the list's order, which is their number order: a
  // recorded game replays by it.
  for (scene::Timer* timer : form.Timers()) timer->SetEnabled(true);
  harness.RunFor(90);  // until then only the two 1-ms timers tick
  trail.clear();
  harness.RunFor(15);  // the 100-ms timers at 100, the 1-ms ones at 105
  std::vector<std::string> expected;
  for (int timer = 1; timer <= 24; ++timer) {
    expected.push_back("Timer" + std::to_string(timer) + "_Timer");
  }
  EXPECT_EQ(trail, expected);
}

}  // namespace
}  // namespace events
