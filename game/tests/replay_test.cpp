// A whole game recorded on the headless platform plays back to the same end, and recording the
// playback gives the same journal line for line: the journal alone determines the run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "events/journal.h"
#include "events/journal_replay.h"
#include "events/recorder.h"
#include "events/testing/fake_platform.h"
#include "game/game.h"
#include "game/run_report.h"

namespace game {
namespace {

using events::JournalKind;
using events::testing::RunFor;

// A game on the fake platform, every delivery going through the recorder: arrows and shots,
// a pause and resume from a pad, mouse mode switched on by a click and steered by the
// pointer, a minimize, then the enemy gets through and the game-over box is closed after a
// second.
struct Recording {
  std::string journal;
  std::string report;
};

// The screen's scale (thousandths of a dot per inch) and the window's first size in pixels.
struct Screen {
  std::int32_t milli_dpi = events::kJournalStandardMilliDpi;
  int width = 1024, height = 768;
};

Recording RecordAGame(const Screen& screen = {}) {
  scene::Form form;
  form.SetTwipsPerPixel(events::TwipsPerPixelAt(screen.milli_dpi));
  form.SetSizeInPixels(screen.width, screen.height);
  events::VirtualClock clock;
  clock.Set(5000);  // the journal counts from start-up, wherever the clock stood
  events::testing::FakePlatform fake(clock);
  fake.box_open_ms = 1000;
  std::ostringstream out;
  events::Recorder recorder(out, form, clock, fake, fake);
  events::Program program(form, recorder, {recorder, fake, recorder, fake}, GameHandlers());
  program.SetTap(&recorder);
  program.Start();
  RunFor(program, clock, 250);
  for (int i = 0; i < 3; ++i) {
    fake.held[events::VK_LEFT] = true;
    program.KeyDown(events::VK_LEFT, 0);
    RunFor(program, clock, 40);
  }
  fake.held[events::VK_LEFT] = false;
  for (int i = 0; i < 5; ++i) {
    fake.held[events::VK_SPACE] = true;
    program.KeyDown(events::VK_SPACE, 0);
    fake.held[events::VK_SPACE] = false;
    RunFor(program, clock, 130);
  }
  program.PauseCommand();  // a pad's Start: the enemy stops for a while
  RunFor(program, clock, 300);
  program.PauseCommand();
  const float menu_x = form.Label22.Left() + 30, menu_y = form.Label22.Top() + 30;
  program.MouseDown(menu_x, menu_y);
  program.MouseUp(menu_x, menu_y);  // mouse mode on: the ship follows the pointer
  for (int x = 100; x < 900; x += 50) {
    fake.cursor = {x, 700};
    program.MouseMove(0, 0, x * 15.0f, 10200);
    RunFor(program, clock, 45);
  }
  form.SetSizeInPixels(800, 600);
  program.Resize();
  RunFor(program, clock, 120000);  // long enough for the enemy to get through
  EXPECT_TRUE(program.Ended());
  return {out.str(), RunReport(form, recorder.Ending())};
}

// The journal played headless, as --headless plays it; the run's report, and in `fault` what
// the reader found wrong on the way.
std::string PlayJournal(std::istream& in, std::string* fault = nullptr) {
  events::JournalReader reader(in);
  scene::Form form;
  events::VirtualClock clock;
  events::JournalReplay replay(reader, form, clock);
  events::Program program(form, clock,
                          {.desktop = replay, .sound = replay, .dialogs = replay, .loop = replay},
                          GameHandlers());
  replay.Play(program);
  if (fault) *fault = reader.Error();
  return RunReport(form, replay.Ending());
}

// Played again with the journal's own scale, whatever the replaying form stood at.
std::string ReplayAndRecordAgain(const std::string& journal, std::string& report) {
  std::istringstream in(journal);
  events::JournalReader reader(in);
  scene::Form form;
  form.SetTwipsPerPixel(7.5f);  // a screen at 192 dpi
  events::VirtualClock clock;
  events::JournalReplay replay(reader, form, clock);
  std::ostringstream again;
  events::Recorder recorder(again, form, clock, replay, replay);
  events::Program program(form, recorder, {recorder, replay, recorder, replay}, GameHandlers());
  program.SetTap(&recorder);
  replay.Play(program);
  EXPECT_EQ(reader.Error(), "");
  report = RunReport(form, replay.Ending());
  return again.str();
}

TEST(Replay, AReplayedGameEndsAsItsRecordingAndRecordsTheSameJournal) {
  const Recording recorded = RecordAGame();
  EXPECT_EQ(recorded.journal.rfind(
                "starzap-journal 1\n0 dpi 96000\n0 size 1024 768\n0 pointer 0 0\n0 start\n", 0),
            0u);
  EXPECT_NE(recorded.journal.find(" held 37\n"), std::string::npos);
  EXPECT_NE(recorded.journal.find(" command 0\n"), std::string::npos);
  EXPECT_NE(recorded.journal.find(" pointer 850 700\n"), std::string::npos);
  EXPECT_NE(recorded.journal.find(" size 800 600\n"), std::string::npos);
  EXPECT_NE(recorded.journal.find(" answer\n"), std::string::npos);
  EXPECT_NE(recorded.report.find("\ntotal 5\nended: unloaded after the box \"Game Ovar!\": "
                                 "Game Over! Your Score is "),
            std::string::npos)
      << recorded.report;

  std::string report;
  EXPECT_EQ(ReplayAndRecordAgain(recorded.journal, report), recorded.journal);
  EXPECT_EQ(report, recorded.report);
}

// The size is kept in the window's pixels with the scale that makes them twips, so a game
// recorded at any scale plays again the same at any other, down to a 1-pixel window at four
// times the size and a window as wide as any at half of it.
TEST(Replay, AGameRecordedAtAnyScaleReplaysTheSame) {
  const std::vector<std::pair<Screen, std::string>> cases{
      {{120000, 1024, 768}, "0 dpi 120000\n0 size 1024 768\n"},
      {{384000, 1, 1}, "0 dpi 384000\n0 size 1 1\n"},
      {{48000, 16384, 100}, "0 dpi 48000\n0 size 16384 100\n"},
      {{101500, 1000, 700}, "0 dpi 101500\n0 size 1000 700\n"},
  };
  for (const auto& [screen, head] : cases) {
    const Recording recorded = RecordAGame(screen);
    EXPECT_EQ(recorded.journal.find(head), std::string("starzap-journal 1\n").size()) << head;
    std::string report;
    EXPECT_EQ(ReplayAndRecordAgain(recorded.journal, report), recorded.journal) << head;
    EXPECT_EQ(report, recorded.report) << head;
    std::istringstream in(recorded.journal);
    EXPECT_EQ(PlayJournal(in), recorded.report) << head;
  }
}

// With no window nothing paints the areas the game touches: a replay drops them as it goes,
// or its memory would grow with every line.
TEST(Replay, AHeadlessReplayHoldsNoDamage) {
  std::string journal = "starzap-journal 1\n0 size 1024 768\n0 start\n";
  for (int tick = 1; tick <= 3000; ++tick) journal += std::to_string(tick * 100) + " ticks\n";
  std::istringstream in(journal);
  events::JournalReader reader(in);
  scene::Form form;
  events::VirtualClock clock;
  events::JournalReplay replay(reader, form, clock);
  events::Program program(form, clock, {replay, replay, replay, replay}, GameHandlers());
  replay.Play(program);
  EXPECT_EQ(reader.Error(), "");
  // What the last tick touched at most: about one area per moving object.
  EXPECT_LT(form.TakeDamage().size(), 100u);
}

// A journal changed on disk after its check: the replay stops at the damaged line and says so.
TEST(Replay, AFaultFoundWhilePlayingIsTold) {
  std::istringstream in("starzap-journal 1\n0 size 1024 768\n0 start\n100 ticks\n90 ticks\n");
  std::string fault;
  PlayJournal(in, &fault);
  EXPECT_EQ(fault, "line 5: the time 90 goes back before 100");
}

TEST(Replay, AJournalThatStopsEarlySaysSo) {
  std::istringstream in("starzap-journal 1\n0 size 1024 768\n0 start\n100 ticks\n");
  EXPECT_EQ(PlayJournal(in),
            "score 0\nrank n00b\nhits 0\nmisses 0\ntotal 0\n"
            "ended: the journal ended with the game still running\n");
}

}  // namespace
}  // namespace game
